/*
 * Checks the folder lock against real flock calls in a scratch folder: a second holder is refused,
 * within the process and from a forked one, and the folder is free once the holder is destroyed.
 * It also covers a child that outlives the holder and a folder that cannot be created.
 */
#include "client/app/store/DataFolderLock.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart; the removal below clears what a killed run
        // with the same id left.
        dir_ = std::filesystem::temp_directory_path() / ("glim-lock-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeAgainAfterIt) {
    const std::string data = (dir_ / "data").string();
    // An optional lets reset() release the lock in mid-test; it is built in place because the lock
    // cannot be copied.
    std::optional<DataFolderLock> first(std::in_place, data);
    ASSERT_TRUE(first->held()) << first->error();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "data" / DataFolderLock::FileName));
    {
        // flock conflicts between separate opens of a file, even inside one process.
        DataFolderLock second(data);
        EXPECT_EQ(second.status(), DataFolderLock::Status::InUse);
        EXPECT_TRUE(second.error().empty());
    }
    // Another process sees the holder as well.
    const pid_t pid = ::fork();
    // _exit closes the child's inherited descriptor without unlocking, because the parent still
    // has the same open file.
    if (pid == 0) ::_exit(DataFolderLock(data).status() == DataFolderLock::Status::InUse ? 0 : 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.reset();
    EXPECT_TRUE(DataFolderLock(data).held());
}

// A program the holder starts (the loopback servers) must not keep the folder locked after the holder.
TEST_F(DataFolderLockTest, AProgramStartedByTheHolderDoesNotInheritTheLock) {
    const std::string data = (dir_ / "data").string();
    std::optional<DataFolderLock> holder(std::in_place, data);
    ASSERT_TRUE(holder->held()) << holder->error();
    // The pipe's write end closes on exec: its end of file tells that the child has exec'd.
    int started[2];
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(started[1]);
    char byte;
    // Until exec the child still shares the lock's descriptor, so releasing the holder earlier
    // could leave the folder locked.
    while (::read(started[0], &byte, 1) > 0) {
    }
    ::close(started[0]);
    holder.reset();
    // The sleeping child is still alive here, so success shows that it holds no lock.
    EXPECT_TRUE(DataFolderLock(data).held());
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeMadeFailsWithTheReason) {
    std::filesystem::create_directories(dir_);
    { std::ofstream blocker(dir_ / "file"); }
    // A regular file stands where a parent folder is needed, so the constructor returns before
    // opening any lock file.
    DataFolderLock lock((dir_ / "file" / "data").string());
    EXPECT_EQ(lock.status(), DataFolderLock::Status::Failed);
    EXPECT_NE(lock.error().find((dir_ / "file" / "data").string()), std::string::npos) << lock.error();
}

}  // namespace
