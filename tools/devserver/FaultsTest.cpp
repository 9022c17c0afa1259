/*
 * Checks that FaultTable reads specs, prefers an operation's own fault to the catch-all, uses up
 * counted faults, and throws on malformed specs without storing them.
 */
#include "tools/devserver/Faults.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Zentro::Glimmark::DevServer {
namespace {

TEST(FaultsTest, ReadsEachKindAndCountsDown) {
    FaultTable t;
    t.Set("Account/login=error:2:/Main/Altar@2");
    t.Set("*=delay:150");
    auto f = t.Take("Account/login");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, FaultKind::ErrorPath);
    EXPECT_EQ(f->number, 2);
    EXPECT_EQ(f->path, "/Main/Altar");
    // The second and last use allowed by @2, which removes the entry.
    EXPECT_TRUE(t.Take("Account/login"));
    // Used up: the catch-all applies now, and stays.
    auto rest = t.Take("Account/login");
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->kind, FaultKind::Delay);
    EXPECT_EQ(rest->number, 150);
    EXPECT_TRUE(t.Take("anything"));
    t.Clear();
    EXPECT_FALSE(t.Take("anything"));

    t.Set("x=large");
    // No size was given, so the default applies: 33554432 + 1 bytes.
    EXPECT_EQ(t.Take("x")->number, 32 * 1024 * 1024 + 1);
    t.Set("x=state:400");
    EXPECT_EQ(t.Take("x")->number, 400);
}

TEST(FaultsTest, RejectsWhatItCannotRead) {
    FaultTable t;
    for (const char* bad : {"", "=http404", "x", "x=nosuch", "x=delay", "x=delay:soon", "x=http404:1", "x=state:1",
                            "x=error", "x=empty@0", "x=empty@-1", "x=large:0"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(t.Set(bad), std::invalid_argument);
    }
    // Set throws before it writes to the table, so none of the rejected specs for x left a fault
    // behind.
    EXPECT_FALSE(t.Take("x"));
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
