#include "client/battle/effectlayer/EffectExtensions.h"

#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace {

Tween FadeTo(Image& image, float alpha, float duration) {
    Image* img = &image;
    return Tweens::Alpha([img] { return img->color; }, [img](Color c) { img->color = c; }, alpha, duration)
        .SetTarget(image.GetNode());
}

}  // namespace

Tween EffectExtensions::DoDark(Image& image, float duration) { return FadeTo(image, DarkAlpha, duration); }
Tween EffectExtensions::DoLight(Image& image, float duration) { return FadeTo(image, 0, duration); }
