/*
 * Splits both texts at the dots and decides at the first pair of parts that differs, by length and
 * then by characters, without converting to numbers.
 */
#include "model/data/VersionHelper.h"

#include <vector>

namespace Zentro::Glimmark::Model {

namespace {
// Keeps empty parts, so "1." gives "1" and an empty one. The views point into the caller's text.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        size_t dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}
}  // namespace

int32_t VersionHelper::compareVersion(std::optional<std::string_view> first, std::optional<std::string_view> second) {
    if (!first || !second) return (first ? 1 : 0) - (second ? 1 : 0);
    std::vector<std::string_view> a = Parts(*first), b = Parts(*second);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].size() != b[i].size()) return static_cast<int32_t>(a[i].size()) - static_cast<int32_t>(b[i].size());
        if (int c = a[i].compare(b[i]); c != 0) return c < 0 ? -1 : 1;
    }
    return static_cast<int32_t>(a.size()) - static_cast<int32_t>(b.size());
}

}  // namespace Zentro::Glimmark::Model
