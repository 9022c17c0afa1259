#pragma once
// Stand-in for the alchemist (opened as "ALCHEMIST"): it takes the rest of an address and shows it
// under its title ("/Enchant/3/4").
#include <string>

#include "client/app/standins/StandInPopView.h"
#include "client/ui/navigation/INavigation.h"

class Alchemist : public StandInPopView, public INavigation {
    GLIM_COMPONENT(Alchemist)

public:
    std::string NodeName() const override;
    void Navigate(const std::string& uri) override;
    const std::string& navigated() const { return navigated_; }

private:
    std::string navigated_;
};
