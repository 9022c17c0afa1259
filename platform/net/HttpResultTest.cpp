/*
 * Two tests pin the mapping from a transfer's outcome to what callers see. The first walks a table
 * with a row for each outcome, builds the result through a helper and checks the engine view and
 * the web view, in both the copying and the moving form. The second checks that failure texts
 * cannot be mistaken for one another when the request road searches them.
 */
#include "platform/net/HttpResult.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// One input and its two expected reports; ReportedOutcome compares by all three of its fields, so
// a missing message (nullopt) differs from an empty one.
struct Row {
    HttpOutcome outcome;
    int32_t httpStatus;
    ReportedOutcome engine;
    ReportedOutcome web;
};

HttpResult Make(HttpOutcome o, int32_t status, std::string body = {}) {
    HttpResult r;
    r.outcome = o;
    r.httpStatus = status;
    r.body = std::move(body);
    return r;
}

TEST(HttpResultTest, EachOutcomeAsEachClientKindReportsIt) {
    const Row rows[] = {
        {HttpOutcome::Ok, 200, {true, 0, "reply"}, {true, 0, "reply"}},
        {HttpOutcome::BadAddress, 0, {false, 0, "Bad address"}, {false, 0, "Bad address"}},
        {HttpOutcome::HostNotFound, 0, {false, 0, "Host not found"}, {false, 1, "Host not found"}},
        {HttpOutcome::Refused, 0, {false, 0, "Host unreachable"}, {false, 2, "Host unreachable"}},
        {HttpOutcome::HttpError, 500, {false, 0, "HTTP 500"}, {false, 7, "HTTP 500"}},
        {HttpOutcome::HttpError, 404, {false, 0, "HTTP 404"}, {false, 7, "HTTP 404"}},
        {HttpOutcome::NoReply, 0, {false, 0, "No reply"}, {false, 8, "No reply"}},
        {HttpOutcome::ConnectionLost, 200, {false, 0, "Connection lost"}, {false, 3, "Connection lost"}},
        {HttpOutcome::BadReply, 0, {false, 0, "Bad reply"}, {false, 11, "Bad reply"}},
        {HttpOutcome::SecureFailure,
         0,
         {false, 0, "Secure connection failed"},
         {false, 10, "Secure connection failed"}},
        {HttpOutcome::TimedOut, 0, {false, 0, "Timed out"}, {false, 14, "Timed out"}},
        {HttpOutcome::TooLarge, 200, {false, 0, "Reply too large"}, {false, 17, "Reply too large"}},
        // Back-end A reads an empty reply as a reply; the web clients fail it without a message.
        {HttpOutcome::EmptyBody, 200, {true, 0, ""}, {false, 0, std::nullopt}},
        {HttpOutcome::Cancelled, 0, {false, 0, "Cancelled"}, {false, 6, "Cancelled"}},
        {HttpOutcome::WriteFailed, 200, {false, 0, "Cannot write file"}, {false, 0, "Cannot write file"}},
        {HttpOutcome::NetworkError, 0, {false, 0, "Network error"}, {false, 16, "Network error"}},
    };
    for (const Row& row : rows) {
        // Only Ok gets reply bytes, as HttpResult promises; a body on a failure would test a state
        // the struct rules out.
        HttpResult r = Make(row.outcome, row.httpStatus, row.outcome == HttpOutcome::Ok ? "reply" : "");
        SCOPED_TRACE(r.message());
        // A named result picks the copying overload and stays intact, so the same r can serve all
        // four checks; the temporaries further down pick the moving one.
        EXPECT_EQ(AsEngineRequest(r), row.engine);
        EXPECT_EQ(AsWebClient(r), row.web);
        // The forms that move the reply bytes on say the same.
        EXPECT_EQ(AsEngineRequest(HttpResult(r)), row.engine);
        EXPECT_EQ(AsWebClient(HttpResult(r)), row.web);
    }
}

TEST(HttpResultTest, FailureTextsNeverLookLikeAnotherKind) {
    // The request road searches the texts for "500", "404" and "Host unreachable"; only the outcome
    // that means it may contain it.
    for (int o = 0; o <= static_cast<int>(HttpOutcome::NetworkError); ++o) {
        // Walking by number relies on the outcomes being contiguous from 0 with NetworkError last;
        // one added after it would go untested.
        auto outcome = static_cast<HttpOutcome>(o);
        if (outcome == HttpOutcome::HttpError) continue;
        // The status is 500 on purpose: a text that let the status in would contain "500" and fail
        // here.
        std::string text = Make(outcome, 500).message();
        EXPECT_EQ(text.find("500"), std::string::npos) << text;
        EXPECT_EQ(text.find("404"), std::string::npos) << text;
        // Compares two truths, so it fails both when Refused lacks the text and when another
        // outcome has it.
        EXPECT_EQ(text.find("Host unreachable") != std::string::npos, outcome == HttpOutcome::Refused) << text;
    }
    EXPECT_EQ(Make(HttpOutcome::HttpError, 403).message(), "HTTP 403");
}

}  // namespace
}  // namespace Platform
