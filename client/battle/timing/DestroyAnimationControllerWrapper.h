#pragma once
// One destroyed gem's completion handle with the number of pieces of its animation still running
// (the gem bullets in flight). Raises nothing itself: the board raises Destroyed and Completed.
#include <cstdint>
#include <memory>

#include "battle/DestroyAnimationController.h"
#include "model/core/Reflection.h"

class DestroyAnimationControllerWrapper {
public:
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::DestroyAnimationController>& Controller() const {
        return controller_;
    }

    int32_t Count = 0;

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::DestroyAnimationController> controller_ =
        std::make_shared<Zentro::Glimmark::DestroyAnimationController>();
};
