#pragma once
#include <string>

// What a URI can be handed to: a scene root or a pop view.
class INavigation {
public:
    virtual ~INavigation() = default;
    virtual std::string NodeName() const = 0;
    virtual void Navigate(const std::string& uri) = 0;
};
