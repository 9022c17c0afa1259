/*
 * Keeps one buff record in holoInfo_ and hands it to members while the spell is attached. On the
 * ally side the buff goes on in OnAttach and comes off in OnDetach. On other sides OnAttach only
 * subscribes to StageBegin, so enemies get the buff at each stage start. The record must exist
 * before either path runs, which is why OnAttach makes it first.
 */
#include "battle/spells/HoloSpell.h"

#include <memory>
#include <vector>

#include "battle/buffs/BuffInfo.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"
#include "model/core/Format.h"

namespace Zentro::Glimmark::Spells {

namespace {
// Starts again at 1 for every new current director. Battles run on the battle thread only.
int32_t NextSerial() {
    // The weak pointer does not keep a finished battle alive, and once that battle is gone it
    // locks to null, so a new director reusing the same address still restarts the count.
    static std::weak_ptr<Director> battle;
    static int32_t serial = 0;
    const Model::Ptr<Director> current = Director::Current();
    if (battle.lock() != current) {
        battle = current;
        serial = 0;
    }
    return ++serial;
}

// Every member of the side's team that is not dead, in team order.
std::vector<Member*> LivingOf(const Member& speller, Side side) {
    std::vector<Member*> living;
    if (Team* team = PositionHelper::GetTargetTeam(speller, side))
        for (const Model::Ptr<Member>& member : team->Members())
            if (!member->IsDead()) living.push_back(member.get());
    return living;
}
}  // namespace

// A spell named "Aura" with serial 2 gives "Aura#2".
std::string HoloSpell::GeneratedName(const std::string& spellName, int32_t serial) {
    return Model::Format("{0}#{1}", spellName, serial);
}

void HoloSpell::MakeHoloInfo() {
    holoInfo_ = SpellInfo()->BuffInfo();
    // A buff that comes with the spell record is used as it is; the name and rounds below are set
    // only on a generated one.
    if (holoInfo_) return;
    holoInfo_ = BuffInfo::CreateBuffInfo(BuffInfo::GENERIC_ID, Level(), SpellInfo()->AdditionalValues());
    // The serial keeps generated names apart when two spells of the same name are attached in one
    // battle. A number is used up only when the name is empty.
    if (holoInfo_->Name().empty()) holoInfo_->Name(GeneratedName(SpellInfo()->Name(), NextSerial()));
    holoInfo_->Rounds(BuffInfo::MAX_ROUND);
}

void HoloSpell::OnAttach() {
    MakeHoloInfo();
    if (SpellInfo()->TargetSide() == Side::Ally) {
        AttachHolo();
        return;
    }
    // Without a current director nothing is subscribed. The handler captures this, so the
    // subscription is held in stageBegin_ and must not outlive the spell.
    if (const Model::Ptr<Director> director = Director::Current())
        stageBegin_ = Director::StageEvent::Scoped(director->StageBegin,
                                                   [this](const Director& sender) { OnLevelBegin(sender); });
}

void HoloSpell::OnDetach() {
    if (SpellInfo()->TargetSide() == Side::Ally) {
        DetachHolo();
        return;
    }
    // The enemies keep what they already hold.
    stageBegin_.Reset();
}

void HoloSpell::OnLevelBegin(const Director& director) {
    (void)director;
    if (SpellInfo()->TargetSide() == Side::Enemy) AttachHolo();
}

void HoloSpell::AttachHolo() {
    switch (SpellInfo()->AttackRange()) {
        case AttackRange::Self: AttachBuff(holoInfo_, Speller(), 1); break;
        case AttackRange::All:
            for (Member* member : LivingOf(*Speller(), SpellInfo()->TargetSide())) AttachBuff(holoInfo_, member, 1);
            break;
        default: break;
    }
}

// The living are listed anew here, so members who have died since the buff was attached are
// skipped.
void HoloSpell::DetachHolo() {
    switch (SpellInfo()->AttackRange()) {
        case AttackRange::Self: DetachBuff(holoInfo_, Speller()); break;
        case AttackRange::All:
            for (Member* member : LivingOf(*Speller(), SpellInfo()->TargetSide())) DetachBuff(holoInfo_, member);
            break;
        default: break;
    }
}

}  // namespace Zentro::Glimmark::Spells
