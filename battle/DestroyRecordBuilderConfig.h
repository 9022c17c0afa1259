#pragma once
// How a synthetic destroy record is made.
#include <cstdint>

#include "battle/DestroyRecordRange.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class DestroyRecordBuilderConfig {
public:
    static Model::Ptr<DestroyRecordBuilderConfig> Default() { return std::make_shared<DestroyRecordBuilderConfig>(); }

    // Length of the battle in ms, before a random extra of 0..2999.
    int32_t Duration = 30000;
    float ChainRate = 0.2f;
    DestroyRecordRange NormalElapse{500, 2000};
    DestroyRecordRange ChainElapse{1500, 3000};
};

}  // namespace Zentro::Glimmark
