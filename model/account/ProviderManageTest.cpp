#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "model/account/ProviderManage.h"

namespace Zentro::Glimmark::Model {
namespace {

// The instance is process-wide: the cases about its first creation run in a fresh process of their
// own, re-executed rather than forked, so no earlier test has created it yet. Each returns the
// child's exit code.
int SiIsNullUntilFirstCreation() {
    const bool nullBefore = ProviderManage::SI() == nullptr;
    ProviderManage* created = ProviderManage::SharedInstance();
    const bool same =
        created != nullptr && ProviderManage::SI() == created && ProviderManage::SharedInstance() == created;
    return nullBefore && same ? 0 : 1;
}

int RacingThreadsGetOneInstance() {
    constexpr size_t kThreads = 8;
    std::array<ProviderManage*, kThreads> seen{};
    std::atomic<size_t> ready{0};
    std::vector<std::thread> threads;
    for (size_t i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) std::this_thread::yield();
            seen[i] = ProviderManage::SharedInstance();
        });
    for (auto& t : threads) t.join();
    bool same = seen[0] != nullptr;
    for (ProviderManage* p : seen) same = same && p == seen[0];
    return same && ProviderManage::SI() == seen[0] ? 0 : 1;
}

int AccountValidityStartsUnknown() { return ProviderManage::SharedInstance()->IsAccountValid().has_value() ? 1 : 0; }

TEST(ProviderManageFreshProcessTest, FirstCreation) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(SiIsNullUntilFirstCreation()), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(RacingThreadsGetOneInstance()), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(AccountValidityStartsUnknown()), ::testing::ExitedWithCode(0), "");
}

TEST(ProviderManageTest, AccountValidityFollowsTheLastVerdict) {
    ProviderManage* pm = ProviderManage::SharedInstance();
    const std::optional<bool> saved = pm->IsAccountValid();
    pm->IsAccountValid(false);  // a reply demanded a new login
    EXPECT_EQ(pm->IsAccountValid(), std::optional<bool>(false));
    pm->IsAccountValid(true);  // a later login succeeded
    EXPECT_EQ(pm->IsAccountValid(), std::optional<bool>(true));
    pm->IsAccountValid(std::nullopt);
    EXPECT_EQ(pm->IsAccountValid(), std::nullopt);

    // A reply handler on a pool thread writes while the main thread reads.
    std::thread writer([pm] {
        for (int i = 0; i < 10000; ++i) pm->IsAccountValid(i % 2 == 0);
    });
    for (int i = 0; i < 10000; ++i) (void)pm->IsAccountValid();
    writer.join();
    EXPECT_EQ(pm->IsAccountValid(), std::optional<bool>(false));
    pm->IsAccountValid(saved);
}

class NullServices : public IDataManage, public IErrorPathFinder {
public:
    GameConst* GameConfig() override { return nullptr; }
    GameData* GameInfo() override { return nullptr; }
    AccData* AccInfo() override { return nullptr; }
    Ptr<ErrorPath> GetErrorPath(int32_t) override { return nullptr; }
};

TEST(ProviderManageTest, ServiceSlotsHoldWhatWasRegistered) {
    ProviderManage* pm = ProviderManage::SharedInstance();
    IDataManage* savedData = pm->DataManage();
    IErrorPathFinder* savedFinder = pm->ErrorPathFinder();

    // The data manager registers itself under both slots.
    NullServices manager;
    pm->DataManage(&manager);
    pm->ErrorPathFinder(&manager);
    EXPECT_EQ(pm->DataManage(), &manager);
    EXPECT_EQ(pm->ErrorPathFinder(), &manager);
    EXPECT_EQ(pm->Persistence(), nullptr);

    pm->DataManage(savedData);
    pm->ErrorPathFinder(savedFinder);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
