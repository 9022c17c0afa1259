#pragma once
// A narration line: no speaker, no right-hand picture, and no pop when it appears.
#include "client/app/story/StoryLineItem.h"

class BlankStoryLine : public StoryLineItem {
    GLIM_COMPONENT(BlankStoryLine)

public:
    void Setup(Story line, bool isLeft) override;
    void Animate() override {}
};
