/*
 * Passes true whatever the caller gives, so the base skips RightBackground.
 */
#include "client/app/story/BlankStoryLine.h"

void BlankStoryLine::Setup(Story line, bool) { StoryLineItem::Setup(std::move(line), true); }
