#include "model/data/ReqBase.h"

#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::Model {

namespace {
// Replaces every `from` that is not followed by a further digit (a longer number is another value).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        size_t end = at + from.size();
        if (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            at = end;
            continue;
        }
        text.replace(at, from.size(), to);
        at += to.size();
    }
}
}  // namespace

std::string ReqBase::RewriteForResend(std::string_view body, int64_t newTime, bool afterTimeout) {
    auto sent = LitConverter::ToSimplifyObject<Ptr<ReqBase>>(body, false);
    Ptr<DeviceModel> device = sent ? sent->device() : nullptr;
    if (!device) throw JsonException("The request body holds no device record");
    std::string text(body);
    std::string oldTime = "\"time\":" + std::to_string(device->time());
    std::string newTimeText = "\"time\":" + std::to_string(newTime);
    if (afterTimeout && text.find("\"reqTime\":") == std::string::npos)
        newTimeText = "\"reqTime\":" + std::to_string(device->time()) + "," + newTimeText;
    ReplaceAll(text, oldTime, newTimeText);
    std::string oldToken = device->token();
    if (!oldToken.empty())
        ReplaceAll(text, "\"token\":\"" + oldToken + "\"", "\"token\":\"" + device->genToken(newTime) + "\"");
    return text;
}

}  // namespace Zentro::Glimmark::Model
