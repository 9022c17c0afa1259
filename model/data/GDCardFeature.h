#pragma once
// A hero feature (trait); tid is the feature id, 80001 and up.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardFeature : public GameDataBase {
#define GDCardFeature_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, featureName)                    \
    PROP(std::string, featureDesc)                    \
    PROP(float, featureRate)
    GLIM_RECORD(GDCardFeature, GameDataBase, GDCardFeature_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
