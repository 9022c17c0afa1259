#pragma once
// Shapes drawn by code into a texture's pixels: the generated art has no source pictures, and the
// same program always draws the same pixels.
#include <cstdint>
#include <string>

#include "platform/media/Texture.h"

namespace ArtGen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    Rgba Scaled(float f) const;
};

class Painter {
public:
    explicit Painter(Platform::Texture& texture) : t_(texture) {}

    // Coordinates in pixels from the top-left; shapes are clipped to the texture.
    void Fill(Rgba c);
    void Rect(int x, int y, int w, int h, Rgba c);
    // A rectangle whose colour fades from `top` to `bottom`, row by row.
    void VerticalFade(int x, int y, int w, int h, Rgba top, Rgba bottom);
    // A rectangle with round corners, and its outline of `width` pixels.
    void RoundRect(int x, int y, int w, int h, int radius, Rgba c);
    void RoundFrame(int x, int y, int w, int h, int radius, int width, Rgba c);
    void Disc(float cx, float cy, float radius, Rgba c);
    void Ring(float cx, float cy, float radius, float width, Rgba c);
    // A diamond whose colour fades from `light` at the top to `dark` at the bottom.
    void Diamond(float cx, float cy, float rx, float ry, Rgba light, Rgba dark);
    // Digits of a 3 x 5 pixel font, each font pixel `scale` pixels wide, centred on (cx, cy).
    void Digits(const std::string& digits, int cx, int cy, int scale, Rgba c);

private:
    void Put(int x, int y, Rgba c);
    Platform::Texture& t_;
};

}  // namespace ArtGen
