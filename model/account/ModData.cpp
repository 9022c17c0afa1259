#include "model/account/ModData.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <unordered_map>

#include "model/account/HeldIndex.h"
#include "model/core/ClampToInt32.h"
#include "model/core/Log.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

namespace {
using Names = DeepCopyHelper::Names;

constexpr int32_t Code(ModDataType t) { return static_cast<int32_t>(t); }

bool IsKnownCode(int32_t code) { return code >= Code(ModDataType::mdtNone) && code <= Code(ModDataType::mdtInsert); }

// Codes under which the value rule adds numbers instead of writing them.
bool Adds(int32_t code) {
    return code != Code(ModDataType::mdtReplace) && code != Code(ModDataType::mdtNotnullReplace);
}

// What an update of a held record from `entry` under `code` leaves alone besides the step's own
// names: under an adding code the record's identity and sync marks (adding a matched record's tid
// to itself would corrupt it), and every flag the entry does not carry (it reads false, which
// would otherwise overwrite the held flag).
Names UpdateIgnores(const Names& own, const ObjectBase& entry, int32_t code) {
    Names names = own;
    if (Adds(code)) names.insert(names.end(), {"tid", "modifyTime", "isDelete"});
    for (const PropertyInfo& p : entry.GetClass().properties()) {
        if (!p.IsBag() || p.type->bagKind != ValueKind::Bool) continue;
        if (p.slot(const_cast<ObjectBase&>(entry)).IsAbsent()) names.emplace_back(p.name);
    }
    return names;
}

// How one delta list is merged into its held list.
template <class Rec>
struct ListRule {
    const char* step;
    Names ignores;                 // modType, isNewCard and the match keys
    uint64_t (*key)(const Rec&);   // the match keys, in one number
    int32_t (*count)(const Rec&);  // the count a record is removed at; null: none
    const char* countName;         // its property
    void (*setCount)(Rec&, int32_t);
    void (*stamp)(Rec&, int32_t userId);  // null: no owner to stamp
    bool insertFirst;                     // new records first, else appended
};

uint64_t Keys(int32_t a, int32_t b = 0) { return uint64_t{static_cast<uint32_t>(a)} << 32 | static_cast<uint32_t>(b); }

template <class Rec>
void MergeEntry(HeldIndex<Rec>& index, const Ptr<Rec>& entry, int32_t userId, const ListRule<Rec>& rule) {
    const int32_t code = entry->modType();
    if (code == Code(ModDataType::mdtNone)) return;

    const uint64_t keys = rule.key(*entry);
    const Ptr<Rec> match = index.Find(keys);

    if (code == Code(ModDataType::mdtDelete)) {
        if (match) index.Remove(keys, match);
        return;
    }

    if (match) {
        Rec& target = *match;
        Names ignores = UpdateIgnores(rule.ignores, *entry, code);
        std::optional<int32_t> top;
        if (rule.count && Adds(code)) {
            // A change that takes the count to zero or below removes the record.
            const int64_t change = rule.count(*entry);
            const int64_t sum = rule.count(target) + change;
            if (change != 0 && sum <= 0) {
                index.Remove(keys, match);
                return;
            }
            // A gain past the int range holds the count at the top instead of wrapping it negative.
            if (sum > std::numeric_limits<int32_t>::max()) {
                top = ClampToInt32(sum);
                ignores.emplace_back(rule.countName);
            }
        }
        DeepCopyHelper::UpdateObject(&target, entry.get(), code, &ignores);
        if (top) rule.setCount(target, *top);
        if (rule.count && rule.count(target) < 0) {
            Log("ModData: {0} removed a record whose count became {1}", rule.step, rule.count(target));
            index.Remove(keys, match);
        }
        return;
    }

    if (rule.count && rule.count(*entry) < 0) {
        Log("ModData: {0} skipped a new record with count {1}", rule.step, rule.count(*entry));
        return;
    }
    if (rule.stamp) rule.stamp(*entry, userId);
    index.Put(entry, rule.insertFirst);
}

// Null entries and entries with a code outside ModDataType are skipped; an entry that fails is
// logged and the rest of the list goes on. heldFor names the held list of an entry (null: none);
// each list met gets its index once.
template <class Rec, class HeldFor>
void MergeEntries(const List<Ptr<Rec>>& entries, int32_t userId, const ListRule<Rec>& rule, HeldFor heldFor) {
    std::unordered_map<const ObservableCollection<Ptr<Rec>>*, HeldIndex<Rec>> indexes;
    for (const Ptr<Rec>& entry : entries) {
        if (!entry) {
            Log("ModData: {0} skipped a null entry", rule.step);
            continue;
        }
        if (!IsKnownCode(entry->modType())) {
            Log("ModData: {0} skipped an entry with unknown modType {1}", rule.step, entry->modType());
            continue;
        }
        try {
            const Ptr<ObservableCollection<Ptr<Rec>>> held = heldFor(*entry);
            if (!held) continue;
            HeldIndex<Rec>& index = indexes.try_emplace(held.get(), held, rule.key).first->second;
            MergeEntry(index, entry, userId, rule);
        } catch (const std::exception& e) {
            Log("ModData: {0} skipped an entry: {1}", rule.step, e.what());
        } catch (...) {
            Log("ModData: {0} skipped an entry", rule.step);
        }
    }
}

// The account's list, created empty when it is missing.
template <class T, class Get, class Set>
Ptr<ObservableCollection<T>> HeldList(Get get, Set set) {
    Ptr<ObservableCollection<T>> list = get();
    if (!list) {
        list = std::make_shared<ObservableCollection<T>>();
        set(list);
    }
    return list;
}

uint64_t ItemKeys(const UserItem& r) { return Keys(r.itemId()); }
uint64_t CardKeys(const UserCard& r) { return Keys(r.cardId()); }
uint64_t GearKeys(const CardItem& r) { return Keys(r.cardId(), r.itemId()); }
uint64_t SkillKeys(const UserSkill& r) { return Keys(r.cardId(), r.skillId()); }
uint64_t BuyKeys(const BuyInfo& r) { return Keys(r.actionId(), r.sourceId()); }

// Equipment and skills: each entry goes to the list of the first held hero with its cardId (created
// on the hero when missing, by listOf); without a hero list the step does nothing, and an entry for
// a hero the account does not hold is skipped.
template <class Rec, class ListOf>
void MergeIntoHeroes(const List<Ptr<Rec>>& entries, int32_t userId, AccData& data, const ListRule<Rec>& rule,
                     ListOf listOf) {
    const Ptr<ObservableCollection<Ptr<UserCard>>> cards = data.UserCards();
    if (!cards) return;
    HeldIndex<UserCard> heroes(cards, &CardKeys);
    MergeEntries(entries, userId, rule, [&](const Rec& e) -> Ptr<ObservableCollection<Ptr<Rec>>> {
        const Ptr<UserCard> card = heroes.Find(Keys(e.cardId()));
        return card ? listOf(*card) : nullptr;
    });
}

template <class Rec>
void StampUser(Rec& r, int32_t userId) {
    r.userId(userId);
}

int32_t ItemCount(const UserItem& r) { return r.itemCount(); }
int32_t BuyCount(const BuyInfo& r) { return r.sourceValue(); }
void SetItemCount(UserItem& r, int32_t n) { r.itemCount(n); }
void SetBuyCount(BuyInfo& r, int32_t n) { r.sourceValue(n); }

template <class F>
void RunStep(const char* step, F f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        Log("ModData: {0} failed: {1}", step, e.what());
    } catch (...) {
        Log("ModData: {0} failed", step);
    }
}
}  // namespace

