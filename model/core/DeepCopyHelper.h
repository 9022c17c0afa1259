#pragma once
// Copying one record's properties onto another by name, the update of a held record by a delta
// record under a ModDataType code, and small list and record checks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/ObjectBase.h"

namespace Zentro::Glimmark::Model {

// A plain holder of an old value, a new value and a source object.
struct Value2 {
    PropertyValue OldValue;
    PropertyValue NewValue;
    PropertyValue sourceObject;
};

class DeepCopyHelper {
public:
    using Names = std::vector<std::string>;

    // Copies every settable property of the target's class from the source's property of the same
    // name; values are shared, not cloned. Null when either is null.
    static ObjectBase* Copy(ObjectBase* target, const ObjectBase* source, const Names* ignores = nullptr);
    // Updates the target from the source by the value rule; null when either is null.
    static ObjectBase* UpdateObject(ObjectBase* target, const ObjectBase* source, int32_t code,
                                    const Names* ignores = nullptr);
    // The value rule of an account delta: the value to write, or null to leave the property alone.
    static PropertyValue getUpdateValue(const PropertyValue& oldValue, const PropertyValue& newValue, int32_t code);

    static PropertyValue GetObjectValue(const ObjectBase& obj, const PropertyInfo& property);
    static void SetObjectValue(ObjectBase& obj, PropertyValue value, const PropertyInfo& property);

    // The numbers of a separated list; empty and non-numeric pieces are skipped.
    static std::vector<int32_t> GenSplitList(std::string_view text, char separator);
    static bool CheckProsEmpty(const ObjectBase* obj, const Names* names);
    static bool compareObject(const ObjectBase* first, const ObjectBase* second, bool flag, const Names* ignores);
    // The integer value of a formula (see the formula evaluator).
    static int32_t CalExpressionInt(std::string_view expression);
};

}  // namespace Zentro::Glimmark::Model
