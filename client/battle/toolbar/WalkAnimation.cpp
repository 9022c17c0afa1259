/*
 * Plays the walk on the battle field by running two things side by side: a position tween that
 * bobs the field, and a coroutine loop that swaps backgrounds. Build attaches the component and
 * puts in the first background, which Walk later finds by searching the field's children. Each
 * swap clones the same template, and the incoming copy of one pass becomes the outgoing one of the
 * next.
 */
#include "client/battle/toolbar/WalkAnimation.h"

#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace {

// The copy becomes the first child, so it is drawn behind its siblings, and a search from child 0
// meets it before older backgrounds.
Node& FillBehind(Engine& engine, const Node& prototype, Node& field) {
    Node& copy = engine.Instantiate(prototype);
    copy.SetActive(true);
    RectTransform& rect = RectTransform::Of(copy);
    rect.SetParent(&field, false);
    rect.Stretch();
    copy.SetAsFirstSibling();
    return copy;
}

}  // namespace

WalkAnimation& WalkAnimation::Build(Engine& engine, Node& field) {
    Resources& resources = Resources::Instance();
    // Registers the template only when the path is still free, so building a second field reuses
    // it.
    if (!resources.Contains(BackgroundPath)) RegisterTemplate(resources);
    WalkAnimation& walk = field.AddComponent<WalkAnimation>();
    auto* prototype = ResourceLoader::Load<GenericAnimation>(BackgroundPath);
    walk.SceneBackground = prototype;
    // Without a prototype the field gets no background, but the component is still returned.
    if (prototype) FillBehind(engine, prototype->GetNode(), field).SetName("Background");
    return walk;
}

GenericAnimation* WalkAnimation::CurrentBackground() const {
    const Node& field = GetNode();
    for (size_t i = 0; i < field.ChildCount(); ++i) {
        Node& child = field.Child(i);
        // A node marked for destruction can still be listed as a child, so it must not be taken
        // for the shown background.
        if (child.IsBeingDestroyed()) continue;
        if (auto* animation = child.GetComponent<GenericAnimation>()) return animation;
    }
    return nullptr;
}

RoutineHandle WalkAnimation::Play() { return StartRoutine(Walk()); }

Routine WalkAnimation::Walk() {
    if (Sound)
        if (ViewSystem* root = ViewSystem::Current())
            if (ISoundSeam* sound = root->Sound()) sound->PlaySound(Sound, 1);
    // Must be read before the loop adds copies, since each copy goes in front of the older ones in
    // child order.
    current = CurrentBackground();

    // Three bobs: up 30 units and back, 0.3 s each way.
    RectTransform& rect = RectTransform::Of(GetNode());
    // The setter holds a Ref, not a pointer, so a late tween step does nothing once the rectangle
    // is gone.
    const Ref<RectTransform> ref(rect);
    const float restY = rect.anchoredPosition().y;
    Tweens::To<float>([restY] { return restY; },
                      [ref](float y) {
                          if (RectTransform* r = ref.Get()) r->anchoredPosition({r->anchoredPosition().x, y});
                      },
                      restY + 30, 0.3)
        .SetLoops(6, LoopType::Yoyo)
        .SetTarget(rect);

    for (int i = 0; i < step; ++i) {
        const GenericAnimation* prototype = SceneBackground.Get();
        // Ends only the background changes; the bobbing has already been started and is not
        // awaited.
        if (!prototype) break;
        Node& copy = FillBehind(GetEngine(), prototype->GetNode(), GetNode());
        copy.SetName("Background");
        next = copy.GetComponent<GenericAnimation>();
        GenericAnimation* shown = current.Get();
        Image* image = copy.GetComponent<Image>();
        if (shown && image)
            if (const Image* old = shown->GetNode().GetComponent<Image>()) image->sprite(old->sprite());
        Tween out = shown ? shown->PlayOut(0) : Tween();
        if (GenericAnimation* incoming = next.Get()) incoming->PlayIn(0);
        co_await out;
        // The old node goes only after its exit tween has been awaited, or the fade would be cut
        // short.
        if (shown) GetEngine().Destroy(shown->GetNode());
        current = next;
    }
    co_await NextFrame{};
}

void WalkAnimation::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(BackgroundPath, [](Engine&, Node& root) {
        RectTransform::Of(root).Stretch();
        Image& image = root.AddComponent<Image>();
        // Lets pointer hits pass through the picture.
        image.raycastTarget = false;
        root.AddComponent<CanvasGroup>();
        // The old picture swells and fades as the field walks into it; the new one settles behind.
        GenericAnimation& animation = root.AddComponent<GenericAnimation>();
        animation.InScale = {0.9f, 0.9f, 1};
        animation.InDuration = 0.9f;
        animation.OutScale = {1.25f, 1.25f, 1};
        animation.OutAlpha = 0;
        // With step at 2, two exits of 0.9 s add up to 1.8 s, the same as the six 0.3 s legs of
        // the bob.
        animation.OutDuration = 0.9f;
    });
}
