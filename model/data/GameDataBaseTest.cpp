/*
 * Checks how records built on GameDataBase keep JSON members they do not declare, copy themselves
 * and report their key. Two small record classes are declared here for it: GDSample derives
 * directly from GameDataBase, while GDQuest goes through TaskBase and so also shows inherited
 * columns being read.
 */
#include "model/data/GameDataBase.h"

#include <gtest/gtest.h>

#include "model/core/DeepCopyHelper.h"
#include "model/core/LitConverter.h"
#include "model/data/TaskBase.h"

namespace Zentro::Glimmark::Model {
namespace {

class GDSample : public GameDataBase {
#define GDSample_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, vip)                           \
    PROP(std::string, crytralCal)
    GLIM_RECORD(GDSample, GameDataBase, GDSample_PROPERTIES)

public:
    // Files the row by vip instead of the default tid: the row read below with vip 3 and tid 9
    // answers 3.
    int32_t GetDictonaryKey() const override { return vip(); }
};
GLIM_DEFINE_RECORD(GDSample)

class GDQuest : public TaskBase {
#define GDQuest_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, triggerType)
    GLIM_RECORD(GDQuest, TaskBase, GDQuest_PROPERTIES)
};
GLIM_DEFINE_RECORD(GDQuest)

TEST(GameDataBaseTest, KeepsUnknownColumnsAndWritesThemBack) {
    auto row = LitConverter::ToObject<Ptr<GDSample>>(R"({"vip":3,"crytralCal":"n*10+50","newColumn":"x","tid":9})");
    EXPECT_EQ(row->GetExtObjectValue("newColumn").text(), "x");
    EXPECT_TRUE(row->GetExtObjectValue("other").IsNull());
    // Replaces the text "x" with a number under the same key. When written back, the member
    // follows the declared columns and tid, although it stood before tid in the input.
    row->SetExtObjectValue("newColumn", Value(2));
    EXPECT_EQ(row->GetExtObjectValue("newColumn").As<int32_t>(), 2);
    EXPECT_EQ(LitConverter::ToSimplifyJson(row, true, false),
              R"({"vip":3,"crytralCal":"n*10+50","tid":9,"newColumn":2})");
    EXPECT_EQ(row->GetDictonaryKey(), 3);
    EXPECT_EQ(GameDataBase().GetDictonaryKey(), 0);
}

TEST(GameDataBaseTest, CopyReadsAndWritesTheBagByName) {
    auto source = LitConverter::ToObject<Ptr<GDSample>>(R"({"vip":4,"crytralCal":"n","tid":2})");
    GDSample target;
    // The copy must carry the inherited tid as well as the columns GDSample declares itself.
    DeepCopyHelper::Copy(&target, source.get());
    EXPECT_EQ(target.vip(), 4);
    EXPECT_EQ(target.crytralCal(), "n");
    EXPECT_EQ(target.tid(), 2);
    // For bag properties, the helper's lookup by name must give the same value as the property's
    // own getter.
    for (const PropertyInfo& p : GDSample::StaticClass().properties()) {
        if (!p.IsBag()) continue;
        EXPECT_TRUE(DeepCopyHelper::GetObjectValue(*source, p).value == p.Get(*source).value) << p.name;
    }
}

TEST(GameDataBaseTest, TaskColumnsAndNoTaskItemsAfterLoading) {
    auto quest =
        LitConverter::ToObject<Ptr<GDQuest>>(R"({"taskName":"t","actionId":104,"actionValue":2,"triggerType":1})");
    EXPECT_EQ(quest->taskName(), "t");
    EXPECT_EQ(quest->actionId(), 104);
    EXPECT_EQ(quest->triggerType(), 1);
    // The JSON has no taskItems member, so the list stays null rather than empty.
    EXPECT_EQ(quest->taskItems(), nullptr);
    EXPECT_TRUE(GDQuest::StaticClass().keepsUnknownMembers());
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
