/*
 * Starts an alpha tween on the given image, towards DarkAlpha or towards 0, and returns it to the
 * caller.
 */
#include "client/battle/effectlayer/EffectExtensions.h"

#include "client/battle/gems/ViewTweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

Tween EffectExtensions::DoDark(Image& image, float duration) { return ViewTweens::Alpha(image, DarkAlpha, duration); }
Tween EffectExtensions::DoLight(Image& image, float duration) { return ViewTweens::Alpha(image, 0, duration); }
