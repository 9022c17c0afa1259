/*
 * Copies, updates and compares records property by property, matching them by name across classes.
 * Copy and UpdateObject share one walk over the target's properties and read and write through
 * GetObjectValue and SetObjectValue, which pick the bag or the property's own accessors by the
 * record's class. UpdateObject puts getUpdateValue between reading and writing; a null from it
 * means the target keeps its value. The remaining functions check named values for emptiness,
 * split number lists and evaluate formulas.
 */
#include "model/core/DeepCopyHelper.h"

#include <algorithm>

#include "model/core/IObjectBase.h"
#include "model/core/NumberText.h"
#include "model/core/parser/CalExpression.h"

namespace Zentro::Glimmark::Model {

namespace {
bool Contains(const DeepCopyHelper::Names* names, std::string_view name) {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

// Design records are read and written in their bag directly, under the property's name.
bool IsDesignRecord(const ObjectBase& obj) { return obj.GetClass().keepsUnknownMembers(); }

constexpr int32_t kReplace = 2;         // mdtReplace
constexpr int32_t kNotnullReplace = 4;  // mdtNotnullReplace

// Gives null for a zero delta, so the caller writes nothing. With old 10 and delta 5 the result is
// 15, or 5 under kNotnullReplace.
template <class T>
PropertyValue SumOrNew(const Value& oldValue, T add, int32_t code) {
    if (add == T{}) return PropertyValue();
    if (code == kNotnullReplace) return PropertyValue(Value(add));
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        // The old value is converted to the delta's type first, so the sum has that type. The
        // addition is unsigned because signed overflow is undefined: 2147483647 plus 1 gives
        // -2147483648.
        T old = static_cast<T>(oldValue.ConvertedTo(BagKindOf<T>::kind).template As<T>());
        return PropertyValue(Value(static_cast<T>(static_cast<U>(old) + static_cast<U>(add))));  // wraps
    } else {
        T old = oldValue.ConvertedTo(BagKindOf<T>::kind).template As<T>();
        return PropertyValue(Value(static_cast<T>(old + add)));
    }
}
}  // namespace

PropertyValue DeepCopyHelper::GetObjectValue(const ObjectBase& obj, const PropertyInfo& property) {
    if (IsDesignRecord(obj)) return obj.GetProperty(property.name, *property.type);
    return property.Get(obj);
}

void DeepCopyHelper::SetObjectValue(ObjectBase& obj, PropertyValue value, const PropertyInfo& property) {
    if (IsDesignRecord(obj)) {
        obj.SetProperty(property.name, *property.type, std::move(value), Value());
        return;
    }
    property.Set(obj, std::move(value));
}

namespace {
// Calls f(target property, source property) for each settable, not ignored property of the target's
// class that the source's class has too, in the target's property order.
template <class F>
void ForMatchingProperties(ObjectBase& target, const ObjectBase& source, const DeepCopyHelper::Names* ignores, F f) {
    const ClassInfo& sourceClass = source.GetClass();
    for (const PropertyInfo& p : target.GetClass().properties()) {
        if (Contains(ignores, p.name) || !p.CanWrite()) continue;
        // A property the source's class lacks is passed over, and the target keeps what it had.
        if (const PropertyInfo* from = sourceClass.Find(p.name)) f(p, *from);
    }
}
}  // namespace

ObjectBase* DeepCopyHelper::Copy(ObjectBase* target, const ObjectBase* source, const Names* ignores) {
    if (!target || !source) return nullptr;
    ForMatchingProperties(*target, *source, ignores, [&](const PropertyInfo& p, const PropertyInfo& from) {
        SetObjectValue(*target, GetObjectValue(*source, from), p);
    });
    return target;
}

ObjectBase* DeepCopyHelper::UpdateObject(ObjectBase* target, const ObjectBase* source, int32_t code,
                                         const Names* ignores) {
    if (!target || !source) return nullptr;
    ForMatchingProperties(*target, *source, ignores, [&](const PropertyInfo& p, const PropertyInfo& from) {
        PropertyValue v = getUpdateValue(GetObjectValue(*target, p), GetObjectValue(*source, from), code);
        if (!v.IsNull()) SetObjectValue(*target, std::move(v), p);
    });
    return target;
}

PropertyValue DeepCopyHelper::getUpdateValue(const PropertyValue& oldValue, const PropertyValue& newValue,
                                             int32_t code) {
    // A null in the delta changes nothing, not even under kReplace, so this test comes first.
    if (newValue.IsNull()) return PropertyValue();
    // Replacing takes a number of 0 as it is; under other codes SumOrNew treats 0 as no change.
    if (code == kReplace) return newValue;
    const Value& n = newValue.value;
    // Text replaces under every code and needs no old value, so it is settled before the old
    // value's null test.
    if (n.IsText()) return newValue;
    if (oldValue.IsNull()) return PropertyValue();
    switch (n.kind()) {
        case ValueKind::Int32: return SumOrNew<int32_t>(oldValue.value, n.As<int32_t>(), code);
        case ValueKind::Int64: return SumOrNew<int64_t>(oldValue.value, n.As<int64_t>(), code);
        case ValueKind::Single: return SumOrNew<float>(oldValue.value, n.As<float>(), code);
        case ValueKind::Double: return SumOrNew<double>(oldValue.value, n.As<double>(), code);
        case ValueKind::Bool: return newValue;
        default: return PropertyValue();  // other kinds (lists, records, other widths) are left alone
    }
}

// Order and duplicates are kept: "3,,x,3" split at commas gives 3 and 3.
std::vector<int32_t> DeepCopyHelper::GenSplitList(std::string_view text, char separator) {
    std::vector<int32_t> out;
    while (!text.empty()) {
        size_t at = text.find(separator);
        std::string_view piece = text.substr(0, at);
        text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
        if (auto n = ParseNumberText<int32_t>(piece)) out.push_back(*n);
    }
    return out;
}

// A null record counts as empty even without names; a name the class does not have is ignored.
bool DeepCopyHelper::CheckProsEmpty(const ObjectBase* obj, const Names* names) {
    if (!obj) return true;
    if (!names || names->empty()) return false;
    for (const PropertyInfo& p : obj->GetClass().properties()) {
        if (!Contains(names, p.name)) continue;
        PropertyValue v = p.Get(*obj);
        if (v.IsNull()) return true;
        if (!v.record && !v.object && v.value.ToString().empty()) return true;
        switch (v.value.kind()) {
            case ValueKind::Int32:
            case ValueKind::Int64:
                // Negative integers count as empty as well as 0: -1 gives true.
                if (v.value.ToInt64() <= 0) return true;
                break;
            case ValueKind::Single:
                if (v.value.ToDouble() <= 0) return true;
                break;
            default: break;
        }
    }
    return false;
}

bool DeepCopyHelper::compareObject(const ObjectBase* first, const ObjectBase* second, bool, const Names* ignores) {
    if (!first || !second) return false;
    const ClassInfo& firstClass = first->GetClass();
    // The second record's class sets what is compared; a property the first lacks counts as null
    // there and matches only a null.
    for (const PropertyInfo& p : second->GetClass().properties()) {
        if (Contains(ignores, p.name)) continue;
        const PropertyInfo* q = firstClass.Find(p.name);
        PropertyValue a = q ? GetObjectValue(*first, *q) : PropertyValue();
        PropertyValue b = GetObjectValue(*second, p);
        if (a.IsNull() != b.IsNull()) return false;
        if (a.IsNull()) continue;
        if (a.record || b.record || a.object || b.object) {
            // Records and objects must be the same ones; their contents are not walked.
            if (a.record != b.record || a.object != b.object) return false;
            continue;
        }
        // Plain values are compared by text, so two of different kinds match when they print
        // alike.
        if (a.value.ToString() != b.value.ToString()) return false;
    }
    return true;
}

// The namespace qualifier picks the free function; the bare name would find this member and
// recurse without end.
int32_t DeepCopyHelper::CalExpressionInt(std::string_view expression) { return Model::CalExpressionInt(expression); }

}  // namespace Zentro::Glimmark::Model
