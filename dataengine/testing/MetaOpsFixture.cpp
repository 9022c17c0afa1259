/*
 * Puts a test on a logged-in guest account with a fixed design, and gives it helpers to send a
 * call and inspect the result. Design data goes to two managers, the test's own and the
 * process-wide one, so lookups through either agree. SetUp loads the design before the log-in and
 * the account, and the item, purchase and user helpers then read that loaded account.
 */
#include "dataengine/MetaOpsFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {

void MetaOpsTest::SetUp() {
    // The data-access lookups read the process-wide manager, the road the registered one: the
    // process-wide one is made first, so the test's manager registers over it.
    DataManage::SharedInstance();
    ManagerRoadTest::SetUp();
    LoadDesign(*Model::Testing::FixtureCollection());
    ASSERT_GT(GuestLogIn(), 0);
    Model::Ptr<HttpAccountData::AccReply> acc;
    HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
    ASSERT_TRUE(acc->isSuccess());
    // Boxes recorded during log-in and loading go, so LastBox speaks only of what the test itself
    // caused.
    views.ClearRecords();
}

void MetaOpsTest::TearDown() {
    // The process-wide manager outlives the test, so its design is emptied here or the next test
    // would start with it.
    DataManage::SharedInstance().GameInfo()->RegenGameData(Model::GameCollection());
    ManagerRoadTest::TearDown();
}
void MetaOpsTest::LoadDesign(const Model::GameCollection& design) {
    manager->GameInfo()->RegenGameData(design);
    DataManage::SharedInstance().GameInfo()->RegenGameData(design);
}

MetaOpsTest::Outcome MetaOpsTest::RunDelegates(const std::function<void(Delegate, Delegate)>& send) {
    Outcome o;
    send([&o](const Model::Ptr<Model::RespBase>& r) { o.done = r; },
         [&o](const Model::Ptr<Model::RespBase>& r) { o.failed = r; });
    // ASSERT_TRUE cannot stand in a function that returns a value. After a timeout the test goes
    // on, with both replies null.
    EXPECT_TRUE(PumpUntil([&] { return o.done || o.failed; })) << "no reply within the bound";
    return o;
}
std::string MetaOpsTest::LastBox() const {
    auto boxes = views.Boxes();
    return boxes.empty() ? std::string() : boxes.back()->msg;
}

int64_t MetaOpsTest::Number(const Model::JsonData& j, const char* key) {
    // A missing key and a value that is no integer both give 0, just like a stored 0.
    const Model::JsonData* v = j.Find(key);
    if (!v) return 0;
    return v->IsLong() ? v->GetLong() : v->IsInt() ? v->GetInt() : 0;
}

Model::UserDetail& MetaOpsTest::User() { return *manager->AccInfo()->UserInfo(); }
int32_t MetaOpsTest::Held(int32_t itemId) {
    int32_t n = 0;
    // One item may lie in several rows: counts of 3 and 2 give 5.
    for (const auto& i : *manager->AccInfo()->UserItems())
        if (i->itemId() == itemId) n += i->itemCount();
    return n;
}
int32_t MetaOpsTest::Bought(Model::ActionType at, int32_t sourceId) {
    // The first row matching both ids decides; no row reads as 0 purchases.
    for (const auto& b : *manager->AccInfo()->BuyInfos())
        if (b->actionId() == static_cast<int32_t>(at) && b->sourceId() == sourceId) return b->sourceValue();
    return 0;
}

}  // namespace Zentro::Glimmark::DataEngine::Testing
