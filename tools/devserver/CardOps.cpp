// The hero operations: summon from soul stones, star and quality steps, putting on and taking off
// equipment, and the batched skill upgrades.
#include <map>
#include <set>
#include <utility>

#include "model/account/CardItem.h"
#include "model/account/RespCommonList.h"
#include "model/account/UserSkill.h"
#include "model/game/SpecialIds.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/PointClock.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// In a hero row kUpdate carries differences: PromoteCardStar sends star 1 for one step up, not the
// star reached.
constexpr int32_t kUpdate = static_cast<int32_t>(ModDataType::mdtUpdate);
// Writes the values it carries and keeps the others (a plain replace would zero them).
constexpr int32_t kSet = static_cast<int32_t>(ModDataType::mdtNotnullReplace);
constexpr int32_t kDelete = static_cast<int32_t>(ModDataType::mdtDelete);

// A hero delta that adds to the held hero.
Ptr<UserCard> CardDelta(const UserCard& held) {
    auto d = std::make_shared<UserCard>();
    // Only the hero's identity is copied. The caller then sets the one field that moved, as a step
    // and not as the new total.
    d->tid(held.tid());
    d->modType(kUpdate);
    d->cardId(held.cardId());
    return d;
}

// Returns an empty string once the coins are taken, else the refusal for the caller to return as
// it is. With 1000 held and a price of 300 the account keeps 700 and the reply's delta falls by
// 300, so two charges on one reply add up. Callers run it as their last check, since a refusal
// must leave the account untouched.
std::string TakeCoin(World& w, Player& p, int64_t coin, RespBase& reply) {
    UserDetail& user = *p.acc->UserInfo();
    if (user.coin() < coin) return w.DesignFailure(ErrorPathType::eptShortCoin);
    user.coin(user.coin() - coin);
    UserDetail& delta = UserDelta(reply, p);
    delta.coin(delta.coin() - coin);
    return {};
}