DeepCopyHelper::Names ModData::getUpdateIrgoneList(const char* key, const char* key1, const char* key2) {
    Names names{"modType", "isNewCard"};
    for (const char* k : {key, key1, key2})
        if (k) names.emplace_back(k);
    return names;
}

void ModData::MargeAccData(int32_t userId, AccData* data) noexcept {
    if (!data) return;
    RunStep("UserInfo", [&] { MargeUserInfo(*data); });
    RunStep("MargeUserItem", [&] { MargeUserItem(userId, *data); });
    RunStep("MargeUserCard", [&] { MargeUserCard(userId, *data); });
    RunStep("MargeUserCardItem", [&] { MargeUserCardItem(userId, *data); });
    RunStep("MargeUserCardSkill", [&] { MargeUserCardSkill(userId, *data); });
    RunStep("MargeBuyInfo", [&] { MargeBuyInfo(userId, *data); });
    RunStep("MargeUserTimer", [&] { MargeUserTimer(*data); });
}

void ModData::MargeUserInfo(AccData& data) const {
    const Ptr<UserDetail> delta = UserInfo();
    if (!delta) return;
    const Ptr<UserDetail> held = data.UserInfo();
    if (!held) {
        Log("ModData: the account has no UserInfo; its delta is skipped");
        return;
    }
    const int32_t code = delta->modType();
    const Names ignores = UpdateIgnores(getUpdateIrgoneList(nullptr), *delta, code);
    DeepCopyHelper::UpdateObject(held.get(), delta.get(), code, &ignores);
    // The shop and share flags are 0/1 marks that deltas move by +1 and -1.
    if (held->isGnomeShop() > 1) held->isGnomeShop(1);
    if (held->isVacantShop() > 1) held->isVacantShop(1);
    if (held->isShared() > 1) held->isShared(1);
    if (delta->isGnomeShop() < 0) held->isGnomeShop(0);
    if (delta->isVacantShop() < 0) held->isVacantShop(0);
}

