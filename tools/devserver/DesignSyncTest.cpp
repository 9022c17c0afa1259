// The client's design-data sync against the loopback servers end to end: after a JSON change of
// one table the client downloads that table alone, and its tables then equal those of a fresh full
// download into an empty store, row for row and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataengine/ManagerRoadFixture.h"
#include "model/account/RespGameCollection.h"
#include "model/data/GameVersion.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

class DesignSyncTest : public ManagerRoadTest {
protected:
    void SetUp() override {
        ManagerRoadTest::SetUp();
        Control("clear", "");
        StorePictures();
    }
    void TearDown() override {
        Control("clear", "");
        ManagerRoadTest::TearDown();
    }

    void Sync() {
        Ptr<RespBase> done;
        HttpGameData::Create()->LoadUpdateData([&](const Ptr<RespBase>& r) { done = r; }, nullptr,
                                               [&](const Ptr<RespBase>& r) { done = r; });
        ASSERT_TRUE(PumpUntil([&] { return done != nullptr; }));
        ASSERT_TRUE(done->isSuccess());
    }
    // Every table the client holds, as its compact text, with the version.
    std::string Held() {
        const auto& c = manager->GameCollection();
        return LitConverter::ToSimplifyJson(c->version(), true, true) + "\n" +
               LitConverter::ToSimplifyJson(c->Card(), true, true) + "\n" +
               LitConverter::ToSimplifyJson(c->Skill(), true, true) + "\n" +
               LitConverter::ToSimplifyJson(c->Level(), true, true) + "\n" +
               LitConverter::ToSimplifyJson(c->System(), true, true) + "\n" +
               LitConverter::ToSimplifyJson(c->Item(), true, true) + "\n" +
               LitConverter::ToSimplifyJson(c->Daily(), true, true) + "\n" +
               LitConverter::ToSimplifyJson(c->Pvp(), true, true);
    }
};

TEST_F(DesignSyncTest, AChangeOfOneTableDownloadsItAloneAndEndsAsAFullDownload) {
    Sync();
    ASSERT_EQ(manager->GameCollection()->version()->versionId(), 1);
    const size_t cards = manager->GameCollection()->Card()->CardInfos()->size();

    Control("design", R"({"version":2,"tables":{"CardInfos":[
        {"vocationId":2,"cardName":"Moss II","vocationName":"Wood","features":"80002","tid":2},
        {"vocationId":1,"cardName":"Ash","vocationName":"Fire","features":"","tid":4},
        {"tid":3,"isDelete":1}]}})");
    Sync();
    JsonData asked = LastPayload("GameData/get_update_data");
    EXPECT_EQ(asked["versionId"].GetInt(), 1);

    // The same question again: the answer holds the changed table alone.
    auto req = std::make_shared<ReqGameVersion>();
    req->versionId(1);
    auto empty = std::make_shared<List<std::string>>();
    if (const JsonData* list = asked.Find("emptyList"))
        for (const JsonData& name : list->Elements()) empty->emplace_back(name.GetString());
    req->emptyList(empty);
    auto reply = LitConverter::ToSimplifyObject<Ptr<RespGameCollection>>(
        Fetch(Center() + "GameData/get_update_data", ParamHelper::getObjectParam(req)).body, true);
    ASSERT_TRUE(reply && reply->dic());
    std::vector<std::string> tables;
    for (const PropertyInfo& p : GameDictionary::StaticClass().properties())
        if (p.type->kind == TypeKind::List && p.Get(*reply->dic()).object) tables.emplace_back(p.name);
    EXPECT_EQ(tables, std::vector<std::string>{"CardInfos"});
    EXPECT_EQ(reply->dic()->CardInfos()->size(), 3u);

    const auto& held = *manager->GameCollection()->Card()->CardInfos();
    EXPECT_EQ(held.size(), cards);  // one added, one deleted
    const std::string merged = Held();

    // A fresh device: an empty store downloads everything at version 2.
    manager.reset();
    store = std::make_shared<MemoryPersistence>();
    StorePictures();
    manager = std::make_unique<DataManage>();
    manager->Persistence(store);
    HttpGameData::isLoadLocal = true;
    Sync();
    EXPECT_EQ(LastPayload("GameData/get_update_data").Find("versionId"), nullptr) << "asked from version 0";
    EXPECT_EQ(merged, Held());
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
