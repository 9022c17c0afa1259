/*
 * Fills constants from pairs of name and text. ResetConst looks up each row's ckey among the
 * properties, getSetObject turns cvalue into the type of the property found, and the generic
 * setter stores the result. IsRelease compares a given version with the ReVersion that was filled
 * this way.
 */
#include "model/data/GameConst.h"

#include <cctype>

#include "model/core/NumberText.h"

namespace Zentro::Glimmark::Model {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

Value GameConst::getSetObject(const PropertyInfo& property, const Value& text) {
    if (property.type->kind != TypeKind::Bag) return Value::Null();
    std::string_view t = text.text();
    switch (property.type->bagKind) {
        case ValueKind::Text: return text.IsText() ? text : Value::Null();
        // A number that does not parse becomes 0 and is still stored, so a malformed row replaces
        // an earlier value instead of leaving it.
        case ValueKind::Int32: return Value(ParseNumberText<int32_t>(t).value_or(int32_t{}));
        case ValueKind::Int64: return Value(ParseNumberText<int64_t>(t).value_or(int64_t{}));
        case ValueKind::Single: return Value(ParseNumberText<float>(t).value_or(float{}));
        case ValueKind::Double: return Value(ParseNumberText<double>(t).value_or(double{}));
        case ValueKind::Bool: return Value(EqualsIgnoreCase(TrimBlanks(t), "true"));
        default: return Value::Null();
    }
}

void GameConst::ResetConst(const Ptr<List<Ptr<GDSystemConfig>>>& rows) {
    if (!rows) return;
    const ClassInfo& cls = StaticClass();
    for (const Ptr<GDSystemConfig>& row : *rows) {
        if (!row) continue;
        const PropertyInfo* p = cls.Find(row->ckey());
        if (!p) continue;
        Intenal_SP(p->name, getSetObject(*p, row->Intenal_GP("cvalue", ValueKind::Text)), Value());
    }
}

bool GameConst::IsRelease(std::string_view cv) const {
    std::string version = ReVersion();
    // With ReVersion 1.2, a cv of 1.2 gives false and a cv of 1.3 gives true.
    return version.empty() || version != cv;
}

}  // namespace Zentro::Glimmark::Model
