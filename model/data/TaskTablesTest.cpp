/*
 * Checks the quest, sign-in, treasure and town tables, first through the shared row checks and
 * then for behaviour special to some of them. TaskTables feeds one list of cases to the two
 * general tests. The later tests read small texts with ReadRows and look at single rows: item
 * entries used through IItemInfo, the key a row is filed under, and the columns a quest takes from
 * TaskBase. Those small texts name just the columns the test needs, so they are no model for a
 * full row.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/GDAchievement.h"
#include "model/data/GDDailySign.h"
#include "model/data/GDDailyTask.h"
#include "model/data/GDDailyTaskItem.h"
#include "model/data/GDTaskAction.h"
#include "model/data/GDTaskInfo.h"
#include "model/data/GDTaskItem.h"
#include "model/data/GDTaskStory.h"
#include "model/data/GDTownAbility.h"
#include "model/data/GDTownItem.h"
#include "model/data/GDTownQuality.h"
#include "model/data/GDTownTask.h"
#include "model/data/GDTreasureInfo.h"
#include "model/data/GDTreasureItem.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::ReadRows;
using Testing::Table;
using Testing::TableCase;

const std::vector<TableCase>& TaskTables() {
    // The list is made once and both general tests read it. The ids beside each text are the tids
    // in row order, not sorted: TaskActions expects 10006 before 1002. Later rows give values by
    // position, so the -1 in the second TaskInfos row is completeStory, the fifth column, and the
    // second row of TaskItems has taskId 0. Every first row ends with one column placed after tid,
    // and the rows below it need a value there too.
    static const std::vector<TableCase> tables = {
        Table<GDDailySign>(
            "DailySigns",
            R"([{"doubleVip":3,"itemId":18001,"itemCount":500,"isDelete":0,"modType":0,"tid":1,"bonus":"x"},)"
            R"({0,13005,2,1,0,2,""}])",
            {1, 2}),
        Table<GDDailyTask>(
            "DailyTasks",
            R"([{"taskName":"午餐","taskDesc":"领取体力","reachType":1,"reqLv":10,"actionId":1002,"actionValue":0,)"
            R"("funcId":7,"intervalBegin":12,"intervalEnd":14,"uri":"Main/Daily","isDelete":0,"modType":0,"tid":101,"sort":1},)"
            R"({"b","d",4,5,104,2,0,0,0,"",0,0,102,2}])",
            {101, 102}),
        Table<GDDailyTaskItem>(
            "DailyTaskItems",
            R"([{"dailyTaskId":101,"vip":0,"itemId":18002,"itemCount":50,"isDelete":0,"modType":0,"tid":1,"note":null},)"
            R"({101,3,18003,100,0,0,2,null}])",
            {1, 2}),
        Table<GDTaskAction>(
            "TaskActions",
            R"([{"actionName":"win","extId":-1,"timeType":2,"validValue":30,"isDelete":0,"modType":0,"tid":10006,"x":1.5000},)"
            R"({"sign",0,1,1,0,0,1002,0.2500}])",
            {10006, 1002}),
        Table<GDTaskInfo>(
            "TaskInfos",
            R"([{"triggerType":1,"acceptType":2,"completeType":1,"acceptStory":0,"completeStory":12,"levelId":1,)"
            R"("subLevelId":10101,"frontTaskId":0,"uri":"Main/Map","taskName":"t1","taskDesc":"d1","reqLv":1,"funcId":8,)"
            R"("actionId":10006,"actionValue":10101,"reachValue":1,"isDelete":0,"modType":0,"tid":1001,"group":2},)"
            R"({2,1,2,11,-1,2,0,1001,"","t2","d2",5,0,10007,2,3,0,0,1002,2}])",
            {1001, 1002}),
        Table<GDAchievement>(
            "Achievements",
            R"([{"taskName":"a","taskDesc":"d","reqLv":0,"funcId":9,"actionId":10001,"actionValue":0,"reachValue":10,)"
            R"("isDelete":0,"modType":0,"tid":2001,"icon":"a.png"},{"b","",0,9,10001,0,50,0,0,2002,""}])",
            {2001, 2002}),
        Table<GDTaskItem>("TaskItems",
                          R"([{"taskId":1001,"itemId":10001,"itemCount":1,"isDelete":0,"modType":0,"tid":1,"rate":0},)"
                          R"({0,18001,300,0,0,2,7}])",
                          {1, 2}),
        Table<GDTaskStory>(
            "TaskStorys",
            R"([{"storyId":12,"storyType":4,"storyIndex":1,"cardId":10003,"storyLines":"\"走吧\"\n","levelId":1,)"
            R"("subLevelId":10101,"isDelete":0,"modType":0,"tid":1,"face":"left"},{12,4,2,0,"…",1,10101,0,0,2,"right"}])",
            {1, 2}),
        Table<GDTreasureInfo>(
            "TreasureInfos",
            R"([{"treasureName":"n","treasureDesc":"d","freeTime":600,"freeMax":5,"giveCount":10,"buyItem":0,)"
            R"("itemCount":0,"priceType":2,"price":280,"vip":0,"isDelete":0,"modType":0,"tid":1,"discount":0.9000},)"
            R"({"m","e",0,0,1,18005,20,1,10000,1,0,0,2,1.0000}])",
            {1, 2}),
        Table<GDTreasureItem>(
            "TreasureItems",
            R"([{"treasureId":1,"giveType":2,"items":"10001,10002","beginLv":1,"endLv":99,"maxCount":3,)"
            R"("itemMinCount":1,"itemMaxCount":5,"isFree":1,"appearRate":0.0500,"mastAppear":0,"isDelete":0,)"
            R"("modType":0,"tid":1,"pool":1},{2,1,"",0,0,0,0,0,0,12.5000,1,0,0,2,2}])",
            {1, 2}),
        Table<GDTownTask>(
            "TownTasks",
            R"([{"taskName":"t","qualityType":3,"taskDesc":"d","features":"80001,80003","taskType":4,"reqLv":20,)"
            R"("maxLv":40,"reqAbility":1500,"abilityRate":0.6000,"baseRate":0.3500,"vip":0,"enemyId":10012,"cardCount":3,)"
            R"("costBread":10,"userExp":100,"cardExp":200,"costTime":90,"isDelete":0,"modType":0,"tid":1,"map":"m"},)"
            R"({"u",1,"e","",1,1,10,0,0.0,1.0000,2,0,1,0,0,0,30,0,0,2,""}])",
            {1, 2}),
        Table<GDTownItem>(
            "TownItems",
            R"([{"townId":1,"qualityType":3,"itemId":18001,"itemCount":1000,"criticalRate":0.1000,"criticalValue":1.5000,)"
            R"("isDelete":0,"modType":0,"tid":1,"extra":false},{1,3,13004,2,0.0,2.0000,0,0,2,true}])",
            {1, 2}),
        Table<GDTownAbility>(
            "TownAbilitys",
            R"([{"beginAbility":0,"endAbility":999,"qualityType":1,"taskCount":3,"isDelete":0,"modType":0,"tid":1,"k":2},)"
            R"({1000,1999,2,4,0,0,2,3}])",
            {1, 2}),
        Table<GDTownQuality>(
            "TownQualitys",
            R"([{"qualityType":1,"reqAbility":500,"refreshTime":3600,"isDelete":0,"modType":0,"tid":7,"k":"a"},)"
            R"({2,900,7200,0,0,8,"b"}])",
            {1, 2}),
    };
    return tables;
}

// Covers texts with Chinese characters, escaped quotes and a line break escape, which must survive
// the round trip as well as the numbers do.
TEST(TaskTablesTest, RowsReadAndWriteBackUnchanged) { Testing::ExpectRowsReadBack(TaskTables()); }

TEST(TaskTablesTest, WrongKindOfValueFailsInEveryColumn) { Testing::ExpectWrongKindsFail(TaskTables()); }

// An item entry answers the interface with its own columns, event and new-item mark.
template <class T>
void ExpectItemEntry(std::string_view text, int32_t itemId, int32_t itemCount) {
    // Names the record type in a failure message, since the four calls of this template share the
    // same check lines.
    SCOPED_TRACE(T::StaticClass().name());
    // Copies the pointer out of the list, so the row lives on after the temporary list is gone.
    Ptr<T> row = ReadRows<T>(text)->at(0);
    // The same object seen through the interface: what is set through item below must be readable
    // through row.
    Ptr<IItemInfo> item = row;
    EXPECT_EQ(item->itemId(), itemId);
    EXPECT_EQ(item->itemCount(), itemCount);

    std::vector<std::string> changed;
    // The handler keeps a reference to changed, so the setters are called while that vector is in
    // scope.
    item->PropertyChanged().Subscribe(
        [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { changed.push_back(e.PropertyName()); });
    item->itemCount(itemCount);  // unchanged: no event
    item->itemCount(itemCount + 1);
    item->itemId(7);
    item->isNewCard(true);
    // The exact list proves three things at once: the repeated count raised no event, each real
    // change raised one, and they came in the order of the calls. With a count of 500, setting 500
    // adds nothing and setting 501 adds the first "itemCount".
    EXPECT_EQ(changed, (std::vector<std::string>{"itemCount", "itemId", "isNewCard"}));
    EXPECT_EQ(row->itemCount(), itemCount + 1);
    EXPECT_EQ(row->itemId(), 7);
    // The qualified call reads the mark through ModelBase, which shows that the interface setter
    // reached the state of the base class and not a second copy.
    EXPECT_TRUE(row->ModelBase::isNewCard());
    // The client's mark never goes to the wire or the store.
    EXPECT_EQ(LitConverter::ToSimplifyJson(row, true, false).find("isNewCard"), std::string::npos);
}

// One call for each of the four item entry types here. The expected id and count repeat the
// numbers in the text, so a swap of the two columns would show.
TEST(TaskTablesTest, ItemEntriesAnswerTheItemInterface) {
    ExpectItemEntry<GDDailySign>(R"([{"doubleVip":3,"itemId":18001,"itemCount":500}])", 18001, 500);
    ExpectItemEntry<GDDailyTaskItem>(R"([{"dailyTaskId":101,"vip":3,"itemId":18003,"itemCount":100}])", 18003, 100);
    ExpectItemEntry<GDTaskItem>(R"([{"taskId":1001,"itemId":10001,"itemCount":1}])", 10001, 1);
    ExpectItemEntry<GDTownItem>(R"([{"townId":1,"qualityType":3,"itemId":13004,"itemCount":2}])", 13004, 2);
}

// GDTownQuality answers its key with qualityType, and the rows show the two consequences. Tids 7
// and 8 share grade 3 and so share a key, and the row with grade 0 keeps key 0 rather than falling
// back to its tid 9.
TEST(TaskTablesTest, TownGradesAreFiledByGradeOtherRowsByTid) {
    auto grades = ReadRows<GDTownQuality>(R"([{"qualityType":3,"tid":7},{3,8},{0,9}])");
    EXPECT_EQ((*grades)[0]->GetDictonaryKey(), 3);
    EXPECT_EQ((*grades)[1]->GetDictonaryKey(), 3);
    EXPECT_EQ((*grades)[2]->GetDictonaryKey(), 0);
    // This row has a qualityType of 3 as well, yet its key is the tid 7: having the column does
    // not change how a type is filed.
    auto tasks = ReadRows<GDTownTask>(R"([{"qualityType":3,"tid":7}])");
    EXPECT_EQ((*tasks)[0]->GetDictonaryKey(), 7);
}

TEST(TaskTablesTest, QuestsCarryTheTaskColumnsButNoRewardList) {
    auto quests = ReadRows<GDTaskInfo>(
        R"([{"triggerType":1,"acceptStory":0,"uri":"Main/Map","taskName":"t","actionId":10006,"actionValue":10101,"tid":1001}])");
    // A reference into the list, valid as long as quests holds the row.
    const GDTaskInfo& quest = *quests->at(0);
    EXPECT_EQ(quest.triggerType(), 1);
    EXPECT_EQ(quest.taskName(), "t");
    EXPECT_EQ(quest.actionValue(), 10101);
    // The reward list stays null after reading, because it is a plain member that reading a row
    // does not fill. Code that uses it before the data engine has run must expect null.
    EXPECT_EQ(quest.taskItems(), nullptr);
    EXPECT_TRUE(GDAchievement::StaticClass().IsA(TaskBase::StaticClass()));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
