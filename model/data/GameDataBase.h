#pragma once
// Base of every design record: keeps JSON members its class does not declare as extension values
// and tells the key under which its runtime copy is filed.
#include <cstdint>
#include <string_view>

#include "model/core/IObjectBase.h"
#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class GameDataBase : public ModelBase, public IObjectBase {
#define GameDataBase_PROPERTIES(PROP, FIELD, GETTER)
    GLIM_RECORD(GameDataBase, ModelBase, GameDataBase_PROPERTIES)

public:
    bool IsSaveMember() const override { return true; }
    void SetExtObjectValue(std::string_view key, Value value) override {
        ObjectBase::GetExtDic().Set(key, std::move(value));
    }
    Value GetExtObjectValue(std::string_view key) const override;
    ExtDictionary& GetExtDic() override { return ObjectBase::GetExtDic(); }

    // Called on every runtime record once a rebuild has linked all dictionaries.
    virtual void OnDataLoaded() {}
    // The key of this row in its table's dictionary.
    virtual int32_t GetDictonaryKey() const { return tid(); }
};

}  // namespace Zentro::Glimmark::Model
