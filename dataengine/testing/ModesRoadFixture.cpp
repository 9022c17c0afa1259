/*
 * Gives tests of the game modes a guest with a loaded account, on a design they can swap. Design
 * fills the data and the constants from one collection, and SetUp calls it before the log-in; the
 * other helpers read the account, JSON replies and recorded boxes.
 */
#include "dataengine/ModesRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {

void ModesRoadTest::SetUp() {
    ManagerRoadTest::SetUp();
    Design(Model::Testing::FixtureCollection());
    userId = GuestLogIn();
    // A failed assertion leaves SetUp at once, so the account is requested only for a real user
    // id.
    ASSERT_GT(userId, 0);
    auto loaded =
        Run<HttpAccountData::AccReply>([](auto done, auto failed) { HttpAccountData().GetAccData(done, failed); });
    ASSERT_TRUE(loaded.done);
    views.ClearRecords();
}

void ModesRoadTest::Design(const Model::Ptr<Model::GameCollection>& collection) {
    manager->GameInfo()->RegenGameData(*collection, false);
    // The constants come from the same collection as the data, so a test that swaps designs never
    // mixes two.
    manager->GameConfig()->ResetConst(collection->System()->SystemConfigs());
}
Model::UserDetail& ModesRoadTest::Player() { return *manager->AccInfo()->UserInfo(); }
int32_t ModesRoadTest::BagCount(int32_t itemId) const {
    int32_t n = 0;
    for (const auto& item : *manager->AccInfo()->UserItems())
        if (item->itemId() == itemId) n += item->itemCount();
    return n;
}

std::string ModesRoadTest::Text(const Model::JsonData& j, const char* key) {
    const Model::JsonData* v = j.Find(key);
    // Absent or non-text values read as an empty string.
    return v && v->IsString() ? std::string(v->GetString()) : std::string();
}
int64_t ModesRoadTest::Number(const Model::JsonData& j, const char* key) {
    const Model::JsonData* v = j.Find(key);
    if (!v) return 0;
    return v->IsLong() ? v->GetLong() : v->IsInt() ? v->GetInt() : 0;
}
std::string ModesRoadTest::LastBox() const {
    auto boxes = views.Boxes();
    return boxes.empty() ? std::string() : boxes.back()->msg;
}

}  // namespace Zentro::Glimmark::DataEngine::Testing
