#include "tools/devserver/RequestLog.h"

#include "model/core/JsonWriter.h"

namespace Zentro::Glimmark::DevServer {

std::string RequestLog::Cut(std::string_view payload) {
    if (payload.size() <= kPayloadBytes) return std::string(payload);
    size_t end = kPayloadBytes;
    // Back to the lead byte of the sequence the cut falls in (at most three continuation bytes).
    for (int i = 0; i < 3 && (static_cast<unsigned char>(payload[end]) & 0xC0) == 0x80; ++i) --end;
    return std::string(payload.substr(0, end));
}

void RequestLog::Add(LoggedRequest entry) {
    std::lock_guard lock(mutex_);
    auto count = counts_.find(entry.op);
    if (count == counts_.end()) {
        const std::string& name = counts_.size() < kCountedNames ? entry.op : "(other)";
        count = counts_.emplace(name, 0).first;
    }
    ++count->second;
    if (max_ == 0) return;
    if (entries_.size() == max_) entries_.pop_front();
    entries_.push_back(std::move(entry));
}

std::string RequestLog::EntriesJson() const {
    std::lock_guard lock(mutex_);
    Model::JsonWriter w;
    w.WriteArrayStart();
    for (const auto& e : entries_) {
        w.WriteObjectStart();
        w.WritePropertyName("seq");
        w.Write(e.seq);
        w.WritePropertyName("server");
        w.Write(e.server);
        w.WritePropertyName("method");
        w.Write(e.method);
        w.WritePropertyName("op");
        w.Write(e.op);
        w.WritePropertyName("hasDevice");
        w.Write(e.hasDevice);
        w.WritePropertyName("userId");
        w.Write(e.userId);
        w.WritePropertyName("did");
        w.Write(e.did);
        w.WritePropertyName("time");
        w.Write(e.time);
        w.WritePropertyName("reqTime");
        w.Write(e.reqTime);
        w.WritePropertyName("tokenValid");
        w.Write(e.tokenValid);
        w.WritePropertyName("payload");
        if (e.payload) {
            w.Write(*e.payload);
        } else {
            w.WriteNull();
        }
        w.WritePropertyName("payloadLength");
        w.Write(static_cast<int64_t>(e.payloadLength));
        w.WritePropertyName("payloadCut");
        w.Write(e.payload && e.payload->size() < e.payloadLength);
        w.WritePropertyName("fault");
        w.Write(e.fault);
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
