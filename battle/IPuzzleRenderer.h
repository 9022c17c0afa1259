#pragma once
// The gem board's view. Operations that return a controller must return one that completes later
// (never null, never already completed); the board copes with a view that does not.
#include <cstdint>

#include "battle/AnimationController.h"
#include "battle/DestroyAnimationController.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Cell;
class DestroyGroup;

class IPuzzleRenderer {
public:
    virtual ~IPuzzleRenderer() = default;

    // A swap; for a swap that makes no line, a second time to play it back.
    virtual Model::Ptr<AnimationController> DoExchangeAnimation(const Model::Ptr<Cell>& cell1,
                                                                const Model::Ptr<Cell>& cell2) = 0;
    // A gem of a burnt-out group leaves: Destroyed once, then Completed once.
    virtual Model::Ptr<DestroyAnimationController> DoDestroyCellAnimation(const Model::Ptr<Cell>& cell) = 0;
    // A gem falls into a place or enters from above; the cell already holds its new place.
    virtual Model::Ptr<AnimationController> DoMoveCellAnimation(const Model::Ptr<Cell>& cell) = 0;
    // A dead board was replaced: the view shows the gems of the new map.
    virtual Model::Ptr<AnimationController> DoRebuildAnimation() = 0;
    virtual void DoBurningAnimation(const Model::Ptr<Cell>& cell) = 0;
    // `combo` counts the round's burnt-out groups, this one included.
    virtual void DoShowCombo(const Model::Ptr<DestroyGroup>& group, int32_t combo) = 0;
    virtual void DoShowChain(const Model::Ptr<Cell>& cell, int32_t chain) = 0;
};

}  // namespace Zentro::Glimmark
