/*
 * Pins down the contracts that views, the wire format and the regeneration timers rely on for the
 * account records. The tests reach the records by two routes: through reflection, where property
 * names and their order are compared with fixed lists, and through real objects that are filled by
 * setters or from JSON text and then read back. The later tests cover the arithmetic: merging a
 * delta into a held record, deciding whether the clocks restart, and counting regenerated points.
 * Each test builds its own objects, so none depends on the order of execution.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/account/GameUser.h"
#include "model/account/UserData.h"
#include "model/account/UserDetail.h"
#include "model/account/UserTimer.h"
#include "model/core/DeepCopyHelper.h"
#include "model/core/LitConverter.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {
namespace {

// Collects the names a class declares itself, relying on properties() listing them ahead of the
// inherited ones. The walk ends at the first name the base can also find, so a class that
// redeclared a base property would yield a shortened list and fail the comparison.
std::vector<std::string> OwnNames(const ClassInfo& cls) {
    std::vector<std::string> names;
    for (const PropertyInfo& p : cls.properties()) {
        if (cls.base() && cls.base()->Find(p.name)) break;  // the base's properties follow
        EXPECT_TRUE(p.IsBag()) << p.name;                   // every one raises change events
        names.emplace_back(p.name);
    }
    return names;
}

using Names = std::vector<std::string>;

// Views bind to these names and the wire uses them as keys, in this order.
TEST(ProfileRecordsTest, PropertyNamesAndOrder) {
    EXPECT_EQ(OwnNames(UserData::StaticClass()),
              (Names{"accountId", "serverId", "nickName", "gameHeader", "headerEdge", "userLevel", "coin", "crystal",
                     "payCrystal", "vip", "lastTime", "userGroup", "did", "channel"}));
    EXPECT_EQ(OwnNames(UserDetail::StaticClass()),
              (Names{"userExp", "energy", "maxEnergy", "energyTime", "skillPt", "maxSkillPt", "skillPtTime",
                     "maxNormalId", "maxNightId", "isShared", "isGnomeShop", "isVacantShop", "honor", "expedition",
                     "bread", "maxBread", "breadTime", "vacant"}));
    // energy, skillPt and bread appear here as well as in UserDetail. If UserTimer inherited them,
    // OwnNames would stop at the first one and return an empty list.
    EXPECT_EQ(OwnNames(UserTimer::StaticClass()),
              (Names{"energy", "maxEnergy", "energyTime", "skillPt", "maxSkillPt", "skillPtTime", "bread", "maxBread",
                     "breadTime", "resetEnergy", "resetSkill", "resetBread", "maxNormalId", "maxNightId"}));
    EXPECT_EQ(
        OwnNames(GameUser::StaticClass()),
        (Names{"userName", "phone", "pwd", "deviceId", "uuid", "accTypeName", "accType", "lastTime", "osType", "state",
               "isBind", "gcid", "checkCode", "did", "autoLogin", "fastLogin", "isVip", "pushToken", "pushChannel"}));
    // The names above hold only what UserDetail adds, so its link to UserData is checked
    // separately; nickName and coin reach it through that link.
    EXPECT_TRUE(UserDetail::StaticClass().IsA(UserData::StaticClass()));
    EXPECT_TRUE(UserDetail::StaticClass().IsA(ModelBase::StaticClass()));
}

TEST(ProfileRecordsTest, DetailReadsFromTheWireWithItsKinds) {
    // The numbers probe the value kinds: 5000000000 does not fit in 32 bits, energyTime is a
    // millisecond count that needs 64, and -1 must survive as a negative time.
    auto d = LitConverter::ToObject<Ptr<UserDetail>>(
        R"({"nickName":"Ann","coin":5000000000,"crystal":12,"energy":30,"maxEnergy":60,)"
        R"("energyTime":1700000000000,"breadTime":-1,"isGnomeShop":1,"vacant":4,"tid":9})");
    // Stops the test here on a null result, since the lines below dereference d.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nickName(), "Ann");
    EXPECT_EQ(d->coin(), 5000000000LL);
    EXPECT_EQ(d->crystal(), 12);
    EXPECT_EQ(d->energy(), 30);
    EXPECT_EQ(d->maxEnergy(), 60);
    EXPECT_EQ(d->energyTime(), 1700000000000LL);
    EXPECT_EQ(d->breadTime(), -1);
    EXPECT_EQ(d->isGnomeShop(), 1);
    EXPECT_EQ(d->vacant(), 4);
    EXPECT_EQ(d->tid(), 9);
    // Missing values read empty.
    EXPECT_EQ(d->channel(), "");
    // The typed getter turns an absent value into an empty string; this raw read shows that
    // nothing is stored at all.
    EXPECT_TRUE(d->Intenal_GP("channel", ValueKind::Text).IsNull());
    EXPECT_EQ(d->skillPt(), 0);
    EXPECT_EQ(d->skillPtTime(), 0);
}

TEST(ProfileRecordsTest, ViewsSeeChangesByName) {
    UserDetail d;
    std::vector<std::string> seen;
    // The handler records names in the order the setters run, whether the property belongs to
    // UserDetail or to its base.
    d.PropertyChanged().Subscribe(
        [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { seen.emplace_back(e.PropertyName()); });
    d.coin(10);
    d.coin(10);  // unchanged: no event
    d.crystal(3);
    d.bread(2);
    d.nickName("A");
    EXPECT_EQ(seen, (Names{"coin", "crystal", "bread", "nickName"}));
}

TEST(ProfileRecordsTest, DeltaWithoutNicknameKeepsTheHeldOne) {
    UserDetail held;
    held.nickName("Ann");
    held.coin(100);
    auto delta = LitConverter::ToObject<Ptr<UserDetail>>(R"({"coin":50})");
    // Numbers in the delta are added to the held ones, 100 + 50 = 150, while the absent nickName
    // must not overwrite "Ann" with an empty text.
    DeepCopyHelper::UpdateObject(&held, delta.get(), 1);
    EXPECT_EQ(held.nickName(), "Ann");
    EXPECT_EQ(held.coin(), 150);
}

TEST(ProfileRecordsTest, CheckResetTime) {
    struct Case {
        int64_t energyTime, skillPtTime, breadTime;
        bool expected;
    };
    // One time above zero is enough, while 0 and -1 both count as not running. The last row rules
    // out summing the times: -5 + 0 + 3 is negative, yet the answer is true.
    for (const Case& c : std::vector<Case>{{0, 0, 0, false},
                                           {0, 0, 1, true},
                                           {0, 5, 0, true},
                                           {7, 0, 0, true},
                                           {-1, -1, -1, false},
                                           {-5, 0, 3, true}}) {
        UserTimer t;
        t.energyTime(c.energyTime);
        t.skillPtTime(c.skillPtTime);
        t.breadTime(c.breadTime);
        EXPECT_EQ(t.checkResetTime(), c.expected) << c.energyTime << " " << c.skillPtTime << " " << c.breadTime;
    }
    // Reset flags alone do not restart the clocks.
    UserTimer flags;
    flags.resetEnergy(1);
    flags.resetSkill(1);
    flags.resetBread(1);
    flags.energy(20);
    EXPECT_FALSE(flags.checkResetTime());
}

TEST(ProfileRecordsTest, RegenPoints) {
    constexpr int64_t kStart = 1700000000000;
    // One minute in milliseconds: start and now are in milliseconds, period is in minutes.
    constexpr int64_t kMin = 60000;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int32_t count, limit;
        int64_t start, now;
        int32_t period, expected;
    };
    // With a period of 6, 59 minutes hold 9 whole periods, so 10 becomes 19; 6000 minutes hold
    // 1000, which the limit cuts to 60. In the last row 71582 periods have passed but only one
    // point is missing, so adding before capping would overflow 32 bits.
    for (const Case& c : std::vector<Case>{
             {10, 60, kStart, kStart + 6 * kMin - 1, 6, 10},  // less than one period
             {10, 60, kStart, kStart + 6 * kMin, 6, 11},      // one full period
             {10, 60, kStart, kStart + 59 * kMin, 6, 19},     // whole periods only
             {10, 60, kStart, kStart + 6000 * kMin, 6, 60},   // capped at the limit
             {70, 60, kStart, kStart + 600 * kMin, 6, 70},    // above the limit: never goes down
             {10, 0, kStart, kStart + 600 * kMin, 6, 10},     // no limit: stopped
             {10, -5, kStart, kStart + 600 * kMin, 6, 10},
             {10, 60, kStart, kStart + 600 * kMin, 0, 10},  // constants not loaded: stopped
             {10, 60, kStart, kStart + 600 * kMin, -3, 10},
             {10, 60, kStart, kStart - 600 * kMin, 6, 10},  // clock behind the start
             {0, std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::min(), kMax, 1,
              std::numeric_limits<int32_t>::max()},  // far-apart times do not overflow
             {std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max(), 0, kMax,
              std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
         }) {
        EXPECT_EQ(UserDetail::RegenPoints(c.count, c.limit, c.start, c.now, c.period), c.expected)
            << c.count << "/" << c.limit << " after " << (c.now - c.start) << " ms, period " << c.period;
    }
}

TEST(ProfileRecordsTest, GameUserBodies) {
    // Values that were never set are left out of the body, so a fresh user writes an empty object.
    // That is also why accType reads 0 for byName below but does not appear in its JSON.
    EXPECT_EQ(LitConverter::ToSimplifyJson(std::make_shared<GameUser>(), true, false), "{}");
    auto byName = std::make_shared<GameUser>("ann", "d41d8cd9");
    EXPECT_EQ(byName->userName(), "ann");
    EXPECT_EQ(byName->pwd(), "d41d8cd9");
    EXPECT_EQ(byName->accType(), 0);
    EXPECT_EQ(LitConverter::ToSimplifyJson(byName, true, false), R"({"userName":"ann","pwd":"d41d8cd9"})");
    // An integer second argument selects the constructor that fills uuid and accType, where a text
    // one fills userName and pwd.
    auto byId = std::make_shared<GameUser>("ext-42", static_cast<int32_t>(AccountType::actWechat));
    EXPECT_EQ(byId->uuid(), "ext-42");
    EXPECT_EQ(byId->accType(), 3);
    EXPECT_EQ(byId->userName(), "");
    EXPECT_EQ(LitConverter::ToSimplifyJson(byId, true, false), R"({"uuid":"ext-42","accType":3})");
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
