#include "client/app/store/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("glim-lock-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeAgainAfterIt) {
    const std::string data = (dir_ / "data").string();
    std::optional<DataFolderLock> first(std::in_place, data);
    ASSERT_TRUE(first->held()) << first->error();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "data" / DataFolderLock::FileName));
    {
        DataFolderLock second(data);
        EXPECT_EQ(second.status(), DataFolderLock::Status::InUse);
        EXPECT_TRUE(second.error().empty());
    }
    // Another process sees the holder as well.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(DataFolderLock(data).status() == DataFolderLock::Status::InUse ? 0 : 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.reset();
    EXPECT_TRUE(DataFolderLock(data).held());
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeMadeFailsWithTheReason) {
    std::filesystem::create_directories(dir_);
    { std::ofstream blocker(dir_ / "file"); }
    DataFolderLock lock((dir_ / "file" / "data").string());
    EXPECT_EQ(lock.status(), DataFolderLock::Status::Failed);
    EXPECT_NE(lock.error().find((dir_ / "file" / "data").string()), std::string::npos) << lock.error();
}

}  // namespace
