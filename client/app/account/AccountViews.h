#pragma once
// The account views' templates and what they share: the account card, the rename and avatar
// views and the about view (opened as "AboutView").
#include <string>

#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"

namespace AccountViews {

void RegisterTemplates(Platform::Resources& resources);

// The server's version state that hides the support, redeem and purchase panels.
bool IsReviewVersion();

}  // namespace AccountViews
