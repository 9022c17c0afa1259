/*
 * Changes a player's bag and heroes and records each change as a row in the reply's modData, from
 * which the client updates its own copy. The account and the reply are changed side by side: a
 * caller of TakeItem pushes the returned row itself, while AddHero and Grant write theirs. Grant
 * is the general entry: it sends plain items to Reward, and a whole-hero item either to AddHero
 * or, for a hero already held, to soul stones. The reply must already have its modData when it
 * gets here.
 */
#include "tools/devserver/Inventory.h"

#include <algorithm>

#include "model/game/SpecialIds.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kUpdate = static_cast<int32_t>(ModDataType::mdtUpdate);

// Appends a row to a reply list reached through its getter and setter. The list is shared by
// pointer, so a row pushed after set() still shows in the reply.
template <class T, class Get, class Set>
void Push(Get get, Set set, Ptr<T> row) {
    Ptr<List<Ptr<T>>> list = get();
    if (!list) {
        list = std::make_shared<List<Ptr<T>>>();
        set(list);
    }
    list->push_back(std::move(row));
}

// The star a hero's soul stones call it at, 1 when no star row matches.
int32_t CalledStar(const World& w, int32_t cardId) {
    // The soul stone's item id is the hero's id plus a fixed offset. Its callCount is matched with
    // the star rows' callNumber: if both are 10 on the row with tid 2, the hero starts at star 2.
    // The first match wins.
    Ptr<GDItemInfo> soul = RowByTid(w.design->ItemInfos(), cardId + SpecialIds::SoulItemId);
    if (soul && w.design->CardStars())
        for (const auto& s : *w.design->CardStars())
            if (s->callNumber() == soul->callCount()) return s->tid();
    return 1;
}

}  // namespace

int32_t HeldCount(const AccData& acc, int32_t itemId) {
    // An account without a bag holds 0 of everything. The first row of the item answers, so an
    // item is expected to have a single row.
    if (acc.UserItems())
        for (const auto& i : *acc.UserItems())
            if (i->itemId() == itemId) return i->itemCount();
    return 0;
}

// The account must have a bag. Asking for 5 with 3 held takes 3, answers a row of -3 and removes
// the bag row. When the item is not held, the bag stays as it is and the answered row has neither
// tid nor count set, so callers check HeldCount first if they need the full amount.
Ptr<UserItem> TakeItem(AccData& acc, int32_t itemId, int32_t count) {
    auto& bag = *acc.UserItems();
    auto delta = std::make_shared<UserItem>();
    delta->modType(kUpdate);
    delta->itemId(itemId);
    for (int32_t i = 0; i < bag.Count(); ++i) {
        if (bag[i]->itemId() != itemId) continue;
        const int32_t taken = std::min(count, bag[i]->itemCount());
        // The tid is copied while the row still exists, since RemoveAt below may drop it. The
        // break then ends the loop before the shifted indexes matter.
        delta->tid(bag[i]->tid());
        delta->itemCount(-taken);
        bag[i]->itemCount(bag[i]->itemCount() - taken);
        if (bag[i]->itemCount() <= 0) bag.RemoveAt(i);
        break;
    }
    return delta;
}

Ptr<UserCard> FindCard(const AccData& acc, int32_t cardId) {
    if (acc.UserCards())
        for (const auto& c : *acc.UserCards())
            if (c->cardId() == cardId) return c;
    return nullptr;
}

void PushItem(RespBase& reply, Ptr<UserItem> row) {
    ModData& d = *reply.modData();
    Push([&] { return d.UserItems(); }, [&](auto l) { d.UserItems(l); }, std::move(row));
}

void PushCard(RespBase& reply, Ptr<UserCard> row) {
    ModData& d = *reply.modData();
    Push([&] { return d.UserCards(); }, [&](auto l) { d.UserCards(l); }, std::move(row));
}

void PushCardItem(RespBase& reply, Ptr<CardItem> row) {
    ModData& d = *reply.modData();
    Push([&] { return d.CardItems(); }, [&](auto l) { d.CardItems(l); }, std::move(row));
}

