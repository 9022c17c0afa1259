/*
 * Gives the operations values to build replies from. GiveItem changes the account it is handed and
 * returns a separate row for the reply, while Delta starts a change record whose amounts the
 * caller fills in. ConstOf and the two card texts only read.
 */
#include "tools/devserver/Replies.h"

#include <stdexcept>

namespace Zentro::Glimmark::DevServer {

using namespace Model;

JsonData ControlJson(std::string_view body) {
    try {
        return LitConverter::ToObject(body);
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("not JSON: ") + e.what());
    }
}

int32_t ConstOf(const World& w, const std::string& key, int32_t fallback) {
    if (w.design->SystemConfigs())
        for (const auto& row : *w.design->SystemConfigs())
            if (row->ckey() == key) try {
                    // The first row with the key decides: text with no leading number, or a number
                    // beyond int, makes stoi throw, and the fallback is returned without trying
                    // later rows.
                    return std::stoi(row->cvalue());
                } catch (const std::exception&) {
                    return fallback;
                }
    return fallback;
}

Ptr<UserDetail> Delta(int32_t userId) {
    auto d = std::make_shared<UserDetail>();
    d->tid(userId);
    d->modType(1);
    return d;
}

Ptr<UserItem> GiveItem(AccData& acc, int32_t userId, int32_t itemId, int32_t count) {
    Ptr<UserItem> held;
    for (const auto& i : *acc.UserItems())
        if (i->itemId() == itemId) held = i;
    if (!held) {
        held = std::make_shared<UserItem>();
        held->tid(acc.UserItems()->Count() + 1);
        held->userId(userId);
        held->itemId(itemId);
        acc.UserItems()->Add(held);
    }
    // The bag row takes the total, the delta only the gain: with 5 held and 3 given, the row says
    // 8 and the delta 3.
    held->itemCount(held->itemCount() + count);
    auto delta = std::make_shared<UserItem>();
    delta->tid(held->tid());
    delta->modType(1);
    delta->itemId(itemId);
    delta->itemCount(count);
    return delta;
}

std::string CardIds(const AccData& acc) {
    std::string ids;
    for (const auto& c : *acc.UserCards()) {
        if (!ids.empty()) ids += ',';
        ids += std::to_string(c->cardId());
    }
    return ids;
}

std::string CardsText(const AccData& acc) {
    std::string text;
    for (const auto& c : *acc.UserCards()) {
        if (!text.empty()) text += ',';
        text += std::to_string(c->cardId());
        // Card 12 at level 30 with 4 stars and quality 2 is written 12_30_4_2.
        for (const int32_t part : {c->cardLv(), c->star(), c->qualityId()}) {
            text += '_';
            text += std::to_string(part);
        }
    }
    return text;
}

}  // namespace Zentro::Glimmark::DevServer
