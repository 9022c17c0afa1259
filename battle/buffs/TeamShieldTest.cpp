#include "battle/buffs/TeamShieldBuff.h"

#include <gtest/gtest.h>

#include "battle/buffs/BuffTesting.h"
#include "battle/buffs/LightEchoBuff.h"
#include "battle/buffs/PietyWardBuff.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Testing::BuffBattle;

// The shield's pool and the companion's source, whichever of the two kinds the buff is.
float Pool(const Ptr<Buff>& shield) { return std::dynamic_pointer_cast<Buffs::TeamShieldBuff>(shield)->Abosorb(); }
Ptr<Buff> SourceOf(const Ptr<Buff>& holo) {
    auto companion = std::dynamic_pointer_cast<Buffs::TeamShieldHoloBuff>(holo);
    return companion ? companion->Source() : nullptr;
}

// The caster and three teammates, one of them dead, against one enemy.
class Shields : public ::testing::Test, public BuffBattle {
protected:
    void SetUp() override { fallen.Die(); }

    Member& caster = battle.Ally(Unit("caster"));
    Member& mate = battle.Ally(Unit("mate"));
    Member& other = battle.Ally(Unit("other"));
    Member& fallen = battle.Ally(Unit("fallen"));
    Member& enemy = battle.Enemy(Unit("enemy"));
};

TEST_F(Shields, CompanionsOnEveryTeammateLeaveWithTheShield) {
    for (const char* name : {"LightEcho", "PietyWard"}) {
        SCOPED_TRACE(name);
        const std::string holoName = std::string(name) + "Holo";
        auto record = Record(name, {{"Buff_Value", 300}});
        record->Icon("12");
        Ptr<Buff> shield = Attach(record, caster, caster);
        ASSERT_NE(shield, nullptr);
        EXPECT_FLOAT_EQ(Pool(shield), 300);

        for (Member* m : {&mate, &other, &fallen}) {
            Ptr<Buff> holo = m->GetBuff(holoName);
            ASSERT_NE(holo, nullptr) << m->ToString();
            EXPECT_EQ(SourceOf(holo), shield);
            EXPECT_EQ(holo->Speller(), &caster);
            const BuffInfo& info = *holo->BuffInfo();
            EXPECT_EQ(info.Id(), BuffInfo::GENERIC_ID);
            EXPECT_EQ(info.Rounds(), BuffInfo::MAX_ROUND);
            EXPECT_EQ(info.Icon(), "12");
            EXPECT_EQ(info.Overlay(), BuffOverlay::None);
            EXPECT_FALSE(info.CanTrigger());
            EXPECT_EQ(info.AdditionalValues().Count(), 0u);
        }
        EXPECT_EQ(caster.GetBuff(holoName), nullptr);
        EXPECT_EQ(enemy.GetBuff(holoName), nullptr);

        caster.ClearBuff(record);
        for (Member* m : {&mate, &other, &fallen}) EXPECT_EQ(m->GetBuff(holoName), nullptr) << m->ToString();
    }
}

