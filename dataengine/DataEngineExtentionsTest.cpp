/*
 * Checks the lookups and game rules of DataEngineExtentions against fixture tables loaded into the
 * process-wide data manager. SetUp loads a newly parsed account and builds the design data, and
 * TearDown empties both and restores the service registrations. A test that needs other design
 * rows edits its own collection and must call Build() before the lookups can see them, while
 * account changes through Player() or Hold() act at once. Results are mostly compared as tids,
 * with -1 standing for no record. Null and an empty list are told apart where the difference
 * matters to callers.
 */
#include "dataengine/DataEngineExtentions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dataengine/DataManage.h"
#include "dataengine/GenericItemInfo.h"
#include "dataengine/ParamHelper.h"
#include "model/account/ProviderManage.h"
#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/game/GameDataTesting.h"

// The fixture rows named here are described in testdata/README.md.
namespace Zentro::Glimmark::DataEngine {
namespace {

using X = DataEngineExtentions;
using Model::Ptr;
using Model::Testing::Ids;
using Model::Testing::Rows;
using Model::Testing::Tids;

// Adds the rows behind those already in the table, in the order of the text. Some tests depend on
// that order, such as the grouping of stories by first appearance.
template <class Row>
void Append(const Ptr<Model::List<Ptr<Row>>>& table, std::string_view json) {
    const auto rows = Rows<Row>(json);
    table->insert(table->end(), rows->begin(), rows->end());
}

// Parsed anew on every call, so what one test changes in its account does not come back in the
// next.
Ptr<Model::AccData> FixtureAccount() {
    std::ifstream in(std::string(GLIM_TESTDATA) + "/account/account.json");
    std::stringstream text;
    text << in.rdbuf();
    return Model::LitConverter::ToSimplifyObject<Ptr<Model::AccData>>(text.str(), true);
}

// Turns a missing record into -1, so a failed lookup shows up as a wrong number instead of a null
// dereference.
template <class T>
int32_t TidOf(const Ptr<T>& record) {
    return record ? record->tid() : -1;
}

// The lookups read the process-wide data manager, so each test loads the fixture into it; the
// service registrations it makes on first use are put back afterwards.
class Extentions : public ::testing::Test {
protected:
    void SetUp() override {
        auto* pm = Model::ProviderManage::SharedInstance();
        // Read before the first dm() call in this function; afterwards the manager may already
        // have put its own registrations in these places.
        savedData_ = pm->DataManage();
        savedFinder_ = pm->ErrorPathFinder();
        savedUserId_ = ParamHelper::UserIdSource;
        // The temporary pointer that owns the parsed account lives until this call ends, so the
        // raw pointer is valid just that long.
        dm().AccInfo()->UpdateAccInfo(FixtureAccount().get());
        Build();
    }
    void TearDown() override {
        // Building from an empty collection leaves the lookups without design data, so the next
        // test can't pass on rows left over from this one.
        dm().GameInfo()->RegenGameData(Model::GameCollection());
        dm().AccInfo()->ClearData();
        auto* pm = Model::ProviderManage::SharedInstance();
        pm->DataManage(savedData_);
        pm->ErrorPathFinder(savedFinder_);
        ParamHelper::UserIdSource = savedUserId_;
    }

    static DataManage& dm() { return DataManage::SharedInstance(); }
    // Rebuilds the design data from this test's copy of the fixture tables.
    void Build() { dm().GameInfo()->RegenGameData(*collection); }
    Model::UserDetail& Player() { return *dm().AccInfo()->UserInfo(); }
    // Adds a new entry without looking for an existing one. Holding an item that is already in the
    // bag therefore makes a second entry and does not raise the first count.
    void Hold(int32_t itemId, int32_t count) {
        auto entry = std::make_shared<Model::UserItem>();
        entry->itemId(itemId);
        entry->itemCount(count);
        dm().AccInfo()->UserItems()->Add(entry);
    }
    static Ptr<Model::ItemInfo> Item(int32_t id) { return X::GetItemInfo(id); }
    // Makes a hero that stands alone and is not put into the account, so ownership checks don't
    // see it.
    static Ptr<Model::UserCard> Hero(int32_t cardId, int32_t qualityId, int32_t cardLv) {
        auto hero = std::make_shared<Model::UserCard>(7, cardId);
        hero->qualityId(qualityId);
        hero->cardLv(cardLv);
        return hero;
    }

