#pragma once
// A whole number as a row of digit pictures ("Number_{0}"): one image child per decimal digit, in
// order. Children are added only when the digit count grows and reused otherwise; the row's layout
// (a layout group on the node) places them.
#include <cstdint>

#include "platform/engine/Component.h"

class Number : public Platform::Component {
    GLIM_COMPONENT(Number)

public:
    int32_t val = 0;

    int32_t Value() const { return val; }
    // A different value redraws; the same one does nothing.
    void Value(int32_t value);

protected:
    // A value set on the template shows from the start.
    void OnCreate() override { Redraw(); }

private:
    void Redraw();
};