std::string SummonUserCard(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<UserCard>(request);
    const int32_t cardId = asked->cardId();
    // The hero first: only a design hero's id is near enough to 0 to name its soul stones.
    if (!RowByTid(w.design->CardInfos(), cardId)) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    // A hero's stones are the item whose id is the hero's plus a fixed offset; the tests give hero
    // 1 its stones as item 13001.
    Ptr<GDItemInfo> soul = RowByTid(w.design->ItemInfos(), cardId + SpecialIds::SoulItemId);
    if (!soul) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    // A hero already held is refused before anything is taken, so a repeated summon costs nothing.
    if (FindCard(*p.acc, cardId)) return w.DesignFailure(ErrorPathType::eptParamError);
    if (HeldCount(*p.acc, soul->tid()) < soul->callCount()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    auto reply = std::make_shared<RespBase>();
    // The last step that can refuse. The reply is dropped then, with stones and heroes still as
    // they were.
    if (std::string refused = TakeCoin(w, p, soul->mixCoin(), *reply); !refused.empty()) return refused;
    // Takes the hero's own count and not the whole stack: in the tests hero 1 calls with 30 of the
    // 45 stones given.
    PushItem(*reply, TakeItem(*p.acc, soul->tid(), soul->callCount()));
    AddHero(w, p, cardId, *reply);
    return w.Write(reply);
}

std::string PromoteCardStar(World& w, Player& p, const WireRequest& request) {
    Ptr<UserCard> card = FindCard(*p.acc, PayloadOf<UserCard>(request)->cardId());
    if (!card) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Ptr<GDCardStar> row = RowByTid(w.design->CardStars(), card->star());
    // The row of the current star prices the step out of it: a hero at star 3 pays by row 3, and
    // row 4 must exist. So the top star is refused, and so is a row that asks for no stones.
    if (!row || row->updateNumber() <= 0 || !RowByTid(w.design->CardStars(), card->star() + 1))
        return w.DesignFailure(ErrorPathType::eptParamError);
    const int32_t soulId = card->cardId() + SpecialIds::SoulItemId;
    if (HeldCount(*p.acc, soulId) < row->updateNumber()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    auto reply = std::make_shared<RespBase>();
    if (std::string refused = TakeCoin(w, p, row->updateCoin(), *reply); !refused.empty()) return refused;
    PushItem(*reply, TakeItem(*p.acc, soulId, row->updateNumber()));
    // The account gets the new star and the reply a step of 1, from two separate objects. Putting
    // the new star in the delta would make a client at 3 add 4 to it.
    card->star(card->star() + 1);
    auto delta = CardDelta(*card);
    delta->star(1);
    PushCard(*reply, delta);
    return w.Write(reply);
}

std::string PromoteCardQuality(World& w, Player& p, const WireRequest& request) {
    Ptr<UserCard> card = FindCard(*p.acc, PayloadOf<UserCard>(request)->cardId());
    if (!card) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Ptr<GDCardQuality> row = RowByTid(w.design->CardQualitys(), card->qualityId());
    // As with stars, the current quality's row holds the price and the level needed to leave it,
    // and the next quality must exist.
    if (!row || !RowByTid(w.design->CardQualitys(), card->qualityId() + 1) || card->cardLv() < row->reqLv())
        return w.DesignFailure(ErrorPathType::eptParamError);
    // Counts are summed by item before they are compared. If two design rows ask 3 and 2 of one
    // item and 4 are held, each would pass alone, but the sum of 5 is refused. A step with no
    // material rows costs coins only.
    std::map<int32_t, int32_t> materials;
    if (w.design->QualityEvolutions())
        for (const auto& m : *w.design->QualityEvolutions())
            if (m->cardId() == card->cardId() && m->qualityId() == card->qualityId())
                materials[m->itemId()] += m->itemCount();
    // Every material is checked before the first is taken, as nothing below puts one back.
    for (const auto& [itemId, count] : materials)
        if (HeldCount(*p.acc, itemId) < count) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    auto reply = std::make_shared<RespBase>();
    if (std::string refused = TakeCoin(w, p, row->updateCoin(), *reply); !refused.empty()) return refused;
    for (const auto& [itemId, count] : materials) PushItem(*reply, TakeItem(*p.acc, itemId, count));
    card->qualityId(card->qualityId() + 1);
    auto delta = CardDelta(*card);
    delta->qualityId(1);
    PushCard(*reply, delta);
    return w.Write(reply);
}

// A worn item leaves its hero: a delete row for the hero, the item back in the bag.
Ptr<UserItem> TakeOff(Player& p, UserCard& card, int32_t at, RespBase& reply) {
    // Keeps its own reference to the item: RemoveAt drops the one in the list, and the lines below
    // still read it. The index must be a valid one, which both callers' loops ensure.
    Ptr<CardItem> worn = (*card.cardItems())[at];
    card.cardItems()->RemoveAt(at);
    auto gone = std::make_shared<CardItem>(p.userId, card.cardId(), worn->itemId());
    // The same tid as the worn row, so that the delete row names that one.
    gone->tid(worn->tid());
    gone->modType(kDelete);
    PushCardItem(reply, gone);
    // The returned bag row is also pushed to the reply; both callers put it in the reply's list as
    // the item that came off.
    Ptr<UserItem> back = GiveItem(*p.acc, p.userId, worn->itemId(), 1);
    PushItem(reply, back);
    return back;
}

// Either the word "all" or hero ids parted by commas: "1,3" fits heroes 1 and 3 but not 2. The
// word is tested first, as it is no list of ids.
bool Wearable(const GDItemInfo& item, int32_t cardId) {
    if (item.equipCards() == "all") return true;
    for (int32_t id : DeepCopyHelper::GenSplitList(item.equipCards(), ','))
        if (id == cardId) return true;
    return false;
}

std::string AddCardItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<CardItem>(request);
    Ptr<UserCard> card = FindCard(*p.acc, asked->cardId());
    Ptr<GDItemInfo> item = RowByTid(w.design->ItemInfos(), asked->itemId());
    // Must come before the checks below, which read the hero and the item without testing them for
    // null.
    if (!card || !item || HeldCount(*p.acc, asked->itemId()) < 1) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Ptr<GDCardQuality> quality = RowByTid(w.design->CardQualitys(), card->qualityId());
    // Item types 1 to 5 can be worn. The type also stands for the part of the body, so a hero
    // wears at most one item of each.
    const bool equipment = item->itemTypeId() >= 1 && item->itemTypeId() <= 5;
    // The hero's quality row caps the item's quality: with itemQuality 2 an item of qualityType 3
    // is refused.
    if (!equipment || !Wearable(*item, card->cardId()) || card->cardLv() < item->reqCardLv() || !quality ||
        item->qualityType() > quality->itemQuality())
        return w.DesignFailure(ErrorPathType::eptParamError);
    // The list holds what came off, and stays empty when the part was free.
    auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>());
    // A hero that has worn nothing may have no list yet; the loop and the Add below need one.
    if (!card->cardItems()) card->cardItems(std::make_shared<ObservableCollection<Ptr<CardItem>>>());
    // Whatever the hero wears in that part comes off first.
    for (int32_t i = 0; i < card->cardItems()->Count(); ++i)
        if ((*card->cardItems())[i]->itemTypeId() == item->itemTypeId()) {
            // TakeOff shortens the list being walked, so the loop must end here. One match is
            // enough, as each part holds one item.
            reply->list()->push_back(TakeOff(p, *card, i, *reply));
            break;
        }
    PushItem(*reply, TakeItem(*p.acc, item->tid(), 1));
    auto worn = std::make_shared<CardItem>(p.userId, card->cardId(), item->tid());
    worn->tid(item->tid());
    // The loop above compares this type. Without it the next item for the same part would not find
    // this one to take off.
    worn->itemTypeId(item->itemTypeId());
    card->cardItems()->Add(worn);
    // The reply gets a copy, so that the modType set for the client does not end up on the item in
    // the account.
    auto row = std::make_shared<CardItem>();
    DeepCopyHelper::Copy(row.get(), worn.get());
    row->modType(kUpdate);
    PushCardItem(*reply, row);
    return w.Write(reply);
}

