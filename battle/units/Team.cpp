/*
 * Keeps a team's members and, in union mode, the pools they share. A team is union exactly while
 * it has an HP pool. The pool setters move the team's subscription along, so that a change in a
 * pool is passed on as the team's own event. Maximums are summed from the members' design numbers,
 * while current values are adjusted separately, so earlier damage stays.
 */
#include "battle/units/Team.h"

#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "model/account/ExpeditionBattleCard.h"
#include "model/account/UserCard.h"

namespace Zentro::Glimmark {

Team::~Team() = default;

// The old pool may still be held elsewhere, so it must stop reporting to this team before it is
// replaced.
void Team::HP(Model::Ptr<Glimmark::HP> v) {
    if (hp_) hp_->ValueChanged.Unsubscribe(hpSubscription_);
    hp_ = std::move(v);
    hpSubscription_ = hp_ ? hp_->ValueChanged.Subscribe([this](ValueEx&) { HPChanged.Raise(*this); }) : 0;
}

void Team::DEF(Model::Ptr<Glimmark::DEF> v) {
    if (def_) def_->ValueChanged.Unsubscribe(defSubscription_);
    def_ = std::move(v);
    defSubscription_ = def_ ? def_->ValueChanged.Subscribe([this](ValueEx&) { DEFChanged.Raise(*this); }) : 0;
}

void Team::Union(bool value) {
    if (!value) {
        HP(nullptr);
        DEF(nullptr);
        return;
    }
    RefreshHP();
    // RefreshHP sets the maximum, so the current points have to be filled up here.
    hp_->ResetFull();
    RefreshDEF();
    def_->ResetFull();
}

bool Team::IsAllDead() const {
    for (const auto& m : members_)
        if (!m->IsDead()) return false;
    return true;
}

std::vector<Model::Ptr<Member>> Team::GetSurvivalMembers() const {
    std::vector<Model::Ptr<Member>> living;
    for (const auto& m : members_)
        if (!m->IsDead()) living.push_back(m);
    return living;
}

void Team::RefreshHP() {
    // Creating the pool here also makes the team union.
    if (!hp_) HP(std::make_shared<Glimmark::HP>());
    float sum = 0;
    for (const auto& m : members_) sum += m->Monster()->HP();
    hp_->BaseValue(sum);
}

void Team::RefreshDEF() {
    if (!def_) DEF(std::make_shared<Glimmark::DEF>());
    float sum = 0;
    for (const auto& m : members_) sum += m->Monster()->DEF();
    def_->BaseValue(sum);
}

Model::Ptr<Member> Team::AddMember(const Model::Ptr<MonsterInfo>& monster) {
    if (!monster) return nullptr;
    auto member = std::make_shared<Member>(monster, this);
    members_.push_back(member);
    if (Union()) {
        // The maximum goes first, then the current value: with 900 of 1600 left, a newcomer with
        // 400 makes it 1300 of 2000.
        RefreshHP();
        RefreshDEF();
        // A newcomer adds its own points without refilling earlier damage.
        hp_->HPValue(hp_->HPValue() + monster->HP());
        def_->DEFValue(def_->DEFValue() + monster->DEF());
    }
    return member;
}

Model::Ptr<Member> Team::AddMember(const Model::Ptr<Model::UserCard>& card) {
    if (!card) return nullptr;
    auto monster = MonsterInfo::FromUserCard(*card);
    auto member = AddMember(monster);
    if (!member) return nullptr;
    if (auto carried = std::dynamic_pointer_cast<Model::ExpeditionBattleCard>(card)) {
        // Fractions of the hero's maximum (1 = full); they act on the shared pools.
        auto& hp = member->HP();
        // A hero with 1000 points and a fraction of 0.5 takes (1 - 0.5) * 1000 = 500 off.
        hp.HPValue(hp.HPValue() - (1 - carried->cardHp()) * monster->HP());
        auto& def = member->DEF();
        def.DEFValue(def.DEFValue() - (1 - carried->cardDef()) * monster->DEF());
        member->Energy().Gain(carried->skillEngrgy());
    }
    return member;
}

}  // namespace Zentro::Glimmark
