#include "client/battle/effects/DefaultAttackEffect.h"

#include <algorithm>

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "client/battle/effects/AimEffect.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/units/BattleEnemy.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

// Waits as long as the longest of the tweens still has to run, or one frame when none runs (no
// picture), so no raise happens in the frame of the wait's caller. Their own length rather than a
// poll of their state: a poll sees a tween's end a frame or two late, and an attack's two waits
// per hit would add that up hit after hit.
WaitSeconds WaitForAll(const std::vector<Tween>& tweens) {
    double longest = 0;
    for (const Tween& t : tweens)
        if (t.IsActive()) longest = std::max(longest, t.Duration() - t.Elapsed());
    return WaitSeconds{longest > 0 ? longest : 1e-6};
}

// A copy of the attack's entries: a hit may change the list it came from.
std::vector<Model::Ptr<Target>> Entries(AttackAction& attack) {
    const Model::Ptr<Targets>& targets = attack.Targets();
    return targets ? targets->TargetList() : std::vector<Model::Ptr<Target>>{};
}

BattleUnit* EnemyUnit(const Model::Ptr<Target>& entry) {
    Battle* battle = Battle::Current();
    const Member* member = entry ? entry->Member() : nullptr;
    return battle && member ? battle->GetEnemy(member) : nullptr;
}

}  // namespace

DefaultAttackEffect::DefaultAttackEffect(Model::Ptr<AttackAnimationController> controller)
    : AttackEffect(controller), controller_(std::move(controller)) {}

void DefaultAttackEffect::ResetController(Model::Ptr<AttackAnimationController> controller) {
    controller_ = std::move(controller);
}

void DefaultAttackEffect::PlayToEnemy() { Start(Run(Self())); }

// Every raise goes to Controller(), the attack given last, read at the raise.
Routine DefaultAttackEffect::Run(Keep) {
    for (int32_t hit = 0;; ++hit) {
        const Model::Ptr<AttackAction>& attack = Attack();
        // No hits (or the targets gone between hits): complete, though never inside Play.
        if (!attack || hit >= attack->TotalHit() || Entries(*attack).empty()) {
            if (hit == 0) co_await NextFrame{};
            // Holds the controller while it raises: the scene hands this effect the next attack's
            // controller from the completion.
            RaiseCompleted();
            co_return;
        }
        {
            WaitSeconds moved = WaitForAll(Aim());
            co_await moved;
        }
        const std::vector<Model::Ptr<Target>> entries = Entries(*Attack());
        while (aimEffects.size() > entries.size()) {
            aimEffects.back()->Destroy();
            aimEffects.pop_back();
        }
        {
            const Model::Ptr<AttackAnimationController> held = Controller();
            for (const Model::Ptr<Target>& entry : entries)
                if (entry) RaiseHit(entry->Member(), hit);
        }
        std::vector<Tween> shakes;
        for (const Model::Ptr<AimEffect>& aim : aimEffects) {
            aim->Shake();
            shakes.push_back(aim->Tween());
        }
        WaitSeconds shaken = WaitForAll(shakes);
        co_await shaken;
    }
}

std::vector<Tween> DefaultAttackEffect::Aim() {
    const std::vector<Model::Ptr<Target>> entries = Entries(*Attack());
    const size_t n = entries.size();
    std::vector<Tween> tweens;
    if (aimEffects.empty()) {
        for (const Model::Ptr<Target>& entry : entries) {
            auto aim = std::make_shared<AimEffect>(EnemyUnit(entry));
            aim->Play();
            aimEffects.push_back(aim);
            tweens.push_back(aim->Tween());
        }
        return tweens;
    }
    while (aimEffects.size() < n) aimEffects.push_back(aimEffects.front()->Clone());
    for (size_t i = 0; i < aimEffects.size(); ++i) {
        AimEffect& aim = *aimEffects[i];
        if (i < n) {
            aim.Reaim(EnemyUnit(entries[i]));
        } else {
            // A marker beyond the targets lands on the first one aimed at its unit, to go there.
            BattleUnit* unit = EnemyUnit(entries[i % n]);
            const AimEffect* first = GetAim(unit);
            aim.Reaim(unit, first ? first->Offset() : AimEffect::RandomOffset());
        }
        tweens.push_back(aim.Tween());
    }
    return tweens;
}

void DefaultAttackEffect::Destroy() {
    for (const Model::Ptr<AimEffect>& aim : aimEffects) aim->Destroy();
    aimEffects.clear();
}

AimEffect* DefaultAttackEffect::GetAim(const BattleUnit* unit) const {
    for (const Model::Ptr<AimEffect>& aim : aimEffects)
        if (aim->Target() == unit) return aim.get();
    return nullptr;
}

}  // namespace Zentro::Glimmark::Effects
