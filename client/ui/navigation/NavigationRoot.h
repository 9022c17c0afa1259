#pragma once
// A scene component that takes URIs; its node name is its class name.
#include <string>

#include "client/ui/navigation/INavigation.h"
#include "platform/engine/Component.h"

class NavigationRoot : public Platform::Component, public INavigation {
public:
    std::string NodeName() const override { return std::string(TypeName()); }
    void Navigate(const std::string& uri) override = 0;
};
