#pragma once
// Test-only: makes a minimal director current until the PVE and PVP directors exist. Nothing but
// tests includes this.
#include "battle/director/Director.h"

namespace Zentro::Glimmark {

class DirectorTesting {
public:
    static void MakeCurrent(const Model::Ptr<Director>& director) { Director::MakeCurrent(director); }
};

}  // namespace Zentro::Glimmark
