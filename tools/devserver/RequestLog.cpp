/*
 * Keeps a bounded queue of entries and a map of counts, and writes either out as JSON. Add changes
 * both under one lock, which the JSON methods take too, so neither sees a half-made change. Cut
 * touches no shared state and Add does not call it: the caller cuts the payload and sets
 * payloadLength beforehand.
 */
#include "tools/devserver/RequestLog.h"

#include "model/core/JsonWriter.h"

namespace Zentro::Glimmark::DevServer {

std::string RequestLog::Cut(std::string_view payload) {
    if (payload.size() <= kPayloadBytes) return std::string(payload);
    // payload[end] is the first byte to be dropped; the size check above keeps that read in range.
    size_t end = kPayloadBytes;
    // Back to the lead byte of the sequence the cut falls in (at most three continuation bytes).
    for (int i = 0; i < 3 && (static_cast<unsigned char>(payload[end]) & 0xC0) == 0x80; ++i) --end;
    return std::string(payload.substr(0, end));
}

void RequestLog::Add(LoggedRequest entry) {
    std::lock_guard lock(mutex_);
    auto count = counts_.find(entry.op);
    if (count == counts_.end()) {
        // A name that already has a count was found above and keeps it, even once the map is full.
        const std::string& name = counts_.size() < kCountedNames ? entry.op : "(other)";
        count = counts_.emplace(name, 0).first;
    }
    ++count->second;
    // With a limit of 0 the size test below would match an empty queue, and pop_front must not run
    // on one.
    if (max_ == 0) return;
    if (entries_.size() == max_) entries_.pop_front();
    entries_.push_back(std::move(entry));
}

std::string RequestLog::EntriesJson() const {
    std::lock_guard lock(mutex_);
    Model::JsonWriter w;
    w.WriteArrayStart();
    auto field = [&w](const char* name, const auto& value) {
        w.WritePropertyName(name);
        w.Write(value);
    };
    for (const auto& e : entries_) {
        w.WriteObjectStart();
        field("seq", e.seq);
        field("server", e.server);
        field("method", e.method);
        field("op", e.op);
        field("hasDevice", e.hasDevice);
        field("userId", e.userId);
        field("did", e.did);
        field("time", e.time);
        field("reqTime", e.reqTime);
        field("tokenValid", e.tokenValid);
        w.WritePropertyName("payload");
        if (e.payload) {
            w.Write(*e.payload);
        } else {
            w.WriteNull();
        }
        field("payloadLength", static_cast<int64_t>(e.payloadLength));
        // An entry without a payload is written as null and counts as not cut.
        field("payloadCut", e.payload && e.payload->size() < e.payloadLength);
        field("fault", e.fault);
        w.WriteObjectEnd();
    }
    w.WriteArrayEnd();
    return w.ToString();
}

std::string RequestLog::CountsJson() const {
    std::lock_guard lock(mutex_);
    Model::JsonWriter w;
    w.WriteObjectStart();
    for (const auto& [op, n] : counts_) {
        w.WritePropertyName(op);
        w.Write(n);
    }
    w.WriteObjectEnd();
    return w.ToString();
}

}  // namespace Zentro::Glimmark::DevServer
