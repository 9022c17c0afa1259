/*
 * Builds a message in one pass over the pattern, appending each argument as text where its
 * placeholder stands; overloads of AppendArg choose the text form by type.
 */
#pragma once
// Positional "{0}" formatting, the placeholder form of the system's message texts.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zentro::Glimmark::Model {

namespace detail {
inline void AppendArg(std::string& out, std::string_view s) { out.append(s); }
inline void AppendArg(std::string& out, const std::string& s) { out.append(s); }
inline void AppendArg(std::string& out, const char* s) { out.append(s ? s : ""); }
// Plain overloads win over the template for an exact match, so 'a' is appended as a letter and not
// as 97.
inline void AppendArg(std::string& out, char c) { out.push_back(c); }
inline void AppendArg(std::string& out, bool b) { out.append(b ? "True" : "False"); }
template <class T>
requires std::is_arithmetic_v<T>
void AppendArg(std::string& out, T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
}  // namespace detail

// Replaces each "{N}" with the N-th argument; other text is copied unchanged.
template <class... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    std::string out;
    out.reserve(fmt.size() + 16 * sizeof...(Args));
    for (size_t i = 0; i < fmt.size(); ++i) {
        // Only a single digit is recognised, so "{10}" is copied as it stands.
        if (fmt[i] == '{' && i + 2 < fmt.size() && fmt[i + 1] >= '0' && fmt[i + 1] <= '9' && fmt[i + 2] == '}') {
            size_t index = static_cast<size_t>(fmt[i + 1] - '0');
            // The fold counts through the arguments and appends the one at index; an index past
            // the last appends nothing, but its placeholder is still consumed.
            size_t n = 0;
            ((n++ == index ? detail::AppendArg(out, args) : void()), ...);
            i += 2;
        } else {
            out.push_back(fmt[i]);
        }
    }
    return out;
}

}  // namespace Zentro::Glimmark::Model
