/*
 * Starts each test with a guest logged in and the account data fetched, then reads the player,
 * cards and items from the manager's account info.
 */
#include "dataengine/HeroRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {

void HeroRoadTest::SetUp() {
    ManagerRoadTest::SetUp();
    // GuestLogIn gives 0 when a reply does not arrive, which ends SetUp here.
    ASSERT_GT(GuestLogIn(), 0);
    Model::Ptr<HttpAccountData::AccReply> acc;
    HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
    views.ClearRecords();
}

void HeroRoadTest::Gm(const std::string& cmd) {
    auto r = Run<Model::RespBase>([&](auto done, auto failed) { HttpAccountData().ExecGmCmd(cmd, done, failed); });
    ASSERT_TRUE(r && r->isSuccess()) << cmd << " " << (r ? r->state() : 0);
}

// Dereferences the user info that GuestLogIn stores, so it must not be called before the login.
Model::UserDetail& HeroRoadTest::Player() { return *manager->AccInfo()->UserInfo(); }
Model::Ptr<Model::UserCard> HeroRoadTest::Card(int32_t cardId) {
    for (const auto& c : *manager->AccInfo()->UserCards())
        if (c->cardId() == cardId) return c;
    return nullptr;
}
int32_t HeroRoadTest::Own(int32_t itemId) {
    for (const auto& i : *manager->AccInfo()->UserItems())
        if (i->itemId() == itemId) return i->itemCount();
    // An item not in the list and one with a count of 0 look the same.
    return 0;
}

int64_t HeroRoadTest::Number(const Model::JsonData& j, const char* key) {
    const Model::JsonData* v = j.Find(key);
    // A missing key and a value that is not an integer both give 0; Has tells whether the key
    // exists.
    if (!v) return 0;
    return v->IsLong() ? v->GetLong() : v->IsInt() ? v->GetInt() : 0;
}
bool HeroRoadTest::Has(const Model::JsonData& j, const char* key) { return j.Find(key) != nullptr; }

}  // namespace Zentro::Glimmark::DataEngine::Testing