std::string RemoveCardItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<CardItem>(request);
    Ptr<UserCard> card = FindCard(*p.acc, asked->cardId());
    // An unknown hero, a hero without a list and an item not worn all fall through to the same
    // refusal. The return inside the loop ends the walk as soon as TakeOff has changed the list.
    if (card && card->cardItems())
        for (int32_t i = 0; i < card->cardItems()->Count(); ++i)
            if ((*card->cardItems())[i]->itemId() == asked->itemId()) {
                auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>());
                reply->list()->push_back(TakeOff(p, *card, i, *reply));
                return w.Write(reply);
            }
    return w.DesignFailure(ErrorPathType::eptDataNoExist);
}

// The held skill of that hero; null when the hero or the skill is not held.
Ptr<UserSkill> HeldSkill(const Player& p, int32_t cardId, int32_t skillId) {
    // The pointer returned is the account's own skill, not a copy: PromoteCardSkill raises the
    // level through it, and reply rows are copied from it first.
    Ptr<UserCard> card = FindCard(*p.acc, cardId);
    if (card && card->cardSkills())
        for (const auto& s : *card->cardSkills())
            if (s->skillId() == skillId) return s;
    return nullptr;
}

// Coins for raising a skill of that type from startLv by addLv levels: the step from level L costs
// levelUp × L + initCoin. Counting stops once past `limit`, as such a batch is refused anyway.
int64_t SkillCoin(const World& w, int32_t skillId, int32_t startLv, int32_t addLv, int64_t limit) {
    Ptr<GDCardSkill> skill = RowByTid(w.design->CardSkills(), skillId);
    // If several rows share the skill's type, the last one counts.
    Ptr<GDSkillUpgrade> upgrade;
    if (skill && w.design->SkillUpgrades())
        for (const auto& u : *w.design->SkillUpgrades())
            if (u->skillType() == skill->skillType()) upgrade = u;
    // No price is told apart from a price of 0 by the -1, which the caller refuses.
    if (!upgrade) return -1;
    int64_t coin = 0;
    // With levelUp 50 and initCoin 100, going from level 1 to 3 costs 150 + 200 = 350. With a
    // limit of 1000 the sum runs 150, 350, 600, 900, 1250 and stops there: not the full price, but
    // surely above the limit. The factors are widened first so the product cannot overflow 32
    // bits.
    for (int32_t i = 0; i < addLv && coin <= limit; ++i)
        coin += int64_t{upgrade->levelUp()} * (int64_t{startLv} + i) + upgrade->initCoin();
    return coin;
}

// A refusal of the batch carries the points and levels the server holds, which the client applies
// after its rollback.
std::string RefuseBatch(World& w, Player& p, ErrorPathType errorPathId, const List<Ptr<UserSkillExt>>& asked) {
    auto reply = ListReply(std::make_shared<List<Ptr<UserSkill>>>());
    // Null entries and skills not held are left out. The values are read from the account, so this
    // must run before the batch changes anything.
    for (const auto& a : asked)
        if (Ptr<UserSkill> held = a ? HeldSkill(p, a->cardId(), a->skillId()) : nullptr) {
            auto row = std::make_shared<UserSkill>();
            DeepCopyHelper::Copy(row.get(), held.get());
            reply->list()->push_back(row);
        }
    auto timer = std::make_shared<UserTimer>();
    timer->skillPt(p.acc->UserInfo()->skillPt());
    reply->modData()->UserTimer(timer);
    return w.DesignFailure(errorPathId, reply);
}

