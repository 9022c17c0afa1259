#pragma once
// The open views of one group name; only the newest is active.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

class PopView;

struct PopViewGroup {
    std::string GroupName;
    std::vector<Platform::Ref<PopView>> PopViews;
};
