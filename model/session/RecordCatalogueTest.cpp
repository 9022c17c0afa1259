// Every record class of the model, checked against what C++ says of it: the declared base chain is
// the real chain of record bases, and every class can be made by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/account/AccountRecords.h"
#include "model/account/ExpeditionRecords.h"
#include "model/account/ReplyRecords.h"
#include "model/account/RespCollectionList.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserCard.h"
#include "model/core/ModelBase.h"
#include "model/data/DataRecords.h"
#include "model/data/DesignRecords.h"
#include "model/game/GameRecords.h"
#include "model/session/SessionRecords.h"

namespace Zentro::Glimmark::Model {
namespace {

std::vector<const ClassInfo*> AllRecordClasses() {
    std::vector<const ClassInfo*> all{&ObjectBase::StaticClass(), &ModelBase::StaticClass()};
    for (const ClassRegistry* r : {&DesignRecords(), &DataRecords(), &GameRecords(), &AccountRecords(),
                                   &ExpeditionRecords(), &ReplyRecords(), &SessionRecords()})
        r->ForEach([&](const ClassInfo& c) { all.push_back(&c); });
    return all;
}

TEST(RecordCatalogueTest, DeclaredBaseChainIsTheRealOne) {
    const std::vector<const ClassInfo*> all = AllRecordClasses();
    ASSERT_GT(all.size(), 200u);
    for (const ClassInfo* cls : all) {
        ASSERT_TRUE(cls->CanCreate()) << cls->name();
        ObjectPtr made = cls->Create();
        ASSERT_TRUE(made) << cls->name();
        EXPECT_EQ(&made->GetClass(), cls) << cls->name();
        // A catalogued class is a real base of the made record exactly when it is in the declared chain.
        for (const ClassInfo* other : all)
            EXPECT_EQ(other->IsKindOf(*made), cls->IsA(*other)) << cls->name() << " and " << other->name();
    }
}

TEST(RecordCatalogueTest, TemplateRecordsAreNamedByTheirElement) {
    EXPECT_EQ(RespCommonObject<Ptr<UserCard>>::StaticClass().name(), "RespCommonObject<UserCard>");
    EXPECT_EQ(RespCommonObject<int32_t>::StaticClass().name(), "RespCommonObject<Int32>");
    EXPECT_EQ(RespCommonList<Ptr<UserCard>>::StaticClass().name(), "RespCommonList<UserCard>");
    EXPECT_EQ(RespCollectionList<Ptr<UserCard>>::StaticClass().name(), "RespCollectionList<UserCard>");
    EXPECT_NE(&RespCommonObject<Ptr<UserCard>>::StaticClass(), &RespCommonObject<int32_t>::StaticClass());
    EXPECT_EQ(RespCommonObject<Ptr<UserCard>>::StaticClass().base(), &RespBase::StaticClass());
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
