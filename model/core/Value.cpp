#include "model/core/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/core/Format.h"

namespace Zentro::Glimmark::Model {

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Absent: return "Absent";
        case ValueKind::Null: return "Null";
        case ValueKind::Bool: return "Boolean";
        case ValueKind::Char: return "Char";
        case ValueKind::Int16: return "Int16";
        case ValueKind::UInt16: return "UInt16";
        case ValueKind::Int32: return "Int32";
        case ValueKind::UInt32: return "UInt32";
        case ValueKind::Int64: return "Int64";
        case ValueKind::UInt64: return "UInt64";
        case ValueKind::Single: return "Single";
        case ValueKind::Double: return "Double";
        case ValueKind::Text: return "String";
    }
    return "?";
}

void Value::SetText(std::string_view text) {
    Clear();
    if (text.size() <= kInlineMax) {
        if (!text.empty()) std::memcpy(raw_, text.data(), text.size());
        raw_[kInlineLenByte] = static_cast<uint8_t>(text.size());
        raw_[kKindByte] = static_cast<uint8_t>(ValueKind::Text) | kInlineFlag;
        return;
    }
    if (text.size() > std::numeric_limits<uint32_t>::max())
        throw ArgumentError("text too long for a bag value", "text");
    auto size = static_cast<uint32_t>(text.size());
    char* block = static_cast<char*>(::operator new(sizeof size + size));
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), size);
    std::memcpy(raw_, &block, sizeof block);
    SetKind(ValueKind::Text);
}

void Value::ThrowCast(ValueKind wanted) const {
    throw InvalidCastError(
        Format("Specified cast is not valid: a {0} value read as {1}", ValueKindName(kind()), ValueKindName(wanted)));
}

namespace {
template <class T>
T Load(const uint8_t* raw) {
    T v;
    std::memcpy(&v, raw, sizeof v);
    return v;
}

// Converts a double to an integer type the way a checked C cast would, without undefined behaviour.
template <class I>
I ClampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (d >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(d);
}
}  // namespace

int64_t Value::ToInt64() const noexcept {
    switch (kind()) {
        case ValueKind::Bool: return Load<bool>(raw_) ? 1 : 0;
        case ValueKind::Char: return Load<char16_t>(raw_);
        case ValueKind::Int16: return Load<int16_t>(raw_);
        case ValueKind::UInt16: return Load<uint16_t>(raw_);
        case ValueKind::Int32: return Load<int32_t>(raw_);
        case ValueKind::UInt32: return Load<uint32_t>(raw_);
        case ValueKind::Int64: return Load<int64_t>(raw_);
        case ValueKind::UInt64: return static_cast<int64_t>(Load<uint64_t>(raw_));
        case ValueKind::Single: return ClampToInt<int64_t>(Load<float>(raw_));
        case ValueKind::Double: return ClampToInt<int64_t>(Load<double>(raw_));
        default: return 0;
    }
}

uint64_t Value::ToUInt64() const noexcept {
    switch (kind()) {
        case ValueKind::UInt64: return Load<uint64_t>(raw_);
        case ValueKind::Single: return ClampToInt<uint64_t>(Load<float>(raw_));
        case ValueKind::Double: return ClampToInt<uint64_t>(Load<double>(raw_));
        default: return static_cast<uint64_t>(ToInt64());
    }
}

double Value::ToDouble() const noexcept {
    switch (kind()) {
        case ValueKind::Single: return Load<float>(raw_);
        case ValueKind::Double: return Load<double>(raw_);
        case ValueKind::UInt64: return static_cast<double>(Load<uint64_t>(raw_));
        default: return static_cast<double>(ToInt64());
    }
}

Value Value::ConvertedTo(ValueKind k) const {
    if (kind() == k || IsNull()) return *this;
    if (!IsNumber() && kind() != ValueKind::Bool) return *this;
    switch (k) {
        case ValueKind::Bool: return Value(ToInt64() != 0);
        case ValueKind::Char: return Value(static_cast<char16_t>(ToInt64()));
        case ValueKind::Int16: return Value(static_cast<int16_t>(ToInt64()));
        case ValueKind::UInt16: return Value(static_cast<uint16_t>(ToInt64()));
        case ValueKind::Int32: return Value(static_cast<int32_t>(ToInt64()));
        case ValueKind::UInt32: return Value(static_cast<uint32_t>(ToInt64()));
        case ValueKind::Int64: return Value(ToInt64());
        case ValueKind::UInt64: return Value(ToUInt64());
        case ValueKind::Single: return Value(static_cast<float>(ToDouble()));
        case ValueKind::Double: return Value(ToDouble());
        default: return *this;
    }
}

std::string Value::ToString() const {
    char buf[64];
    auto number = [&](auto v) {
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    switch (kind()) {
        case ValueKind::Absent:
        case ValueKind::Null: return {};
        case ValueKind::Bool: return Load<bool>(raw_) ? "True" : "False";
        case ValueKind::Char: return number(static_cast<uint32_t>(Load<char16_t>(raw_)));
        case ValueKind::Single: return number(Load<float>(raw_));
        case ValueKind::Double: return number(Load<double>(raw_));
        case ValueKind::UInt64: return number(Load<uint64_t>(raw_));
        case ValueKind::Text: return std::string(text());
        default: return number(ToInt64());
    }
}

bool operator==(const Value& a, const Value& b) noexcept {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case ValueKind::Absent:
        case ValueKind::Null: return true;
        case ValueKind::Text: return a.text() == b.text();
        case ValueKind::Single: return Load<float>(a.raw_) == Load<float>(b.raw_);
        case ValueKind::Double: return Load<double>(a.raw_) == Load<double>(b.raw_);
        default: return Load<uint64_t>(a.raw_) == Load<uint64_t>(b.raw_);
    }
}

Value DefaultOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return Value(false);
        case ValueKind::Char: return Value(char16_t{0});
        case ValueKind::Int16: return Value(int16_t{0});
        case ValueKind::UInt16: return Value(uint16_t{0});
        case ValueKind::Int32: return Value(int32_t{0});
        case ValueKind::UInt32: return Value(uint32_t{0});
        case ValueKind::Int64: return Value(int64_t{0});
        case ValueKind::UInt64: return Value(uint64_t{0});
        case ValueKind::Single: return Value(0.0f);
        case ValueKind::Double: return Value(0.0);
        default: return Value::Null();
    }
}

}  // namespace Zentro::Glimmark::Model
