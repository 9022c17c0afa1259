#pragma once
// The base of every battle effect: something the scene plays once for one of the core's
// completion handles. An effect is held by the routines (or the queued action) that play it and
// goes when they end: each routine of an effect takes a Keep of it as its first parameter.
#include <memory>

#include <string>

#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

class BattleUnit;
class TweenAnimation;

namespace Zentro::Glimmark {
class Member;
}

namespace Zentro::Glimmark::Effects {

class Effect : public std::enable_shared_from_this<Effect> {
public:
    Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    virtual ~Effect() = default;

    // Called once by the scene right after the factory made the effect; never raises a hit or a
    // completion before it returns.
    virtual void Play() = 0;

    // The member's unit view on the current battle; null when there is none (a unit gone
    // mid-effect is skipped, never an error).
    static BattleUnit* GetUnit(const Member* member);
    // Shakes the effect layer's enemy field; 0 or less means 0.4 s.
    static void DoShakeEnemyField(float duration);

protected:
    using Keep = std::shared_ptr<Effect>;
    Keep Self() { return shared_from_this(); }
    // Starts a routine on the current battle; an empty handle (the routine dropped) when no
    // battle runs.
    static Platform::RoutineHandle Start(Platform::Routine routine);
    // Waits for the tween to end, or one frame when there is none (a missing template), so no
    // raise ever happens in the frame of the wait's caller. Name the result before awaiting it:
    // g++ 12 frees a temporary awaiter that holds a capturing lambda twice.
    static Platform::WaitUntil WaitFor(Platform::Tween tween);
    // The template's pooled instance parented to the effect layer (keeping its world place);
    // null when the template or the layer is missing.
    static TweenAnimation* TakeOnLayer(const std::string& key);
    // The template's pooled instance beside the unit (same parent, the unit's local place plus
    // `offset`, scale 1); null when the template or the unit is missing.
    static TweenAnimation* TakeBeside(const std::string& key, BattleUnit* unit, float offsetX = 0, float offsetY = 0);
    // The template's pooled instance on the effect layer at the unit's world place, scale 1; null
    // when the template, the layer or the unit is missing.
    static TweenAnimation* TakeAtUnit(const std::string& key, BattleUnit* unit);
    // The template's pooled instance on the effect layer at local (x, y, 0), scale 1; null when the
    // template or the layer is missing.
    static TweenAnimation* TakeAt(const std::string& key, float x, float y);
};

}  // namespace Zentro::Glimmark::Effects
