#pragma once
// Stand-in for the store (opened as "STORE"): its title names the shop page it shows.
#include "client/app/standins/StandInPopView.h"
#include "model/data/Enumerations.h"

class Store : public StandInPopView {
    GLIM_COMPONENT(Store)

public:
    // Replaces the page shown before.
    void SetupShop(Zentro::Glimmark::Model::ShopType type);
    Zentro::Glimmark::Model::ShopType shopType() const { return shopType_; }

private:
    Zentro::Glimmark::Model::ShopType shopType_ = Zentro::Glimmark::Model::ShopType::stNone;
};
