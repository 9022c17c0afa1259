#pragma once
// Extension values as the JSON mapper sees them: implemented by design records only, so only they
// keep JSON members their class does not declare.
#include <string_view>

#include "model/core/ObjectBase.h"

namespace Zentro::Glimmark::Model {

class IObjectBase {
public:
    virtual ~IObjectBase() = default;
    virtual bool IsSaveMember() const = 0;
    virtual void SetExtObjectValue(std::string_view key, Value value) = 0;
    // Null when there is no such value.
    virtual Value GetExtObjectValue(std::string_view key) const = 0;
    virtual ExtDictionary& GetExtDic() = 0;
};

}  // namespace Zentro::Glimmark::Model
