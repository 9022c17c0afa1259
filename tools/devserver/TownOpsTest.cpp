// The town-hall operations of the loopback game server on a clock of the test's own.
#include <gtest/gtest.h>

#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/core/LitConverter.h"
#include "model/data/Enumerations.h"
#include "model/session/TownResult.h"
#include "tools/devserver/OpsTesting.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

constexpr int64_t kStart = 1700000000000;
constexpr int64_t kMinute = 60000;

class TownOpsTest : public Testing::OpsTest {
protected:
    template <class Reply>
    static Ptr<Reply> Read(const std::string& text) {
        return LitConverter::ToSimplifyObject<Ptr<Reply>>(text, true);
    }
    Ptr<RespCommonObject<Ptr<UserTown>>> Start(int32_t townId, const std::string& cards) {
        return Read<RespCommonObject<Ptr<UserTown>>>(
            Run("Town/start_town_task", R"({"townId":)" + std::to_string(townId) + R"(,"cards":")" + cards + R"("})"));
    }
    Ptr<List<Ptr<UserTown>>> Tasks() {
        return Read<RespCommonList<Ptr<UserTown>>>(Run("Town/get_town_task_list"))->list();
    }
};

TEST_F(TownOpsTest, AStartIsRefusedForEachUnmetCondition) {
    struct Case {
        const char* name;
        int32_t townId;
        const char* cards;
        int32_t state;
    };
    const Case cases[] = {
        {"no such task", 7, "1", RespBase::ParamError},
        {"no heroes", 2, "", RespBase::ParamError},
        {"not the player's hero", 2, "5", RespBase::ParamError},
        {"more heroes than seats", 2, "1,1,1", RespBase::ParamError},
        {"one hero twice", 2, "1,1", RespBase::ParamError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Start(c.townId, c.cards)->state(), c.state);
    }
    EXPECT_THROW(Start(2, "1,x"), BadRequest);
    User().bread(4);
    EXPECT_EQ(Start(2, "1")->state(), static_cast<int32_t>(ErrorPathType::eptShortBread));
    EXPECT_EQ(User().bread(), 4);
    EXPECT_TRUE(Tasks()->empty());
}

TEST_F(TownOpsTest, ATaskRunsItsTimeAndIsCollectedOnceWithItsRewards) {
    auto started = Start(2, "1");
    ASSERT_EQ(started->state(), 1);
    EXPECT_EQ(started->obj()->taskState(), static_cast<int32_t>(TaskState::tsUnCompleted));
    EXPECT_EQ(started->obj()->beginTime(), kStart);
    EXPECT_EQ(started->modData()->UserInfo()->bread(), -5);
    EXPECT_EQ(User().bread(), 5);
    // One task at VIP 0; at VIP 1 two, but not the same one and not with a busy hero.
    EXPECT_EQ(Start(1, "1")->state(), 405);
    User().vip(1);
    EXPECT_EQ(Start(2, "1")->state(), RespBase::ParamError);
    EXPECT_EQ(Start(1, "1")->state(), RespBase::ParamError);

    const std::string collect = R"({"tid":)" + std::to_string(started->obj()->tid()) + "}";
    now += 30 * kMinute - 1;
    EXPECT_EQ(Read<RespBase>(Run("Town/got_town_item", collect))->state(), RespBase::ParamError);
    EXPECT_EQ(Tasks()->at(0)->taskState(), static_cast<int32_t>(TaskState::tsUnCompleted));
    now += 1;
    EXPECT_EQ(Tasks()->at(0)->taskState(), static_cast<int32_t>(TaskState::tsCompleted));

    auto got = Read<RespCommonObject<Ptr<TownResult>>>(Run("Town/got_town_item", collect));
    ASSERT_EQ(got->state(), 1);
    EXPECT_EQ(got->obj()->gotExp(), 10);
    EXPECT_TRUE(got->obj()->userTown()->isSuccess());
    ASSERT_EQ(got->obj()->battleCards()->size(), 1u);
    EXPECT_EQ(got->obj()->battleCards()->at(0)->gotExp(), 10);
    ASSERT_EQ(got->obj()->userItems()->size(), 1u);
    EXPECT_EQ(got->obj()->userItems()->at(0)->itemId(), 12001);
    EXPECT_EQ((*player.acc->UserItems())[0]->itemCount(), 5);
    EXPECT_EQ(User().userExp(), 10);
    EXPECT_TRUE(Tasks()->empty());
    EXPECT_THROW(Run("Town/got_town_item", collect), BadRequest);
}

TEST_F(TownOpsTest, ACancelledTaskFreesItsHeroes) {
    auto started = Start(2, "1");
    ASSERT_EQ(started->state(), 1);
    const std::string named = R"({"tid":)" + std::to_string(started->obj()->tid()) + "}";
    EXPECT_EQ(Read<RespBase>(Run("Town/cancel_town_task", named))->state(), 1);
    EXPECT_TRUE(Tasks()->empty());
    EXPECT_THROW(Run("Town/cancel_town_task", named), BadRequest);
    EXPECT_EQ(Start(2, "1")->state(), 1);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
