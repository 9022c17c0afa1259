#pragma once
// A URI is fragments separated by "/": "/Main/Altar". A leading "/" is optional, trailing ones
// are ignored.
#include <string>
#include <vector>

class NavigationUri {
public:
    static std::string FormatUri(const std::string& uri);
    // "/A/B/C" gives A and "/B/C"; "/A" gives A and the empty string; null or empty gives both empty.
    static std::string RemoveFirstFragment(const std::string& uri, std::string& firstFragment);
    static std::string RemoveFirstFragment(const std::string& uri);
    // The first fragment as a decimal integer, 0 when it is not one.
    static std::string RemoveFirstFragment(const std::string& uri, int& value);
    static std::vector<std::string> GetFragments(const std::string& uri);
};
