#pragma once
// What one transfer ended with, and how the two kinds of client the data engine drives report it.
//
// The failure texts are our own and never carry a port, a path or a library message: the request
// road classifies failures by searching them for "500", "404" and "Host unreachable".
//
// | outcome         | text               | engine request (A)       | web client (B, C)         |
// |-----------------|--------------------|--------------------------|---------------------------|
// | Ok              | -                  | success, reply text      | success, reply text       |
// | BadAddress      | "Bad address"      | failure, 0, text         | failure, 0, text          |
// | HostNotFound    | "Host not found"   | failure, 0, text         | failure, 1, text          |
// | Refused         | "Host unreachable" | failure, 0, text         | failure, 2, text          |
// | HttpError       | "HTTP <status>"    | failure, 0, text         | failure, 7, text          |
// | NoReply         | "No reply"         | failure, 0, text         | failure, 8, text          |
// | ConnectionLost  | "Connection lost"  | failure, 0, text         | failure, 3, text          |
// | BadReply        | "Bad reply"        | failure, 0, text         | failure, 11, text         |
// | SecureFailure   | "Secure connection failed" | failure, 0, text | failure, 10, text         |
// | TimedOut        | "Timed out"        | failure, 0, text         | failure, 14, text         |
// | TooLarge        | "Reply too large"  | failure, 0, text         | failure, 17, text         |
// | EmptyBody       | "Empty reply"      | success, "" (post)       | failure, 0, no message    |
// | Cancelled       | "Cancelled"        | failure, 0, text         | failure, 6, text          |
// | WriteFailed     | "Cannot write file"| failure, 0, text         | failure, 0, text          |
// | NetworkError    | "Network error"    | failure, 0, text         | failure, 16, text         |
//
// The engine request reports only an error text; its status is always 0. An empty post reply is a
// success with an empty text there (the reply then fails to parse); a download with an empty body
// is a failure on every client, since it leaves no file. The transport's own timer (status 6, no
// message) is not an outcome of a transfer: the data engine cancels the transfer and reports it.
#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

enum class HttpOutcome : uint8_t {
    Ok,
    BadAddress,
    HostNotFound,
    Refused,
    HttpError,
    NoReply,
    ConnectionLost,
    BadReply,
    SecureFailure,
    TimedOut,
    TooLarge,
    EmptyBody,
    Cancelled,
    WriteFailed,
    NetworkError,
};

// The status codes a web client reports with a failure (0: none, or not a web failure).
enum class WebStatus : int32_t {
    None = 0,
    NameResolutionFailure = 1,
    ConnectFailure = 2,
    ReceiveFailure = 3,
    RequestCanceled = 6,
    ProtocolError = 7,
    ConnectionClosed = 8,
    SecureChannelFailure = 10,
    ServerProtocolViolation = 11,
    Timeout = 14,
    UnknownError = 16,
    MessageLengthLimitExceeded = 17,
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Ok;
    int32_t httpStatus = 0;  // the server's status line, 0 when none arrived
    std::string body;        // a post's reply bytes (only on Ok)

    bool ok() const { return outcome == HttpOutcome::Ok; }
    // The failure text; empty on Ok.
    std::string message() const;
};

// One outcome as a client kind reports it: (isSuccess, webState, msg).
struct ReportedOutcome {
    bool isSuccess = false;
    int32_t webState = 0;
    std::optional<std::string> msg;

    bool operator==(const ReportedOutcome&) const = default;
};

// Back-end A's view of a post.
ReportedOutcome AsEngineRequest(const HttpResult& result);
// Back-ends B's and C's view of a post.
ReportedOutcome AsWebClient(const HttpResult& result);
// The same views of a result that is done with: the reply bytes are moved on, not copied.
ReportedOutcome AsEngineRequest(HttpResult&& result);
ReportedOutcome AsWebClient(HttpResult&& result);
WebStatus WebStatusOf(HttpOutcome outcome);

}  // namespace Platform
