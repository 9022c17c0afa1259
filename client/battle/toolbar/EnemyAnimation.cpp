/*
 * Plays an enemy attack's flash by fading the node's canvas group in and out, with its sound if
 * one is set. Both speeds go through Flash, which keeps the running tween so that a new flash can
 * replace it.
 */
#include "client/battle/toolbar/EnemyAnimation.h"

#include <cstdio>

#include "client/battle/gems/ViewTweens.h"
#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

// Pads to three digits, so 7 gives "E007"; registration and lookup must both use this form.
std::string EnemyAnimation::TemplateName(int index) {
    char name[8];
    std::snprintf(name, sizeof name, "E%03d", index);
    return name;
}

CanvasGroup& EnemyAnimation::Group() {
    if (auto* group = GetNode().GetComponent<CanvasGroup>()) return *group;
    return GetNode().AddComponent<CanvasGroup>();
}

Tween EnemyAnimation::Flash(double in, double hold) {
    // A flash still running would go on writing the same alpha as the new one.
    tween.Kill();
    // Without a sound or a view system the flash still plays, silently.
    if (Sound)
        if (ViewSystem* root = ViewSystem::Current())
            if (ISoundSeam* sound = root->Sound()) sound->PlaySound(Sound, 1);
    CanvasGroup& group = Group();
    group.alpha = 0;
    // The fade out starts `hold` after the start, whether or not the fade in is over by then.
    tween = Tweens::NewSequence()
                .Insert(0, ViewTweens::Fade(group, 1, in))
                .Insert(hold, ViewTweens::Fade(group, 0, 0.5))
                .SetTarget(group);
    return tween;
}

// Full at 0.2 s, held until 0.5 s, gone at 1.0 s.
Tween EnemyAnimation::Play() { return Flash(0.2, 0.5); }

// The fade out begins just as the fade in ends.
Tween EnemyAnimation::QuickPlay() { return Flash(0.1, 0.1); }
