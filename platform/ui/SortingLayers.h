#pragma once
// Named drawing layers, drawn in the order they were added; "Default" is the first. An unknown
// name draws on "Default".
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class SortingLayers {
public:
    static int IndexOf(std::string_view name) {
        const auto& l = List();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i] == name) return static_cast<int>(i);
        return 0;
    }
    static void Add(std::string name) {
        if (IndexOf(name) == 0 && name != "Default") List().push_back(std::move(name));
    }

private:
    static std::vector<std::string>& List() {
        static std::vector<std::string> layers{"Default"};
        return layers;
    }
};

}  // namespace Platform