    // Googletest creates a new fixture object for each test, so rows appended here last for one
    // test. The initializer runs before SetUp, which already builds from it.
    Ptr<Model::GameCollection> collection = Model::Testing::FixtureCollection();

private:
    Model::IDataManage* savedData_ = nullptr;
    Model::IErrorPathFinder* savedFinder_ = nullptr;
    std::function<int32_t()> savedUserId_;
};

// ---- lookups

TEST_F(Extentions, KeyedLookupsAnswerTheHeldRecordOrNothing) {
    struct Case {
        const char* name;
        std::function<int32_t()> tid;
        int32_t expected;
    };
    // Vip rows are found by their vip and not by tid: vip 3 is the row with tid 4, and asking for
    // vip 4 finds nothing although that tid exists.
    const Case cases[] = {
        {"sub-level", [] { return TidOf(X::GetSubLevel(20102)); }, 20102},
        {"unknown sub-level", [] { return TidOf(X::GetSubLevel(20199)); }, -1},
        {"level", [] { return TidOf(X::GetLevelInfo(30001)); }, 30001},
        {"level card", [] { return TidOf(X::GetLevelCard(2)); }, 2},
        {"unknown level card", [] { return TidOf(X::GetLevelCard(9)); }, -1},
        {"resource", [] { return TidOf(X::GetCardResource(900)); }, 900},
        {"hero", [] { return TidOf(X::GetCardInfo(3)); }, 3},
        {"unknown hero", [] { return TidOf(X::GetCardInfo(4)); }, -1},
        {"star", [] { return TidOf(X::GetCardStar(5)); }, 5},
        {"quality", [] { return TidOf(X::GetCardQuality(2)); }, 2},
        {"feature", [] { return TidOf(X::GetFeature(80003)); }, 80003},
        {"item", [] { return TidOf(X::GetItemInfo(14001)); }, 14001},
        {"unknown item", [] { return TidOf(X::GetItemInfo(99999)); }, -1},
        {"resource item is no item", [] { return TidOf(X::GetItemInfo(18002)); }, -1},
        {"vip 3", [] { return TidOf(X::GetVIPInfo(3)); }, 4},
        {"unknown vip", [] { return TidOf(X::GetVIPInfo(4)); }, -1},
        {"treasure", [] { return TidOf(X::GetTreasure(2)); }, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tid(), c.expected) << c.name;
    EXPECT_EQ(X::GetUpgrade(2)->userLv(), 250);
    EXPECT_EQ(X::GetUpgrade(4), nullptr);
    EXPECT_EQ(X::GetNPCName(900), "Elder");
    // An unknown name is an empty string, so callers can show it without a check.
    EXPECT_EQ(X::GetNPCName(901), "");
    // The held record itself, not a copy.
    EXPECT_EQ(X::GetItemInfo(10001), dm().GameInfo()->Item()->ItemInfos[10001]);
}

TEST_F(Extentions, LookupsThroughARecord) {
    // A skill without value rows.
    std::erase_if(*collection->Skill()->SkillValues(), [](const auto& row) { return row->skillId() == 5002; });
    // The rows were removed from the collection; the dictionaries behind the lookups follow with
    // this rebuild.
    Build();
    Model::UserLevel userLevel;
    userLevel.subLevelId(20102);
    const Ptr<Model::SubLevel> stage = X::SubLevel(userLevel);
    ASSERT_EQ(TidOf(stage), 20102);
    EXPECT_EQ(TidOf(X::LevelInfo(*stage)), 20001);
    Model::BattleLevel battleLevel;
    battleLevel.tid(30001);
    EXPECT_EQ(TidOf(X::LevelInfo(battleLevel)), 30001);

    const Ptr<Model::LevelData> ogre = dm().GameInfo()->Level()->LevelDatas[3];
    // Card and picture are separate links. The Ogre has level card 2 but resource 3, so reading
    // the wrong field would fail one of the two checks.
    EXPECT_EQ(TidOf(X::LevelCard(*ogre)), 2);
    EXPECT_EQ(TidOf(X::CardResource(*ogre)), 3);  // the Ogre's imageId

    const Ptr<Model::UserCard> hero = Hero(2, 2, 2);
    // Star 3 stands apart from the card id, quality and level, which are 2 here, so CardStar is
    // seen to read the star.
    hero->star(3);
    EXPECT_EQ(TidOf(X::CardResource(*hero)), 2);
    EXPECT_EQ(TidOf(X::CardInfo(*hero)), 2);
    EXPECT_EQ(X::Upgrade(*hero)->userLv(), 250);
    EXPECT_EQ(TidOf(X::CardStar(*hero)), 3);
    EXPECT_EQ(TidOf(X::CardUpgrade(*hero)), 2);
    EXPECT_EQ(TidOf(X::Quality(*hero)), 2);
    EXPECT_EQ(Tids(X::EvolutionItems(*Hero(1, 1, 1))), (Ids{1, 2}));
    EXPECT_EQ(Tids(X::EvolutionItems(*Hero(3, 1, 1))), Ids{});
    EXPECT_EQ(Tids(X::EvolutionItems(*Hero(9, 1, 1))), Ids{});  // unknown hero: empty, not null
    EXPECT_NE(X::EvolutionItems(*Hero(9, 1, 1)), nullptr);

    Model::UserSkill skill;
    skill.skillId(5003);
    const Ptr<Model::CardSkill> frenzy = X::CardSkill(skill);
    ASSERT_EQ(TidOf(frenzy), 5003);
    EXPECT_EQ(Tids(X::SkillValues(*frenzy)), (Ids{2, 3, 6}));
    EXPECT_EQ(TidOf(X::Upgrade(*frenzy)), 12);  // by skillType 2
    // This is the skill whose value rows were removed at the start of the test; it answers an
    // empty list.
    EXPECT_EQ(Tids(X::SkillValues(*dm().GameInfo()->Skill()->CardSkills[5002])), Ids{});

    EXPECT_EQ(TidOf(X::EnhanceInfo(*Item(10002))), 2);  // by qualityType

    Model::DailyInfo daily;
    daily.dailyTaskId(2);
    EXPECT_EQ(TidOf(X::QuestInfo(daily)), 2);
    Model::TaskObject task;
    task.taskId(55001);
    EXPECT_EQ(TidOf(X::AchievementInfo(task)), 55001);
    // Both lookups take their id from the same taskId but answer from different groups: 55001 is
    // an achievement and is not found as a task.
    EXPECT_EQ(X::TaskInfo(task), nullptr);
    task.taskId(50001);
    EXPECT_EQ(TidOf(X::TaskInfo(task)), 50001);
    Model::UserTown town;
    town.townId(1);
    EXPECT_EQ(TidOf(X::TaskInfo(town)), 1);
    EXPECT_EQ(Tids(X::Rewards(town)), Ids{1});
    town.townId(9);
    EXPECT_EQ(Tids(X::Rewards(town)), Ids{});

    EXPECT_EQ(Tids(X::GetStoryLines(1)), (Ids{2, 1}));  // by storyIndex
    EXPECT_EQ(Tids(X::GetStoryLines(9)), Ids{});
    Model::PvpResult result;
    result.pvpStoryId(2);
    EXPECT_EQ(Tids(X::StoryLines(result)), Ids{3});

    Model::UserMail mail;
    // mesTime counts milliseconds since the epoch: 86,400,000 is one day and 3,600,000 one hour,
    // together the 25 hours expected below.
    mail.mesTime(86'400'000 + 3'600'000);
    EXPECT_EQ(X::SendDate(mail).time_since_epoch(), std::chrono::hours(25));
}

TEST_F(Extentions, VipLevels) {
    Player().vip(1);
    EXPECT_EQ(TidOf(X::VIPLevel(Player())), 2);
    // The row after vip 1 is the one with vip 2, which has tid 3.
    EXPECT_EQ(TidOf(X::NextVIPLevel(Player())), 3);
    Player().vip(3);
    EXPECT_EQ(TidOf(X::VIPLevel(Player())), 4);
    EXPECT_EQ(X::NextVIPLevel(Player()), nullptr);  // the top level

    // The largest level a reply can carry has no level above it, whatever rows the table holds.
    Append(collection->Daily()->VipPrivileges(), R"([{"tid":9,"vip":-2147483648}])");
    Build();
    Player().vip(std::numeric_limits<int32_t>::max());
    // Stepping up from 2147483647 with 32-bit wraparound would land on -2147483648, the vip of the
    // added row, and show here as 9 instead of -1.
    EXPECT_EQ(TidOf(X::NextVIPLevel(Player())), -1);
}

TEST_F(Extentions, StageSequences) {
    EXPECT_EQ(Tids(X::GetLevelDataList(20101, 1)), (Ids{2, 1}));
    // A second argument of 0 takes the rows of the whole stage. With 1 the answer is 2 before 1,
    // so the order within a selection is not that of the tids.
    EXPECT_EQ(Tids(X::GetLevelDataList(20101, 0)), (Ids{1, 2, 3}));
    EXPECT_EQ(X::GetLevelDataList(20199, 1), nullptr);  // passed through: nothing for an unknown stage
    const Ptr<Model::SubLevel> first = X::GetSubLevel(20101);
    EXPECT_EQ(Tids(X::LevelDataList(*first, 2)), Ids{3});
    EXPECT_EQ(TidOf(X::Boss(*first)), 3);
    EXPECT_EQ(X::Boss(*X::GetSubLevel(20102)), nullptr);  // isBoss 2 is no boss
    EXPECT_EQ(Tids(X::RewardList(*first)), (Ids{1, 2}));
    // Like the level data above, rewards of an unknown stage are null and not empty, so callers
    // have to check before walking them.
    EXPECT_EQ(X::GetRewardList(20199), nullptr);

    Model::BattleLevel level;
    level.tid(20001);
    EXPECT_EQ(Tids(X::Treasures(level, 0)), (Ids{1, 2, 3}));
    // As with the level data, 0 means no filter, while 3 narrows the treasures to two rows.
    EXPECT_EQ(Tids(X::Treasures(level, 3)), (Ids{2, 3}));
    level.tid(20099);
    // Treasures differs from the two stage lists here: an unknown level gives an empty list that
    // can be walked directly.
    EXPECT_NE(X::Treasures(level, 0), nullptr);
    EXPECT_EQ(Tids(X::Treasures(level, 0)), Ids{});
}

TEST_F(Extentions, StageValidityAndTimeLimit) {
    EXPECT_TRUE(X::IsValid(*X::GetSubLevel(20101)));   // player's maxNormalId
    EXPECT_FALSE(X::IsValid(*X::GetSubLevel(20102)));  // beyond it
    EXPECT_FALSE(X::IsTimeLimited(20101));
    EXPECT_TRUE(X::IsTimeLimited(30101));   // levelType 3
    // A stage without a row counts as unlimited, so a missing record does not put a time limit on
    // it.
    EXPECT_FALSE(X::IsTimeLimited(30199));  // no design row
}

TEST_F(Extentions, ItemValuesAndMaterials) {
    Model::UserItem staff;
    staff.itemId(10005);
    EXPECT_EQ(Tids(X::ItemValues(staff)), (Ids{2, 3}));
    // ItemValue picks one row by name out of what ItemValues lists, here the first of the staff's
    // two rows.
    EXPECT_EQ(TidOf(X::ItemValue(staff, "physicalAttack")), 2);
    EXPECT_EQ(X::ItemValue(staff, "PhysicalAttack"), nullptr);  // letter case counts
    Model::CardItem worn(7, 1, 10001);
    EXPECT_EQ(Tids(X::ItemValues(worn)), Ids{1});
    EXPECT_EQ(TidOf(X::ItemValue(worn, "maxHp")), 1);
    EXPECT_EQ(TidOf(X::ItemInfo(worn)), 10001);
    Model::UserItem unknown;
    unknown.itemId(99999);
    // Checked apart from the tids, because callers walk this list without a null check.
    EXPECT_NE(X::ItemValues(unknown), nullptr);
    EXPECT_EQ(Tids(X::ItemValues(unknown)), Ids{});
    EXPECT_EQ(X::ItemInfo(unknown), nullptr);

    const auto materials = X::Materials(*Item(10003));
    EXPECT_EQ(Tids(materials), (Ids{1, 2}));
    EXPECT_EQ(TidOf(X::ItemInfo(*(*materials)[1])), 12001);  // the material, not the product
    EXPECT_EQ(Tids(X::Materials(*Item(10001))), Ids{});
}

TEST_F(Extentions, OwnCountsReadTheFirstBagEntry) {
    // A bag entry with a count of 0 and an item without an entry both have to answer 0, so the
    // cases below include 10002 and 99999.
    Hold(10002, 0);
    Hold(10001, 7);  // a second entry of 10001 is not added
    struct Case {
        int32_t itemId;
        int32_t count;
    };
    for (const Case c : {Case{10001, 5}, Case{12001, 3}, Case{10002, 0}, Case{99999, 0}})
        EXPECT_EQ(X::GetOwnCount(c.itemId), c.count) << c.itemId;
    // GetBagItem does tell the two apart: without an entry it gives null, where GetOwnCount gives
    // 0.
    EXPECT_EQ(X::GetBagItem(99999), nullptr);
    EXPECT_EQ(X::GetBagItem(10001)->itemCount(), 5);
    EXPECT_EQ(X::OwnCount(*Item(14001)), 4);
    EXPECT_EQ(X::OwnCount(*(*X::Materials(*Item(10003)))[1]), 3);  // the material 12001
    Model::UserItem line;
    line.itemId(13002);
    // The cast asks for the overload that takes the interface, which finds the item by itemId.
    EXPECT_EQ(X::OwnCount(static_cast<const Model::IItemInfo&>(line)), 6);
}

TEST_F(Extentions, HeroesOwnedAndEquipment) {
    EXPECT_TRUE(X::IsOwn(*X::GetCardInfo(1)));
    EXPECT_TRUE(X::IsOwn(*X::GetCardInfo(2)));
    EXPECT_FALSE(X::IsOwn(*X::GetCardInfo(3)));
    // The first hero of the fixture account wears 10001; the second covers the case without an
    // equipment list.
    const Model::UserCard& ember = *(*dm().AccInfo()->UserCards())[0];
    EXPECT_TRUE(X::IsEquiped(ember, *Item(10001)));
    EXPECT_FALSE(X::IsEquiped(ember, *Item(10002)));
    EXPECT_FALSE(X::IsEquiped(*(*dm().AccInfo()->UserCards())[1], *Item(10001)));  // no equipment list
}

TEST_F(Extentions, GenericItemInfoFollowsTheBag) {
    const Ptr<GenericItemInfo> helm = X::GetGenericIteminfo(10002);
    EXPECT_NE(helm, X::GetGenericIteminfo(10002));  // a new one on every call
    EXPECT_EQ(helm->itemId(), 10002);
    EXPECT_FALSE(helm->isNewCard());
    EXPECT_EQ(helm->itemCount(), 0);
    Hold(10002, 4);
    // The object was made before the item entered the bag, yet shows 4, so the count is looked up
    // on reading and not stored at creation.
    EXPECT_EQ(helm->itemCount(), 4);
    helm->itemCount(9);
    // Setting a count has no effect on what is read back; the bag alone decides. The new-card flag
    // below is different and is kept in the object.
    EXPECT_EQ(helm->itemCount(), 4);
    helm->isNewCard(true);
    EXPECT_TRUE(helm->isNewCard());
    GenericItemInfo card(17001);
    EXPECT_EQ(card.itemCount(), 0);
    card.itemId(14001);
    // Changing the id moves the same object to another bag entry, 14001 with 4 pieces.
    EXPECT_EQ(card.itemCount(), 4);
}

TEST_F(Extentions, LookupsBeforeTheDesignDataAnswerEmpty) {
    DataManage::SharedInstance().GameInfo()->RegenGameData(Model::GameCollection());
    EXPECT_EQ(X::GetItemInfo(10001), nullptr);
    EXPECT_EQ(X::GetNPCName(900), "");
    EXPECT_EQ(Tids(X::Materials(Model::ItemInfo())), Ids{});
    // Before the data is built GetItemInfo answers null, so Status has to accept that null.
    EXPECT_EQ(X::Status(nullptr), EquipmentStatus::None);
}

// ---- equipment rules

TEST_F(Extentions, StatusOfOwnedAndCraftableItems) {
    // 10002 <- 10006 x2 (not held) <- 12001 x3 (held 3); 10004 <-> 10005, neither held.
    Append(collection->Item()->ItemMixs(),
           R"([{"tid":10,"mixItemId":10002,"sourceItemId":10006,"itemCount":2},
               {"tid":11,"mixItemId":10006,"sourceItemId":12001,"itemCount":3},
               {"tid":12,"mixItemId":10004,"sourceItemId":10005,"itemCount":1},
               {"tid":13,"mixItemId":10005,"sourceItemId":10004,"itemCount":1},
               {"tid":14,"mixItemId":17001,"sourceItemId":17001,"itemCount":1}])");
    Build();
    struct Case {
        int32_t itemId;
        int32_t need;
        EquipmentStatus status;
    };
    // For 10002 the walk needs two 10006, finds none in the bag, turns to the recipe of 10006 and
    // takes the three 12001 held. That makes 10006 Mixable, and 10002 with it.
    const Case cases[] = {
        {10001, 1, EquipmentStatus::Got},     {10001, 5, EquipmentStatus::Got},
        {10001, 6, EquipmentStatus::None},     // no recipe
        {10003, 1, EquipmentStatus::Mixable},  // 10001 x2 and 12001 x3 held
        {10002, 1, EquipmentStatus::Mixable},  // one craft of the short material is checked
        {10004, 1, EquipmentStatus::None},     // a recipe cycle ends the walk
        {17001, 1, EquipmentStatus::None},     // crafted from itself
        {10006, 2, EquipmentStatus::Mixable},  // one craft, whatever the need
    };
    // No context is passed, so reservations end with the call. Otherwise 10003 would use up the
    // three 12001 that the case of 10006 needs later.
    for (const Case& c : cases) EXPECT_EQ(X::Status(Item(c.itemId).get(), c.need), c.status) << c.itemId;
    EXPECT_EQ(X::Status(nullptr, 1), EquipmentStatus::None);

    // A shared context sees the reservations of earlier calls.
    X::CostContext context;
    EXPECT_EQ(X::Status(Item(10003).get(), 1, &context), EquipmentStatus::Mixable);
    // The product itself is not entered, just the materials taken from the bag.
    EXPECT_EQ(context, (X::CostContext{{10001, 2}, {12001, 3}}));
    // The same craft fails the second time: 10001 still has 5 - 2 = 3 for a need of 2, but 12001
    // has 3 - 3 = 0 for a need of 3.
    EXPECT_EQ(X::Status(Item(10003).get(), 1, &context), EquipmentStatus::None);
    // Without a context nothing owned outright is reserved.
    EXPECT_EQ(X::Status(Item(10003).get(), 1), EquipmentStatus::Mixable);
    EXPECT_EQ(X::Status(Item(10003).get(), 1), EquipmentStatus::Mixable);
    X::CostContext reserved{{10001, 4}};
    // Of the 5 held, 4 are reserved, so the last one still covers a need of 1 and is then reserved
    // as well. The next call finds 0 left and no recipe to fall back on.
    EXPECT_EQ(X::Status(Item(10001).get(), 1, &reserved), EquipmentStatus::Got);
    EXPECT_EQ(reserved[10001], 5);
    EXPECT_EQ(X::Status(Item(10001).get(), 1, &reserved), EquipmentStatus::None);
}

TEST_F(Extentions, RecommendedAndAvailableEquipment) {
    // Hero 1, quality 2, level 10: recommended 10001 (part 1) and 10005 (part 5); no other part.
    EXPECT_EQ(Tids(X::RecommendEquipments(*Hero(1, 2, 10))), (Ids{10001, 10005}));
    // Same hero and level as above with a lower quality, so the missing 10005 is due to quality
    // alone.
    EXPECT_EQ(Tids(X::RecommendEquipments(*Hero(1, 1, 10))), Ids{10001});  // 10005 is quality 2
    EXPECT_EQ(Tids(X::RecommendEquipments(*Hero(9, 1, 10))), Ids{});
    EXPECT_EQ(Tids(X::AvailableEquipments(*Hero(1, 2, 10), 2, true)), (Ids{10002, 10006}));
    // At level 1 the level filter drops 10002, and the next line brings it back by switching the
    // filter off.
    EXPECT_EQ(Tids(X::AvailableEquipments(*Hero(1, 2, 1), 2, true)), Ids{10006});
    EXPECT_EQ(Tids(X::AvailableEquipments(*Hero(1, 2, 1), 2, false)), (Ids{10002, 10006}));
    EXPECT_EQ(Tids(X::AvailableEquipments(*Hero(1, 2, 10), 4, true)), Ids{});
    // Switching the filter off lifts the quality limit as well as the level limit: 10005 was
    // refused to a quality 1 hero at level 10 above, and here it passes at level 1.
    EXPECT_EQ(Tids(X::AvailableRecommendEquipments(*Hero(1, 1, 1), 5, false)), Ids{10005});
    EXPECT_EQ(Tids(X::AvailableRecommendEquipments(*Hero(1, 1, 1), 5, true)), Ids{});
}

TEST_F(Extentions, RewardLevelsListShownStagesOnceByTid) {
    // Rows 12 and 13 must drop out for different reasons: one is not shown, the other names a
    // stage without a record. Rows 10 and 11 supply the two stages expected.
    Append(collection->Level()->LevelRewards(),
           R"([{"tid":10,"subLevelId":20101,"itemId":13001,"itemCount":1,"isShow":1},
               {"tid":11,"subLevelId":20102,"itemId":13001,"itemCount":1,"isShow":1},
               {"tid":12,"subLevelId":30101,"itemId":13001,"itemCount":1,"isShow":0},
               {"tid":13,"subLevelId":20199,"itemId":13001,"itemCount":1,"isShow":1}])");
    Build();
    EXPECT_EQ(Tids(X::RewardLevels(*Item(13001))), (Ids{20101, 20102}));
    EXPECT_EQ(Tids(X::RewardLevels(*Item(10001))), Ids{20101});
    EXPECT_EQ(Tids(X::RewardLevels(*Item(10002))), Ids{});
}

TEST_F(Extentions, HeroIdTextsAndIdClasses) {
    EXPECT_EQ(X::AvailableCards(*Item(10003)), (Model::List<int32_t>{1, 3}));  // "1,x,3"
    EXPECT_EQ(X::RecommendCards(*Item(10003)), std::nullopt);                  // ""
    // An empty text gives nullopt, so this comparison also shows that a value is present and holds
    // just hero 1.
    EXPECT_EQ(X::RecommendCards(*Item(10001)), Model::List<int32_t>{1});
    EXPECT_EQ(X::AvailableCards(*Item(10002)), Model::List<int32_t>{});  // "all" names no hero

    struct Case {
        int32_t itemId;
        bool piece, stone, enchants;
    };
    const Case cases[] = {
        {14001, true, false, true},   {13001, false, true, false}, {17001, false, false, false},
        {12001, false, false, true},  {10001, false, false, true}, {12002, false, false, false},
        {12003, false, false, false},
    };
    for (const Case& c : cases) {
        Model::UserItem line;
        line.itemId(c.itemId);
        const Ptr<Model::ItemInfo> info = Item(c.itemId);
        // Stops the test here when a fixture row is missing, since the checks below dereference
        // the record.
        ASSERT_TRUE(info) << c.itemId;
        EXPECT_EQ(X::IsPiece(*info), c.piece) << c.itemId;
        // Asked through the design record and through a bag line, the answer must be the same, as
        // both go by the item id.
        EXPECT_EQ(X::IsPiece(static_cast<const Model::IItemInfo&>(line)), c.piece) << c.itemId;
        EXPECT_EQ(X::IsStone(*info), c.stone) << c.itemId;
        EXPECT_EQ(X::IsEnchantsMaterial(line), c.enchants) << c.itemId;
    }
    Model::UserItem missing;
    missing.itemId(14999);  // a piece id without its design record
    EXPECT_FALSE(X::IsEnchantsMaterial(missing));
}

TEST_F(Extentions, Enchanting) {
    Model::CardItem robe(7, 1, 10001);  // quality 1: stars 1/2/3 from 100/250/450 energy
    robe.enchantStar(2);
    const auto star = [](const Ptr<Model::EnchantConfig>& c) { return c ? c->enchantStar() : -1; };
    EXPECT_EQ(star(X::EnchantInfo(robe)), 2);
    EXPECT_EQ(star(X::EnchantInfo(robe, 3)), 3);
    // Quality 1 has no row for star 4, and an unknown star is answered with null, not with the
    // highest row.
    EXPECT_EQ(star(X::EnchantInfo(robe, 4)), -1);
    struct Case {
        int32_t energy;
        int32_t star;
    };
    // The threshold itself already counts: 250 reaches star 2 while 249 stays at 1. Energy below
    // the first threshold gives no row, and 100000 stops at the top star.
    for (const Case c : {Case{250, 2}, Case{249, 1}, Case{99, -1}, Case{100, 1}, Case{100000, 3}})
        EXPECT_EQ(star(X::GetEnchantLevel(robe, c.energy)), c.star) << c.energy;
    Model::CardItem helm(7, 1, 10002);  // quality 2 has no rows
    EXPECT_EQ(X::EnchantInfo(helm), nullptr);
    EXPECT_EQ(X::GetEnchantLevel(helm, 1000), nullptr);
    // Without the item's design record: nothing, not a crash.
    Model::CardItem ghost(7, 1, 10999);
    // Naming a star does not avoid the need for the design record, because the quality that
    // selects the row comes from there.
    EXPECT_EQ(X::EnchantInfo(ghost, 1), nullptr);
    EXPECT_EQ(X::GetEnchantLevel(ghost, 1000), nullptr);

    struct Energy {
        int32_t itemId;
        int32_t energy;
    };
    // Items without an energy row, known or unknown, are worth 0.
    for (const Energy e :
         {Energy{12001, 50}, Energy{10001, 20}, Energy{10006, 0}, Energy{10002, 0}, Energy{99999, 0}}) {
        Model::UserItem line;
        line.itemId(e.itemId);
        EXPECT_EQ(X::EnchantEnergy(line), e.energy) << e.itemId;
    }
}

TEST_F(Extentions, ExperienceWithinTheLevel) {
    struct Case {
        int32_t level, total, user, card;
    };
    // Row 1 ends at 100, row 2 at 250 and row 3 at 450. Level 4 with 500 therefore gives 500 - 450
    // = 50, and level 5 would need row 4, which does not exist.
    const Case cases[] = {
        {1, 250, 250, 250}, {0, 30, 30, 30},  {2, 130, 30, 30},
        {3, 300, 50, 50},   {4, 500, 50, 50}, {5, 500, 0, 0},  // no row for level 4: 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(X::GetUserCurrentLevelExp(c.level, c.total), c.user) << c.level;
        EXPECT_EQ(X::GetCardCurrentLevelExp(c.level, c.total), c.card) << c.level;
    }
    // Taking 100 off the lowest int32 value would leave the range, so the result is held at that
    // value.
    EXPECT_EQ(X::GetUserCurrentLevelExp(2, std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
    Player().userLevel(3);
    Player().userExp(300);
    EXPECT_EQ(X::GetCurrentLevelExp(Player()), 50);
    const Ptr<Model::UserCard> hero = Hero(1, 1, 2);
    hero->cardExp(250);
    // The overload for a hero takes level and experience from the record: level 2 with 250 gives
    // 250 - 100 = 150.
    EXPECT_EQ(X::GetCurrentLevelExp(*hero), 150);
}

TEST_F(Extentions, QuestRewards) {
    Model::DailyInfo daily;
    daily.dailyTaskId(2);  // coin (vip 0), crystal (vip 3)
    struct Case {
        int32_t vip;
        Ids rows;
    };
    // Vip 4 gets the coin alone, because a reward row is tied to its exact vip and is not passed
    // on to higher ones.
    for (const Case& c : {Case{0, {2}}, Case{3, {2, 3}}, Case{4, {2}}}) {
        Player().vip(c.vip);
        EXPECT_EQ(Tids(X::QuestRewards(daily)), c.rows) << c.vip;
    }
    daily.dailyTaskId(9);
    EXPECT_EQ(Tids(X::QuestRewards(daily)), Ids{});

    // The new row stands last in the table but has the lowest tid, so the result shows sorting and
    // not table order.
    Append(collection->Daily()->TaskItems(), R"([{"tid":0,"taskId":55001,"itemId":18002,"itemCount":1}])");
    Build();
    EXPECT_EQ(Tids(X::GetQuestRewards(50001)), (Ids{1, 2}));
    EXPECT_EQ(Tids(X::GetQuestRewards(55001)), (Ids{0, 3}));  // ordered by tid
    EXPECT_EQ(Tids(X::GetQuestRewards(50002)), Ids{});
    EXPECT_EQ(Tids(X::GetQuestRewards(999)), Ids{});
    Model::TaskObject task;
    task.taskId(50001);
    EXPECT_EQ(Tids(X::QuestRewards(task)), (Ids{1, 2}));
    EXPECT_EQ(Tids(X::QuestRewards(*dm().GameInfo()->Daily()->TaskInfos[50001])), (Ids{1, 2}));
    EXPECT_EQ(TidOf(X::GetGameStartQuest()), 50001);
}

TEST_F(Extentions, Stories) {
    Append(collection->Daily()->TaskStorys(),
           R"([{"tid":10,"storyId":3,"storyType":4,"storyIndex":1},
               {"tid":11,"storyId":4,"storyType":4,"storyIndex":1,"levelId":30001,"subLevelId":30101},
               {"tid":12,"storyId":3,"storyType":4,"storyIndex":2}])");
    Build();
    // Flattens a group to its story id followed by the tids of its lines; no group becomes a lone
    // -1.
    const auto ids = [](const std::optional<X::StoryGroup>& g) {
        Ids out;
        if (!g) return Ids{-1};
        out.push_back(g->storyId);
        for (const auto& line : g->lines) out.push_back(line->tid());
        return out;
    };
    // The account is given this same list, so stories added to it further down count as finished
    // at once.
    auto finished = std::make_shared<Model::ObservableCollection<int32_t>>();
    dm().AccInfo()->finishStorys(finished);
    // Lines in table order, grouped by story in order of first appearance.
    EXPECT_EQ(ids(X::GetAutoStory(Model::TaskStoryType::tstTask, 0, 0)), (Ids{1, 1, 2}));
    EXPECT_EQ(ids(X::GetAutoStory(Model::TaskStoryType::tstTask, 30001, 0)), (Ids{4, 11}));
    // With both ids set a line has to match both; no line of this level belongs to stage 30199.
    EXPECT_EQ(ids(X::GetAutoStory(Model::TaskStoryType::tstTask, 30001, 30199)), Ids{-1});
    EXPECT_EQ(ids(X::GetAutoStory(Model::TaskStoryType::tstVS, 0, 0)), Ids{-1});
    const Ptr<Model::TaskInfo> quest = dm().GameInfo()->Daily()->TaskInfos[50001];
    // Story 1 comes as 2, 1 here and as 1, 2 from GetAutoStory, since a quest's story is read from
    // the list sorted by index.
    EXPECT_EQ(ids(X::AcceptStory(quest.get())), (Ids{1, 2, 1}));  // by storyIndex
    EXPECT_EQ(ids(X::RewardStory(quest.get())), (Ids{2, 3}));
    EXPECT_EQ(ids(X::AcceptStory(dm().GameInfo()->Daily()->TaskInfos[50002].get())), Ids{-1});
    EXPECT_EQ(ids(X::AcceptStory(nullptr)), Ids{-1});

    finished->Add(1);  // the next unfinished story is played
    // Rows 10 and 12 form one group although row 11 of story 4 stands between them in the table.
    EXPECT_EQ(ids(X::GetAutoStory(Model::TaskStoryType::tstTask, 0, 0)), (Ids{3, 10, 12}));
    EXPECT_EQ(ids(X::AcceptStory(quest.get())), Ids{-1});
    finished->Add(3);
    finished->Add(4);
    // Stories 1, 3 and 4 are finished now, and with no story of this type left the answer is
    // nothing, not the last one again.
    EXPECT_EQ(ids(X::GetAutoStory(Model::TaskStoryType::tstTask, 0, 0)), Ids{-1});
}

TEST_F(Extentions, FeaturesHonourBandsAndNewFunctions) {
    const auto heroes = [](int32_t feature) {
        Ids out;
        for (const auto& hero : X::GetCardsWithFeature(feature)) out.push_back(hero->tid());
        return out;
    };
    EXPECT_EQ(heroes(80002), (Ids{1, 2}));
    EXPECT_EQ(heroes(80001), Ids{1});
    EXPECT_EQ(heroes(8000), Ids{});  // a whole entry, not a prefix
    EXPECT_EQ(heroes(80003), Ids{});

    // The new band starts at 60 while the one before ends at 50, which leaves a gap for rank 55 to
    // fall into.
    Append(collection->Pvp()->PvpHonors(), R"([{"tid":9,"beginRank":60,"endRank":70}])");
    Build();
    struct Band {
        int32_t rank;
        int32_t beginRank;
    };
    // The ranks 1, 10, 11, 50 and 70 sit on the edges of their bands and must belong to them; 0
    // lies below the first.
    for (const Band b :
         {Band{1, 1}, Band{10, 1}, Band{11, 11}, Band{50, 11}, Band{55, -1}, Band{70, 60}, Band{0, -1}}) {
        Model::UserPvp user;
        user.rank(b.rank);
        const Ptr<Model::PvpHonor> band = X::HonorRank(user);
        EXPECT_EQ(band ? band->beginRank() : -1, b.beginRank) << b.rank;
    }

    struct Opening {
        int32_t level;
        int32_t function;
    };
    // The function opened at level 10 is no longer the answer at 15, where another one opens.
    // Levels 1 and 2 have none to announce.
    for (const Opening o : {Opening{10, 12}, Opening{15, 20}, Opening{1, -1}, Opening{2, -1}}) {
        Player().userLevel(o.level);
        EXPECT_EQ(TidOf(X::GetNewFunction()), o.function) << o.level;
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