// Two passes: the first prices and checks every entry without changing anything, the second
// applies them. So a batch goes through whole or not at all.
std::string PromoteCardSkill(World& w, Player& p, const WireRequest& request) {
    auto asked = ListPayloadOf<UserSkillExt>(request);
    UserDetail& user = *p.acc->UserInfo();
    int64_t coin = 0;
    int64_t points = 0;  // 64 bits: levels that add up past the int range are no small sum
    std::set<std::pair<int32_t, int32_t>> named;  // each skill once, so each is priced from its level
    if (asked->empty()) return RefuseBatch(w, p, ErrorPathType::eptParamError, *asked);
    for (const auto& a : *asked) {
        Ptr<UserSkill> held = a ? HeldSkill(p, a->cardId(), a->skillId()) : nullptr;
        if (!held) return RefuseBatch(w, p, ErrorPathType::eptDataNoExist, *asked);
        // Pricing starts from the held level. A skill at level 1 named twice for one level each
        // would pay 150 twice, though its second step costs 200.
        if (!named.emplace(a->cardId(), a->skillId()).second)
            return RefuseBatch(w, p, ErrorPathType::eptParamError, *asked);
        // More levels than the points held is refused before pricing, which bounds the count.
        const int64_t c = a->upLv() > 0 && a->upLv() <= user.skillPt()
                              ? SkillCoin(w, held->skillId(), held->skillLv(), a->upLv(), user.coin())
                              : -1;
        // Covers both a level count out of range and a skill without a price.
        if (c < 0) return RefuseBatch(w, p, ErrorPathType::eptParamError, *asked);
        coin += c;
        points += a->upLv();
    }
    // The check on each entry is not enough: with 10 points, two entries of 6 levels each pass it,
    // but together need 12.
    if (user.skillPt() < points) return RefuseBatch(w, p, ErrorPathType::eptParamError, *asked);
    // A price that SkillCoin cut short is already above the coins held, so it is refused here too.
    if (user.coin() < coin) return RefuseBatch(w, p, ErrorPathType::eptShortCoin, *asked);

    // The client applied the batch already: the delta writes the server's values over it.
    user.coin(user.coin() - coin);
    user.skillPt(user.skillPt() - points);
    auto reply = ListReply(std::make_shared<List<Ptr<UserSkill>>>());
    for (const auto& a : *asked) {
        Ptr<UserSkill> held = HeldSkill(p, a->cardId(), a->skillId());
        held->skillLv(held->skillLv() + a->upLv());
        // Each skill is copied twice: a row marked kSet for the changes, and an unmarked one for
        // the list. Both carry the level reached, as adding the step would raise the client's
        // level twice.
        auto row = std::make_shared<UserSkill>();
        DeepCopyHelper::Copy(row.get(), held.get());
        row->modType(kSet);
        PushSkill(*reply, row);
        auto listed = std::make_shared<UserSkill>();
        DeepCopyHelper::Copy(listed.get(), held.get());
        reply->list()->push_back(listed);
    }
    // A fresh row with the coins left, 650 in the test, and not the -350 that TakeCoin would
    // write; hence kSet.
    auto coinRow = Delta(p.userId);
    coinRow->modType(kSet);
    coinRow->coin(user.coin());
    reply->modData()->UserInfo(coinRow);
    // The reset restarts skill-point regeneration on the client.
    auto timer = std::make_shared<UserTimer>();
    timer->skillPt(user.skillPt());
    timer->resetSkill(1);
    reply->modData()->UserTimer(timer);
    PointsChanged(w, p, *reply);
    return w.Write(reply);
}

}  // namespace

// The operations above are local to this file, so each is reached only through its path here.
void AddCardOps(OpTable& table) {
    table.Game("Card/summon_user_card", SummonUserCard);
    table.Game("Card/promote_card_star", PromoteCardStar);
    table.Game("Card/promote_card_quality", PromoteCardQuality);
    table.Game("Card/add_card_item", AddCardItem);
    table.Game("Card/remove_card_item", RemoveCardItem);
    table.Game("Card/promote_card_skill", PromoteCardSkill);
}

}  // namespace Zentro::Glimmark::DevServer