void PushSkill(RespBase& reply, Ptr<UserSkill> row) {
    ModData& d = *reply.modData();
    Push([&] { return d.CardSkills(); }, [&](auto l) { d.CardSkills(l); }, std::move(row));
}

UserDetail& UserDelta(RespBase& reply, const Player& p) {
    // A reply has one player delta: the first call makes it and later calls add to the same
    // record, so several rewards sum up.
    if (!reply.modData()->UserInfo()) reply.modData()->UserInfo(Delta(p.userId));
    return *reply.modData()->UserInfo();
}

Ptr<ObservableCollection<Ptr<UserSkill>>> StartingSkills(const World& w, int32_t userId, int32_t cardId) {
    auto skills = std::make_shared<ObservableCollection<Ptr<UserSkill>>>();
    if (w.design->SkillMaps())
        for (const auto& m : *w.design->SkillMaps()) {
            if (m->cardId() != cardId) continue;
            auto s = std::make_shared<UserSkill>();
            // Skill rows are numbered from 1 within the hero, in the order of the skill map, so
            // tids repeat between heroes.
            s->tid(static_cast<int32_t>(skills->Count()) + 1);
            s->userId(userId);
            s->cardId(cardId);
            s->skillId(m->skillId());
            s->skillLv(1);
            s->unlock(true);
            skills->Add(s);
        }
    return skills;
}

Ptr<UserCard> AddHero(World& w, Player& p, int32_t cardId, RespBase& reply) {
    auto card = std::make_shared<UserCard>();
    // The number is taken before the hero is added: the first hero gets 1, the third 3. It stays
    // unique as long as heroes are not removed.
    card->tid(p.acc->UserCards()->Count() + 1);
    card->userId(p.userId);
    card->cardId(cardId);
    card->qualityId(1);
    card->star(CalledStar(w, cardId));
    card->cardLv(1);
    card->cardSkills(StartingSkills(w, p.userId, cardId));
    card->cardItems(std::make_shared<ObservableCollection<Ptr<CardItem>>>());
    p.acc->UserCards()->Add(card);

    // The reply gets a separate object, so that the modType mark does not end up on the account's
    // own hero.
    auto row = std::make_shared<UserCard>();
    DeepCopyHelper::Copy(row.get(), card.get());
    row->modType(kUpdate);
    PushCard(reply, row);
    auto got = std::make_shared<GotCardItem>();
    got->cardId(cardId);
    got->isNew(true);
    ModData& d = *reply.modData();
    Push([&] { return d.GotCards(); }, [&](auto l) { d.GotCards(l); }, got);
    return card;
}

Ptr<UserItem> Grant(World& w, Player& p, int32_t itemId, int32_t count, RespBase& reply) {
    if (!SpecialIds::IsWholeCard(itemId)) return Reward(p, itemId, count, UserDelta(reply, p), reply);
    const int32_t cardId = itemId - SpecialIds::CardItemId;
    if (!FindCard(*p.acc, cardId)) {
        AddHero(w, p, cardId, reply);
    } else {
        // A held hero comes as the soul stones it would be summoned with.
        int32_t subsidy = 0;
        Ptr<GDItemInfo> soul = RowByTid(w.design->ItemInfos(), cardId + SpecialIds::SoulItemId);
        // The same match as in CalledStar, but it takes the first subsidy that is not 0.
        if (soul && w.design->CardStars())
            for (const auto& s : *w.design->CardStars())
                if (s->callNumber() == soul->callCount() && subsidy == 0) subsidy = s->subsidyNumber();
        auto got = std::make_shared<GotCardItem>();
        got->cardId(cardId);
        got->subsidyCardSoul(subsidy);
        ModData& d = *reply.modData();
        Push([&] { return d.GotCards(); }, [&](auto l) { d.GotCards(l); }, got);
        // Without a subsidy no stones are given, yet the GotCards row above still names the hero.
        if (subsidy > 0) PushItem(reply, GiveItem(*p.acc, p.userId, cardId + SpecialIds::SoulItemId, subsidy));
    }
    // The reward line names the whole-hero item that was asked for, even when soul stones were
    // given in its place.
    return std::make_shared<UserItem>(p.userId, itemId, count);
}

}  // namespace Zentro::Glimmark::DevServer
