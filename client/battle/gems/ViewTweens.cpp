/*
 * Wraps UI element properties as tweens and gives the board's views their sound and child-node
 * helpers. Each tween reads and writes its property through a Ref, so a step that comes after the
 * element is gone reads a default and writes nothing. The functions keep no state of their own;
 * the caller may chain more settings onto the returned tween.
 */
#include "client/battle/gems/ViewTweens.h"

#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/media/AudioClip.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace ViewTweens {

Tween Fade(CanvasGroup& group, float to, double duration) {
    Ref<CanvasGroup> g = group;
    return Tweens::To<float>([g] { return g ? g->alpha : 0.f; },
                             [g](float a) {
                                 if (CanvasGroup* p = g.Get()) p->alpha = a;
                             },
                             to, duration)
        .SetTarget(group.GetNode());
}

Tween Colour(Graphic& graphic, Color to, double duration) {
    Ref<Graphic> g = graphic;
    return Tweens::To<Color>([g] { return g ? g->color : Color{}; },
                             [g](Color c) {
                                 if (Graphic* p = g.Get()) p->color = c;
                             },
                             to, duration)
        .SetTarget(graphic.GetNode());
}

// The end value is a single alpha, but the element is read and written as a whole colour.
Tween Alpha(Graphic& graphic, float to, double duration) {
    Ref<Graphic> g = graphic;
    return Tweens::Alpha([g] { return g ? g->color : Color{}; },
                         [g](Color c) {
                             if (Graphic* p = g.Get()) p->color = c;
                         },
                         to, duration)
        .SetTarget(graphic.GetNode());
}

Tween Size(RectTransform& rect, Vec2 to, double duration) {
    Ref<RectTransform> r = rect;
    return Tweens::To<Vec2>([r] { return r ? r->sizeDelta() : Vec2{}; },
                            [r](Vec2 v) {
                                if (RectTransform* p = r.Get()) p->sizeDelta(v);
                            },
                            to, duration)
        .SetTarget(rect.GetNode());
}

Tween AnchoredMove(RectTransform& rect, Vec2 to, double duration) {
    Ref<RectTransform> r = rect;
    return Tweens::To<Vec2>([r] { return r ? r->anchoredPosition() : Vec2{}; },
                            [r](Vec2 v) {
                                if (RectTransform* p = r.Get()) p->anchoredPosition(v);
                            },
                            to, duration)
        .SetTarget(rect.GetNode());
}

void PlaySound(const std::string& name, float volume) {
    ViewSystem* root = ViewSystem::Current();
    // Without a view system or a sound seam the call ends silently, so views need no check of
    // their own.
    ISoundSeam* sound = root ? root->Sound() : nullptr;
    if (!sound) return;
    // Full volume goes by name alone. Any other volume needs the clip itself: "SD_X" at 0.5 loads
    // "Audio/SD_X" and plays it at 0.5, and a clip that does not load plays nothing.
    if (volume == 1) {
        sound->PlaySound(name);
        return;
    }
    if (AudioClipPtr clip = ResourceLoader::Load<AudioClip>("Audio/" + name)) sound->PlaySound(clip, volume);
}

// The kind of the new node follows its parent, so the same building code serves templates and live
// nodes.
Node& Child(Engine& engine, Node& parent, const std::string& name) {
    return parent.IsTemplate() ? engine.CreateTemplate(name, &parent) : engine.CreateNode(name, &parent);
}

}  // namespace ViewTweens
