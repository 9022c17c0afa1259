#pragma once
// A row of stars (heroes, items, levels): child i is shown exactly when i < Star.
#include <cstdint>

#include "platform/engine/Component.h"

class StarList : public Platform::Component {
    GLIM_COMPONENT(StarList)

public:
    int32_t star = 0;

    int32_t Star() const { return star; }
    // A different value shows the stars; the same one does nothing.
    void Star(int32_t value);
    void ShowStar();
};
