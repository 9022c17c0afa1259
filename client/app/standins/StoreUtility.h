#pragma once
// Stand-in for the shops' helper: the function (and so the opening level) behind each shop.
#include "model/data/Enumerations.h"

class StoreUtility {
public:
    static Zentro::Glimmark::Model::FunctionType ParseFunctionType(Zentro::Glimmark::Model::ShopType type);
};
