#pragma once
// A two-colour vertical gradient over a text's glyphs: each vertex gets the colour between
// BottomColor (at the lowest vertex) and TopColor (at the highest) by its height.
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class Gradient : public Platform::Component, public Platform::IMeshModifier {
    GLIM_COMPONENT(Gradient)

public:
    Platform::Color TopColor{1, 1, 1, 1};
    Platform::Color BottomColor{0, 0, 0, 1};

    void ModifyMesh(std::vector<Platform::GlyphQuad>& quads, const Platform::Rect& bounds) override;
};
