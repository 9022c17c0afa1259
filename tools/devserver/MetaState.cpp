#include "tools/devserver/MetaState.h"

#include <algorithm>
#include <limits>

#include "model/account/BuyInfo.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

Ptr<UserMail> Mail(int32_t tid, int32_t userId, int32_t readType, const char* title, const char* text,
                   const char* items, int64_t time) {
    auto m = std::make_shared<UserMail>();
    m->tid(tid);
    m->userId(userId);
    m->readType(readType);
    m->mesTitle(title);
    m->mesDesc(text);
    m->mesItem(items);
    m->publisher("Town Crier");
    m->mesTime(time);
    return m;
}

}  // namespace

MetaState& MetaOf(World& w, Player& p) {
    if (p.meta) return *p.meta;
    p.meta = std::make_shared<MetaState>();
    MetaState& m = *p.meta;
    // The quests that need no other quest first can be accepted at once.
    if (w.design->TaskInfos())
        for (const auto& row : *w.design->TaskInfos()) {
            auto q = std::make_shared<TaskObject>(row->tid(), static_cast<int32_t>(TaskType::ttTask));
            q->taskValue(row->reachValue());
            q->taskState(static_cast<int32_t>(row->frontTaskId() == 0 ? TaskState::tsCanAccept : TaskState::tsNone));
            m.quests[row->tid()] = q;
        }
    const int64_t now = w.clock();
    m.mails.push_back(
        Mail(1, p.userId, static_cast<int32_t>(MailReadType::otReadDel), "Welcome", "Welcome to the valley.", "", now));
    m.mails.push_back(Mail(2, p.userId, static_cast<int32_t>(MailReadType::otGotDel), "A gift", "Coins for the road.",
                           "18002_500", now));
    m.mails.push_back(
        Mail(3, p.userId, static_cast<int32_t>(MailReadType::otNone), "Supplies", "Some cloth.", "12001_1,0_5", now));
    for (const BuiltInFriend& f : kBuiltInFriends) {
        auto u = std::make_shared<UserFriend>();
        u->tid(f.userId);
        u->nickName(f.nickName);
        u->userLevel(10);
        u->canGive(1);
        m.friends.push_back(u);
    }
    return m;
}

Purchase Buy(World& w, Player& p, ActionType action, int32_t sourceId, int32_t count, RespBase& reply) {
    Purchase out;
    const int32_t at = static_cast<int32_t>(action);
    out.config = RowByTid(w.design->BuyConfigs(), at);
    if (!out.config || count < 1) {
        out.failure = w.DataFailure(RespBase::ParamError, "That is not for sale");
        return out;
    }
    UserDetail& user = *p.acc->UserInfo();
    Ptr<GDVipPrivilege> vipRow;
    int32_t topVip = std::numeric_limits<int32_t>::min();
    if (w.design->VipPrivileges())
        for (const auto& row : *w.design->VipPrivileges()) {
            if (row->vip() == user.vip()) vipRow = row;
            topVip = std::max(topVip, row->vip());
        }
    if (!vipRow) {
        out.failure = w.DataFailure(RespBase::ServerError, "No VIP row for the player");
        return out;
    }
    Ptr<BuyInfo> held;
    for (const auto& b : *p.acc->BuyInfos())
        if (b->actionId() == at && b->sourceId() == sourceId) held = b;
    const int32_t done = held ? held->sourceValue() : 0;
    if (int64_t{done} + count > vipRow->GetMaxCount(action)) {
        out.failure = w.DesignFailure(user.vip() < topVip ? ErrorPathType::eptShortVip : ErrorPathType::eptShortTime);
        return out;
    }
    out.price = out.config->TotalPrice(done, count);
    out.priceType = out.config->priceType();
    // The balance that pays, and the refusal when it is short.
    UserDetail& delta = *reply.modData()->UserInfo();
    int64_t balance = 0;
    auto shortOf = ErrorPathType::eptNone;
    switch (static_cast<PriceType>(out.priceType)) {
        case PriceType::ptCoin:
            balance = user.coin();
            shortOf = ErrorPathType::eptShortCoin;
            break;
        case PriceType::ptCrystal:
            balance = user.crystal();
            shortOf = ErrorPathType::eptShortCrystal;
            break;
        case PriceType::ptHonor:
            balance = user.honor();
            shortOf = ErrorPathType::eptShortHonor;
            break;
        default: out.failure = w.DataFailure(RespBase::ServerError, "The purchase has no price"); return out;
    }
    if (balance < out.price) {
        out.failure = w.DesignFailure(shortOf);
        return out;
    }
    const auto price = static_cast<int32_t>(out.price);
    switch (static_cast<PriceType>(out.priceType)) {
        case PriceType::ptCoin:
            user.coin(user.coin() - price);
            delta.coin(delta.coin() - price);
            break;
        case PriceType::ptCrystal:
            user.crystal(user.crystal() - price);
            delta.crystal(delta.crystal() - price);
            break;
        default:
            user.honor(user.honor() - price);
            delta.honor(delta.honor() - price);
            break;
    }
    if (!held) {
        held = std::make_shared<BuyInfo>();
        held->actionId(at);
        held->sourceId(sourceId);
        p.acc->BuyInfos()->Add(held);
    }
    held->sourceValue(held->sourceValue() + count);
    auto row = std::make_shared<BuyInfo>();
    row->modType(static_cast<int32_t>(ModDataType::mdtUpdate));
    row->actionId(at);
    row->sourceId(sourceId);
    row->sourceValue(count);
    if (!reply.modData()->BuyInfos()) reply.modData()->BuyInfos(std::make_shared<List<Ptr<BuyInfo>>>());
    reply.modData()->BuyInfos()->push_back(row);
    return out;
}

Ptr<UserItem> Reward(Player& p, int32_t itemId, int32_t count, UserDetail& delta, RespBase& reply) {
    UserDetail& user = *p.acc->UserInfo();
    switch (itemId) {
        case 18001:
            user.userExp(user.userExp() + count);
            delta.userExp(delta.userExp() + count);
            break;
        case 18002:
            user.coin(user.coin() + count);
            delta.coin(delta.coin() + count);
            break;
        case 18003:
            user.crystal(user.crystal() + count);
            delta.crystal(delta.crystal() + count);
            break;
        case 18004:
            user.energy(user.energy() + count);
            delta.energy(delta.energy() + count);
            break;
        case 18006:
            user.honor(user.honor() + count);
            delta.honor(delta.honor() + count);
            break;
        case 18007:
            user.expedition(user.expedition() + count);
            delta.expedition(delta.expedition() + count);
            break;
        default: {
            if (!reply.modData()->UserItems()) reply.modData()->UserItems(std::make_shared<List<Ptr<UserItem>>>());
            reply.modData()->UserItems()->push_back(GiveItem(*p.acc, p.userId, itemId, count));
        }
    }
    return std::make_shared<UserItem>(p.userId, itemId, count);
}

int64_t DayOf(int64_t ms) { return ms / 86400000; }

}  // namespace Zentro::Glimmark::DevServer