void ModData::MargeUserItem(int32_t userId, AccData& data) const {
    const Ptr<List<Ptr<UserItem>>> entries = UserItems();
    if (!entries || entries->empty()) return;
    static const ListRule<UserItem> rule{"MargeUserItem",
                                         getUpdateIrgoneList("userId", "itemId"),
                                         &ItemKeys,
                                         &ItemCount,
                                         "itemCount",
                                         &SetItemCount,
                                         &StampUser<UserItem>,
                                         true};
    const auto held =
        HeldList<Ptr<UserItem>>([&] { return data.UserItems(); }, [&](const auto& l) { data.UserItems(l); });
    MergeEntries(*entries, userId, rule, [&](const UserItem&) { return held; });
}

void ModData::MargeUserCard(int32_t userId, AccData& data) const {
    const Ptr<List<Ptr<UserCard>>> entries = UserCards();
    if (!entries || entries->empty()) return;
    static const ListRule<UserCard> rule{"MargeUserCard",
                                         getUpdateIrgoneList("userId", "cardId"),
                                         &CardKeys,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         &StampUser<UserCard>,
                                         false};
    const auto held =
        HeldList<Ptr<UserCard>>([&] { return data.UserCards(); }, [&](const auto& l) { data.UserCards(l); });
    MergeEntries(*entries, userId, rule, [&](const UserCard&) { return held; });
}

void ModData::MargeUserCardItem(int32_t userId, AccData& data) const {
    const Ptr<List<Ptr<CardItem>>> entries = CardItems();
    if (!entries || entries->empty()) return;
    static const ListRule<CardItem> rule{"MargeUserCardItem",
                                         getUpdateIrgoneList("userId", "cardId", "itemId"),
                                         &GearKeys,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         &StampUser<CardItem>,
                                         false};
    MergeIntoHeroes(*entries, userId, data, rule, [](UserCard& card) {
        return HeldList<Ptr<CardItem>>([&] { return card.cardItems(); }, [&](const auto& l) { card.cardItems(l); });
    });
}

void ModData::MargeUserCardSkill(int32_t userId, AccData& data) const {
    const Ptr<List<Ptr<UserSkill>>> entries = CardSkills();
    if (!entries || entries->empty()) return;
    static const ListRule<UserSkill> rule{"MargeUserCardSkill",
                                          getUpdateIrgoneList("userId", "cardId", "skillId"),
                                          &SkillKeys,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          &StampUser<UserSkill>,
                                          false};
    MergeIntoHeroes(*entries, userId, data, rule, [](UserCard& card) {
        return HeldList<Ptr<UserSkill>>([&] { return card.cardSkills(); }, [&](const auto& l) { card.cardSkills(l); });
    });
}

void ModData::MargeBuyInfo(int32_t userId, AccData& data) const {
    const Ptr<List<Ptr<BuyInfo>>> entries = BuyInfos();
    if (!entries || entries->empty()) return;
    static const ListRule<BuyInfo> rule{"MargeBuyInfo", getUpdateIrgoneList("actionId", "sourceId"),
                                        &BuyKeys,       &BuyCount,
                                        "sourceValue",  &SetBuyCount,
                                        nullptr,        true};
    const auto held = HeldList<Ptr<BuyInfo>>([&] { return data.BuyInfos(); }, [&](const auto& l) { data.BuyInfos(l); });
    MergeEntries(*entries, userId, rule, [&](const BuyInfo&) { return held; });
}

void ModData::MargeUserTimer(AccData& data) const {
    const Ptr<::Zentro::Glimmark::Model::UserTimer> timer = UserTimer();
    if (!timer) return;
    const Ptr<UserDetail> held = data.UserInfo();
    if (!held) {
        Log("ModData: the account has no UserInfo; the timer is skipped");
        return;
    }
    if (timer->resetEnergy() == 1) held->energy(timer->energy());
    if (timer->resetSkill() == 1) held->skillPt(timer->skillPt());
    if (timer->resetBread() == 1) held->bread(timer->bread());
    if (timer->energyTime() > 0) held->energyTime(timer->energyTime());
    if (timer->skillPtTime() > 0) held->skillPtTime(timer->skillPtTime());
    if (timer->breadTime() > 0) held->breadTime(timer->breadTime());
    if (timer->maxNormalId() > 0) held->maxNormalId(timer->maxNormalId());
    if (timer->maxNightId() > 0) held->maxNightId(timer->maxNightId());
}

}  // namespace Zentro::Glimmark::Model
