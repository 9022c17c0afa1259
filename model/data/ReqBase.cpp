#include "model/data/ReqBase.h"

#include <initializer_list>
#include <utility>

#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::Model {

namespace {
struct Replacement {
    std::string from, to;
};

// The text with every `from` that is not followed by a further digit (a longer number is another
// value) replaced, built in one pass: the first replacement that matches at a place wins. Every
// marker starts with a quote, so only quotes are tried.
std::string ReplaceAll(std::string_view text, std::initializer_list<Replacement> replacements) {
    std::string out;
    out.reserve(text.size() + 64);
    size_t copied = 0;
    for (size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at)) {
        const Replacement* hit = nullptr;
        for (const Replacement& r : replacements) {
            const size_t end = at + r.from.size();
            if (r.from.empty() || text.compare(at, r.from.size(), r.from) != 0) continue;
            if (end < text.size() && text[end] >= '0' && text[end] <= '9') continue;
            hit = &r;
            break;
        }
        if (!hit) {
            ++at;
            continue;
        }
        out.append(text, copied, at - copied);
        out += hit->to;
        at += hit->from.size();
        copied = at;
    }
    out.append(text, copied);
    return out;
}
}  // namespace

std::string ReqBase::RewriteForResend(std::string_view body, int64_t newTime, bool afterTimeout) {
    auto sent = LitConverter::ToSimplifyObject<Ptr<ReqBase>>(body, false);
    Ptr<DeviceModel> device = sent ? sent->device() : nullptr;
    if (!device) throw JsonException("The request body holds no device record");
    std::string newTimeText = "\"time\":" + std::to_string(newTime);
    if (afterTimeout && body.find("\"reqTime\":") == std::string_view::npos)
        newTimeText = "\"reqTime\":" + std::to_string(device->time()) + "," + newTimeText;
    Replacement time{"\"time\":" + std::to_string(device->time()), std::move(newTimeText)};
    const std::string oldToken = device->token();
    if (oldToken.empty()) return ReplaceAll(body, {time});
    return ReplaceAll(body,
                      {time, {"\"token\":\"" + oldToken + "\"", "\"token\":\"" + device->genToken(newTime) + "\""}});
}

}  // namespace Zentro::Glimmark::Model
