/*
 * Turns a transfer's outcome into a user-visible text and a WebStatus, and packs both into the two
 * result shapes that callers expect. The shapes agree on success and differ on failure:
 * AsEngineRequest leaves the number at 0, while AsWebClient puts the WebStatus there. An HTTP 404
 * gives the text "HTTP 404" in both, with ProtocolError as the number only in the second.
 */
#include "platform/net/HttpResult.h"

#include <utility>

namespace Platform {

std::string HttpResult::message() const {
    // Without a default label, compilers can warn when a new outcome has no case; the return after
    // the switch catches values outside the enumeration.
    switch (outcome) {
        case HttpOutcome::Ok: return {};
        case HttpOutcome::BadAddress: return "Bad address";
        case HttpOutcome::HostNotFound: return "Host not found";
        case HttpOutcome::Refused: return "Host unreachable";
        case HttpOutcome::HttpError: return "HTTP " + std::to_string(httpStatus);
        case HttpOutcome::NoReply: return "No reply";
        case HttpOutcome::ConnectionLost: return "Connection lost";
        case HttpOutcome::BadReply: return "Bad reply";
        case HttpOutcome::SecureFailure: return "Secure connection failed";
        case HttpOutcome::TimedOut: return "Timed out";
        case HttpOutcome::TooLarge: return "Reply too large";
        case HttpOutcome::EmptyBody: return "Empty reply";
        case HttpOutcome::Cancelled: return "Cancelled";
        case HttpOutcome::WriteFailed: return "Cannot write file";
        case HttpOutcome::NetworkError: return "Network error";
    }
    return "Network error";
}

WebStatus WebStatusOf(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Ok:
        case HttpOutcome::BadAddress:
        case HttpOutcome::EmptyBody:
        case HttpOutcome::WriteFailed: return WebStatus::None;
        case HttpOutcome::HostNotFound: return WebStatus::NameResolutionFailure;
        case HttpOutcome::Refused: return WebStatus::ConnectFailure;
        case HttpOutcome::HttpError: return WebStatus::ProtocolError;
        case HttpOutcome::NoReply: return WebStatus::ConnectionClosed;
        case HttpOutcome::ConnectionLost: return WebStatus::ReceiveFailure;
        case HttpOutcome::BadReply: return WebStatus::ServerProtocolViolation;
        case HttpOutcome::SecureFailure: return WebStatus::SecureChannelFailure;
        case HttpOutcome::TimedOut: return WebStatus::Timeout;
        case HttpOutcome::TooLarge: return WebStatus::MessageLengthLimitExceeded;
        case HttpOutcome::Cancelled: return WebStatus::RequestCanceled;
        case HttpOutcome::NetworkError: return WebStatus::UnknownError;
    }
    return WebStatus::UnknownError;
}

ReportedOutcome AsEngineRequest(const HttpResult& result) {
    if (result.ok()) return {true, 0, result.body};
    // An empty reply counts as success with an empty text here, whereas AsWebClient reports it as
    // a failure with number 0 and no text at all.
    if (result.outcome == HttpOutcome::EmptyBody) return {true, 0, std::string()};
    return {false, 0, result.message()};
}

ReportedOutcome AsWebClient(const HttpResult& result) {
    if (result.ok()) return {true, 0, result.body};
    if (result.outcome == HttpOutcome::EmptyBody) return {false, 0, std::nullopt};
    return {false, static_cast<int32_t>(WebStatusOf(result.outcome)), result.message()};
}

ReportedOutcome AsEngineRequest(HttpResult&& result) {
    if (result.ok()) return {true, 0, std::move(result.body)};
    // as_const selects the copying overload; passing an rvalue would call this function again
    // without end. Only a successful body, which may be megabytes long, is worth moving.
    return AsEngineRequest(std::as_const(result));
}

ReportedOutcome AsWebClient(HttpResult&& result) {
    if (result.ok()) return {true, 0, std::move(result.body)};
    return AsWebClient(std::as_const(result));
}

}  // namespace Platform
