/*
 * Builds the companion record and runs one attach or detach action per teammate through the
 * current director. Both directions share one template, so they skip the caster in the same way;
 * without a director, a record or a team nothing runs.
 */
#include "battle/buffs/TeamShield.h"

#include <type_traits>
#include <vector>

#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/director/Director.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark::Buffs {

namespace {

template <class Action>
void OnTeammates(Member& caster, const Model::Ptr<BuffInfo>& holo) {
    auto director = Director::Current();
    if (!director || !holo || !caster.Team()) return;
    // A copy: the actions run at once and must not see the list change under them.
    const std::vector<Model::Ptr<Member>> members = caster.Team()->Members();
    for (const Model::Ptr<Member>& member : members) {
        if (!member || member.get() == &caster) continue;
        auto action = std::make_shared<Action>();
        action->Actor(&caster);
        action->Buff(holo);
        action->Target(member.get());
        // Only the attach action takes an overlay count. The branch is discarded at compile time
        // for the detach action, which therefore needs no such setter.
        if constexpr (std::is_same_v<Action, AttachBuffAction>) action->Overlay(1);
        director->Execute(action);
    }
}

}  // namespace

Model::Ptr<BuffInfo> TeamShield::CreateHoloInfo(std::string name, std::string icon) {
    auto info = std::make_shared<BuffInfo>(BuffInfo::GENERIC_ID);
    info->Name(std::move(name));
    info->Icon(std::move(icon));
    // The companion should last as long as its shield, which takes it off explicitly.
    info->Rounds(BuffInfo::MAX_ROUND);
    return info;
}

void TeamShield::AttachHolos(Member& caster, const Model::Ptr<BuffInfo>& holo) {
    OnTeammates<AttachBuffAction>(caster, holo);
}

void TeamShield::DetachHolos(Member& caster, const Model::Ptr<BuffInfo>& holo) {
    OnTeammates<DetachBuffAction>(caster, holo);
}

}  // namespace Zentro::Glimmark::Buffs
