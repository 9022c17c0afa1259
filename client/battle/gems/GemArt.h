#pragma once
// The board's own pictures, drawn by code once per run: the generated art has the five gem
// pictures ("Cell1".."Cell5") but no glow, chain link, burst, hint arrow or back light.
#include "platform/media/Sprite.h"

namespace GemArt {

// A white disc whose alpha falls off towards its edge.
Platform::SpritePtr Glow();
// One half of a chain link: a rounded bar outline.
Platform::SpritePtr ChainHalf();
// A thin white ring.
Platform::SpritePtr Ring();
// A two-headed horizontal arrow.
Platform::SpritePtr Arrow();
// A warm glow, brightest at the centre, for the cascade back light.
Platform::SpritePtr BackGlow();
// The board's cell grid as light outlines.
Platform::SpritePtr Grid();

}  // namespace GemArt
