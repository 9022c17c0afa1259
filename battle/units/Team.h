#pragma once
// One side of a battle: its members in order and, for a union team, the hit-point and defence
// pools all of them share. Dead members stay in the list.
#include <vector>

#include "battle/units/DEF.h"
#include "battle/units/HP.h"
#include "battle/units/Side.h"
#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

namespace Model {
class UserCard;
}

class Member;
class MonsterInfo;

class Team {
public:
    using ChangedEvent = Model::Event<const Team&>;

    explicit Team(Glimmark::Side side) : side_(side) {}
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;
    ~Team();

    // Raised whenever the shared pool's value changes.
    ChangedEvent HPChanged;
    ChangedEvent DEFChanged;

    const std::vector<Model::Ptr<Member>>& Members() const { return members_; }
    Glimmark::Side Side() const { return side_; }
    void Side(Glimmark::Side v) { side_ = v; }
    // The shared pools; null unless union.
    const Model::Ptr<Glimmark::HP>& HP() const { return hp_; }
    void HP(Model::Ptr<Glimmark::HP> v);
    const Model::Ptr<Glimmark::DEF>& DEF() const { return def_; }
    void DEF(Model::Ptr<Glimmark::DEF> v);

    bool Union() const { return hp_ != nullptr; }
    // True builds full pools from the members; false drops both, and members use their own again.
    void Union(bool value);
    // Every member dead; true for an empty team.
    bool IsAllDead() const;
    // A new list of the living members, in team order.
    std::vector<Model::Ptr<Member>> GetSurvivalMembers() const;

    Model::Ptr<Member> AddMember(const Model::Ptr<MonsterInfo>& monster);
    // The hero's unit; an expedition card carries its lost points and energy into the battle. Null,
    // and nobody joins, when the hero's design rows are missing.
    Model::Ptr<Member> AddMember(const Model::Ptr<Model::UserCard>& card);

    // The pool's maximum from the members' design numbers; creates the pool when there is none.
    void RefreshHP();
    void RefreshDEF();

private:
    std::vector<Model::Ptr<Member>> members_;
    Glimmark::Side side_;
    Model::Ptr<Glimmark::HP> hp_;
    Model::Ptr<Glimmark::DEF> def_;
    Model::SubscriptionId hpSubscription_ = 0;
    Model::SubscriptionId defSubscription_ = 0;
};

}  // namespace Zentro::Glimmark
