// The request log holds its last entries with payloads cut at 64 KiB, and counts every request by
// operation however many entries it drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/RequestLog.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using Model::JsonData;

// Cuts the payload but records its full length, as Add expects of its callers; the difference
// between the two is what payloadCut reports.
LoggedRequest Entry(int64_t seq, const std::string& op, const std::string& payload) {
    LoggedRequest e;
    e.seq = seq;
    e.op = op;
    e.payload = RequestLog::Cut(payload);
    e.payloadLength = payload.size();
    return e;
}

// The parser may hold a number as an int or a long, so both are read through one helper.
int64_t Number(const JsonData& v) { return v.IsInt() ? v.GetInt() : v.GetLong(); }

TEST(RequestLogTest, PayloadsPastTheLimitAreCutAndMarkedWithTheirLength) {
    constexpr size_t kLimit = RequestLog::kPayloadBytes;
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    struct Case {
        const char* name;
        std::string payload;
        size_t kept;
    };
    // Each kept value is the number of bytes expected to remain. In the case inside a sequence,
    // the sign takes bytes kLimit - 2 to kLimit, so the cut steps back twice. In the last case the
    // byte at the limit is the t of the tail, so nothing is given up.
    const std::vector<Case> cases = {
        {"short", "{\"a\":1}", 7},
        {"at the limit", std::string(kLimit, 'a'), kLimit},
        {"one past", std::string(kLimit + 1, 'a'), kLimit},
        {"8 MiB", std::string(size_t{8} << 20, 'a'), kLimit},
        // The limit falls on the euro sign's last byte: the cut goes before the whole sign.
        {"inside a sequence", std::string(kLimit - 2, 'a') + euro + "tail", kLimit - 2},
        {"a sequence that ends at the limit", std::string(kLimit - 3, 'a') + euro + "tail", kLimit},
    };
    // The limit is above the number of cases, so no entry is dropped and entry i belongs to case
    // i.
    RequestLog log(100);
    for (size_t i = 0; i < cases.size(); ++i) log.Add(Entry(static_cast<int64_t>(i), "Op/x", cases[i].payload));
    JsonData entries = Model::LitConverter::ToObject(log.EntriesJson());
    ASSERT_EQ(entries.Count(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string kept(entries[i]["payload"].GetString());
        EXPECT_EQ(kept, cases[i].payload.substr(0, cases[i].kept));
        EXPECT_EQ(Number(entries[i]["payloadLength"]), static_cast<int64_t>(cases[i].payload.size()));
        EXPECT_EQ(entries[i]["payloadCut"].GetBoolean(), cases[i].kept < cases[i].payload.size());
    }
}

TEST(RequestLogTest, KeepsTheLastEntriesAndCountsEveryRequest) {
    RequestLog log(3);
    LoggedRequest none;
    none.seq = 1;
    none.op = "Account/login";
    log.Add(none);
    // Odd numbers are logins: 3 and 5 here and the 1 added above make three, and 2, 4 and 6 make
    // three of the other operation.
    for (int64_t seq = 2; seq <= 6; ++seq) log.Add(Entry(seq, seq % 2 ? "Account/login" : "Bag/use_item", "{}"));
    JsonData entries = Model::LitConverter::ToObject(log.EntriesJson());
    ASSERT_EQ(entries.Count(), 3u);
    // Of six entries the last three stay, oldest first: 4, 5 and 6.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Number(entries[i]["seq"]), static_cast<int64_t>(i + 4));
    JsonData counts = Model::LitConverter::ToObject(log.CountsJson());
    EXPECT_EQ(Number(counts["Account/login"]), 3);
    EXPECT_EQ(Number(counts["Bag/use_item"]), 3);

    // A log that keeps no entries still counts; made-up names past the bound share one count.
    RequestLog counting(0);
    // The first 4096 names get a count each, and the last 5 go to the shared one.
    for (size_t i = 0; i < RequestLog::kCountedNames + 5; ++i) counting.Add(Entry(1, "Made/up" + std::to_string(i), ""));
    // This name was counted before the bound was reached, so it goes up to 2 rather than joining
    // the shared count.
    counting.Add(Entry(1, "Made/up0", ""));
    EXPECT_EQ(Model::LitConverter::ToObject(counting.EntriesJson()).Count(), 0u);
    counts = Model::LitConverter::ToObject(counting.CountsJson());
    // One more than the bound, for the shared count itself.
    EXPECT_EQ(counts.Count(), RequestLog::kCountedNames + 1);
    EXPECT_EQ(Number(counts["Made/up0"]), 2);
    EXPECT_EQ(Number(counts["(other)"]), 5);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