TEST_F(Shields, APoolTakesWhatItCanOfABlow) {
    struct Case {
        const char* name;
        float pool;                  // before the blow of 200 physical and 200 magic
        float physical, magic;       // absorbed
        float left, healing, total;  // pool left, healing added, the blow's total after
        bool cleared;
    };
    const Case cases[] = {
        {"LightEcho", 300, 200, 100, 0, 300, -200, true},     {"LightEcho", 150, 150, 0, 0, 150, 100, true},
        {"LightEcho", 1000, 200, 200, 600, 400, -400, false}, {"PietyWard", 300, 200, 0, 100, 0, 200, false},
        {"PietyWard", 150, 150, 0, 0, 0, 250, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.pool);
        auto record = Record(c.name, {{"Buff_Value", c.pool}});
        Ptr<Buff> shield = Attach(record, caster, caster);
        auto blow = Blow(200, 200);
        caster.TakeDamage(blow);
        EXPECT_FLOAT_EQ(blow->PhysicsDamage().Abosorb(), c.physical);
        EXPECT_FLOAT_EQ(blow->MagicDamage().Abosorb(), c.magic);
        EXPECT_FLOAT_EQ(Pool(shield), c.left);
        EXPECT_FLOAT_EQ(blow->HPHealing().Gain(), c.healing);
        EXPECT_FLOAT_EQ(blow->TotalDamage(), c.total);
        EXPECT_EQ(shield->IsCleared(), c.cleared);
        EXPECT_EQ(caster.GetBuff(record) != nullptr, !c.cleared);
        EXPECT_EQ(mate.GetBuff(std::string(c.name) + "Holo") != nullptr, !c.cleared);
        caster.ClearBuff(record);
        caster.HP().ResetFull();
        caster.DEF().ResetFull();
    }
}

TEST_F(Shields, ATeammatesBlowDrawsOnTheCastersPool) {
    struct Case {
        const char* name;
        float total;  // of a 50 physical blow, with 80 in the pool
    };
    for (const Case& c : {Case{"LightEcho", -50}, Case{"PietyWard", 0}}) {
        SCOPED_TRACE(c.name);
        auto record = Record(c.name, {{"Buff_Value", 80}});
        Ptr<Buff> shield = Attach(record, caster, caster);
        auto blow = Blow(50);
        mate.TakeDamage(blow);
        EXPECT_FLOAT_EQ(Pool(shield), 30);
        EXPECT_FLOAT_EQ(blow->PhysicsDamage().Abosorb(), 50);
        EXPECT_FLOAT_EQ(blow->TotalDamage(), c.total);
        caster.ClearBuff(record);
    }
}

TEST_F(Shields, AShieldAndACompanionOnOneMemberBothTakeFromOneBlow) {
    // The caster's pool of 30 is drawn first (its companion came first), then the mate's own.
    auto casters = Record("LightEcho", {{"Buff_Value", 30}});
    Ptr<Buff> first = Attach(casters, caster, caster);
    Ptr<Buff> own = Attach(Record("LightEcho", {{"Buff_Value", 100}}), mate, mate);
    ASSERT_NE(mate.GetBuff("LightEchoHolo"), nullptr);
    auto blow = Blow(80);
    mate.TakeDamage(blow);
    EXPECT_FLOAT_EQ(blow->PhysicsDamage().Abosorb(), 80);
    EXPECT_FLOAT_EQ(blow->HPHealing().Gain(), 80);
    EXPECT_TRUE(first->IsCleared());
    EXPECT_EQ(caster.GetBuff(casters), nullptr);
    EXPECT_FLOAT_EQ(Pool(own), 50);
}

TEST_F(Shields, ACompanionWhoseCasterHoldsNoShieldTakesNothing) {
    // Cast on a teammate: the caster holds no shield, so the companions have no source.
    auto record = Record("LightEcho", {{"Buff_Value", 100}});
    Attach(record, mate, caster);
    Ptr<Buff> holo = other.GetBuff("LightEchoHolo");
    ASSERT_NE(holo, nullptr);
    EXPECT_EQ(SourceOf(holo), nullptr);
    auto blow = Blow(50);
    other.TakeDamage(blow);
    EXPECT_FLOAT_EQ(blow->PhysicsDamage().Abosorb(), 0);
    // The companions leave with the shield all the same.
    mate.ClearBuff(record);
    EXPECT_EQ(other.GetBuff("LightEchoHolo"), nullptr);
}

