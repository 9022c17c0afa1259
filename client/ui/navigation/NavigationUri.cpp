/*
 * Splits URIs so that a receiver can take the first fragment and pass the rest on. Input is first
 * normalised by FormatUri, and a non-empty rest keeps its leading slash, so it can be fed straight
 * back in.
 */
#include "client/ui/navigation/NavigationUri.h"

#include <charconv>

std::string NavigationUri::FormatUri(const std::string& uri) {
    std::string out = uri;
    while (!out.empty() && out.back() == '/') out.pop_back();
    // Empty or all-slash input has nothing left here and becomes "/".
    if (out.empty() || out.front() != '/') out.insert(out.begin(), '/');
    return out;
}

std::string NavigationUri::RemoveFirstFragment(const std::string& uri, std::string& firstFragment) {
    firstFragment.clear();
    if (uri.empty()) return {};
    const std::string formatted = FormatUri(uri);
    // Searching from 1 skips the leading slash that FormatUri guarantees.
    const size_t slash = formatted.find('/', 1);
    if (slash == std::string::npos) {
        firstFragment = formatted.substr(1);
        return {};
    }
    firstFragment = formatted.substr(1, slash - 1);
    return formatted.substr(slash);
}

std::string NavigationUri::RemoveFirstFragment(const std::string& uri) {
    std::string first;
    return RemoveFirstFragment(uri, first);
}

std::string NavigationUri::RemoveFirstFragment(const std::string& uri, int& value) {
    std::string first;
    std::string rest = RemoveFirstFragment(uri, first);
    value = 0;
    const char* end = first.data() + first.size();
    auto [ptr, ec] = std::from_chars(first.data(), end, value);
    // The whole fragment must parse: "12a" stops before the end and gives 0, as does a number too
    // large for int.
    if (ec != std::errc() || ptr != end || first.empty()) value = 0;
    return rest;
}

std::vector<std::string> NavigationUri::GetFragments(const std::string& uri) {
    std::vector<std::string> out;
    size_t start = 0;
    // The last piece moves start to size + 1, which ends the loop.
    while (start <= uri.size()) {
        size_t slash = uri.find('/', start);
        if (slash == std::string::npos) slash = uri.size();
        if (slash > start) out.push_back(uri.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}
