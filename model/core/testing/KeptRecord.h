#pragma once
// A record base for core tests that keeps the JSON members its class does not declare, as design
// records do (their own base sits in a library above the core).
#include <string_view>

#include "model/core/IObjectBase.h"
#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model::Testing {

class KeptRecord : public ModelBase, public IObjectBase {
#define KeptRecord_PROPERTIES(PROP, FIELD, GETTER)
    GLIM_RECORD(KeptRecord, ModelBase, KeptRecord_PROPERTIES)

public:
    bool IsSaveMember() const override { return true; }
    void SetExtObjectValue(std::string_view key, Value value) override {
        ObjectBase::GetExtDic().Set(key, std::move(value));
    }
    Value GetExtObjectValue(std::string_view key) const override {
        const Value* v = FindExtDic() ? FindExtDic()->Find(key) : nullptr;
        return v ? *v : Value::Null();
    }
    ExtDictionary& GetExtDic() override { return ObjectBase::GetExtDic(); }
};

}  // namespace Zentro::Glimmark::Model::Testing
