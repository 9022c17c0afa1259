#include "model/data/GameConst.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Zentro::Glimmark::Model {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole (trimmed) text as a number of T, with an optional sign; 0 when it is not one.
// from_chars reads "." as the decimal point in every locale.
template <class T>
T ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return T{};
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return T{};
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

Value GameConst::getSetObject(const PropertyInfo& property, const Value& text) {
    if (property.type->kind != TypeKind::Bag) return Value::Null();
    std::string_view t = text.text();
    switch (property.type->bagKind) {
        case ValueKind::Text: return text.IsText() ? text : Value::Null();
        case ValueKind::Int32: return Value(ParseNumber<int32_t>(t));
        case ValueKind::Int64: return Value(ParseNumber<int64_t>(t));
        case ValueKind::Single: return Value(ParseNumber<float>(t));
        case ValueKind::Double: return Value(ParseNumber<double>(t));
        case ValueKind::Bool: return Value(EqualsIgnoreCase(Trim(t), "true"));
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
    return version.empty() || version != cv;
}

}  // namespace Zentro::Glimmark::Model