// The companion draws only on a shield of its own kind: a buff of the looked-up name but of the
// other shield class is no source, and its pool takes nothing of a teammate's blow.
TEST_F(Shields, ACompanionTakesOnlyAShieldOfItsOwnKindAsItsSource) {
    struct Case {
        const char* kind;       // the class of the shield that makes the companions, and their source's name
        const char* otherKind;  // the class of the caster's buff that carries that name
        const char* holoName;
    };
    for (const Case& c : {Case{"LightEcho", "PietyWard", "LightEchoHolo"},
                          Case{"PietyWard", "LightEcho", "PietyWardHolo"}}) {
        SCOPED_TRACE(c.kind);
        auto impostor = Record(c.otherKind, {{"Buff_Value", 500}}, c.kind);
        Ptr<Buff> impostorShield = Attach(impostor, caster, caster);
        auto shield = Record(c.kind, {{"Buff_Value", 100}}, "Radiance");
        Attach(shield, caster, caster);
        const Ptr<Buff> holo = mate.GetBuff(c.holoName);
        ASSERT_NE(holo, nullptr);
        EXPECT_EQ(SourceOf(holo), nullptr);
        auto blow = Blow(50);
        mate.TakeDamage(blow);
        EXPECT_FLOAT_EQ(blow->PhysicsDamage().Abosorb(), 0);
        EXPECT_FLOAT_EQ(Pool(impostorShield), 500);
        caster.ClearBuff(shield);
        caster.ClearBuff(impostor);
        mate.HP().ResetFull();
        mate.DEF().ResetFull();
    }
}

TEST_F(Shields, ARefreshAddsToThePool) {
    for (const char* name : {"LightEcho", "PietyWard"}) {
        SCOPED_TRACE(name);
        auto record = Record(name, {{"Buff_Value", 100}});
        Ptr<Buff> shield = Attach(record, caster, caster);
        Attach(Record(name, {{"Buff_Value", 50}}), caster, caster);
        EXPECT_FLOAT_EQ(Pool(shield), 150);
        // Merge stacks on the held record first: 150 + (50 + 20).
        auto merge = Record(name, {{"Buff_Value", 20}});
        merge->Overlay(BuffOverlay::Merge);
        Attach(merge, caster, caster);
        EXPECT_FLOAT_EQ(Pool(shield), 220);
        caster.ClearBuff(record);
    }
}

TEST_F(Shields, AnEmptyPoolTakesNothingAndGoesWithTheNextBlowItCouldTake) {
    struct Case {
        const char* name;
        float pool;
        float physical, magic;  // the blow
        bool cleared;
    };
    const Case cases[] = {
        {"LightEcho", 0, 50, 0, true},  {"LightEcho", -40, 0, 50, true},
        {"LightEcho", 0, 0, 0, false},  // no positive total
        {"PietyWard", 0, 50, 0, true},  {"PietyWard", -40, 50, 0, true},
        {"PietyWard", 0, 0, 50, false},  // no physical part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.pool << " " << c.physical);
        auto record = Record(c.name, {{"Buff_Value", c.pool}});
        Ptr<Buff> shield = Attach(record, caster, caster);
        auto blow = Blow(c.physical, c.magic);
        caster.TakeDamage(blow);
        // A pool below 0 never adds to a blow.
        EXPECT_FLOAT_EQ(blow->PhysicsDamage().Abosorb(), 0);
        EXPECT_FLOAT_EQ(blow->MagicDamage().Abosorb(), 0);
        EXPECT_FLOAT_EQ(blow->TotalDamage(), c.physical + c.magic);
        EXPECT_EQ(shield->IsCleared(), c.cleared);
        caster.ClearBuff(record);
        caster.HP().ResetFull();
        caster.DEF().ResetFull();
    }
}

TEST_F(Shields, TheCastersDeathTakesTheCompanionsAway) {
    auto record = Record("PietyWard", {{"Buff_Value", 100}});
    Attach(record, caster, caster);
    ASSERT_NE(mate.GetBuff("PietyWardHolo"), nullptr);
    caster.Die();
    EXPECT_EQ(mate.GetBuff("PietyWardHolo"), nullptr);
    EXPECT_EQ(other.GetBuff("PietyWardHolo"), nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark
