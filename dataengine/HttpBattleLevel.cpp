/*
 * Runs the player's level battles against the account server: it fetches the level lists, begins
 * and ends battles, sweeps, buys attempts and picks up treasure. Most calls pack their question
 * into a BattleInfo and give the road an internal step, which brings the local level objects up to
 * date before the caller's completion runs. Beginning and ending a battle take two requests, first
 * the server's clock and then the battle post made from its answer. The two Regen methods turn the
 * server's short states into full sub-levels linked to their level, and the later steps follow
 * those links to count attempts. The steps hold shared pointers to the caller's objects and change
 * them in place.
 */
#include "dataengine/HttpBattleLevel.h"

#include <algorithm>

#include "dataengine/DataManage.h"
#include "dataengine/LogHelper.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"
#include "model/core/ClampToInt32.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/DeepCopyHelper.h"
#include "model/game/DailyDictionary.h"
#include "model/game/GameData.h"
#include "model/game/GameDataUtils.h"
#include "model/game/LevelDictionary.h"

namespace Zentro::Glimmark::DataEngine {

using namespace Model;

namespace {

// The models keep the level type as a plain integer, so the enum values are converted once for the
// comparisons below.
constexpr int32_t kNormal = static_cast<int32_t>(LevelType::lltNormal);
constexpr int32_t kNightmare = static_cast<int32_t>(LevelType::lltNightmare);
constexpr int32_t kSpecial = static_cast<int32_t>(LevelType::lltSpecial);

// Null while the design data or its level part is not there. The result is a plain pointer that
// keeps nothing alive, so use it within one call and do not store it.
const LevelDictionary* Levels() {
    GameData* game = DataManage::Current().GameInfo();
    return game ? game->Level().get() : nullptr;
}
// A null result may mean a missing design dictionary as well as a missing row, so callers test it
// before use.
Ptr<SubLevel> DesignSubLevel(int32_t tid) {
    const LevelDictionary* levels = Levels();
    return levels ? levels->SubLevels[tid] : nullptr;
}
Ptr<LevelInfo> DesignLevel(int32_t tid) {
    const LevelDictionary* levels = Levels();
    return levels ? levels->LevelInfos[tid] : nullptr;
}

// What the building reads of the player and the constants, read once per reply.
struct Reading {
    // Stays 0 without a user record, and then each unreported weekday sub-level with a reqLv above
    // 0 is built as locked.
    int32_t userLevel = 0;
    bool vipAutoBattle = false;
    int32_t maxLevelCount = 0;
    int32_t maxLevelStar = 0;

    Reading() {
        DataManage& dm = DataManage::Current();
        if (const Ptr<UserDetail>& user = dm.AccInfo()->UserInfo()) {
            userLevel = user->userLevel();
            // VIP level 0 has no privilege, whatever its row says.
            if (user->vip() >= 1) {
                GameData* game = dm.GameInfo();
                const DailyDictionary* daily = game ? game->Daily().get() : nullptr;
                const Ptr<VipPrivilege> vip = daily ? daily->VipPrivileges[user->vip()] : nullptr;
                // This privilege opens auto battle on sub-levels that have no star yet.
                vipAutoBattle = vip && vip->autoBattleType() >= 1;
            }
        }
        if (const GameConst* config = dm.GameConfig()) {
            maxLevelCount = config->MaxLevelCount();
            maxLevelStar = config->MaxLevelStar();
        }
    }
};

// A sub-level without its design row is not time-limited: the map must not shut what it cannot
// describe.
bool TimeLimited(const Ptr<SubLevel>& design) { return design && design->levelType() != kNormal; }

// Called from the internal steps, so it runs before the road merges the reply's changes into the
// account. Both the list and its entries may be null.
void FlagRewards(const RespBase& reply, const List<Ptr<LevelReward>>* rewards) {
    if (!rewards) return;
    for (const Ptr<LevelReward>& reward : *rewards)
        if (reward) reward->isNewCard(HttpUserBase::checkNewCard(&reply, reward->itemId()));
}

// Lowers the attempts after `count` battles: a nightmare sub-level's own, or every sub-level of its
// weekday level. Returns the weekday level's design type, so the caller can count the battle.
int32_t SpendAttempts(BattleSubLevel& level, int32_t count) {
    const Ptr<SubLevel> design = DesignSubLevel(level.tid());
    // Without a design row the kind of sub-level is unknown, so no attempt is taken. Normal
    // sub-levels pass through below with their count unchanged too.
    if (!design) return 0;
    if (design->levelType() == kNightmare) {
        // The difference is taken in 64 bits and then brought into the 32-bit range, so extreme
        // counts cannot overflow. With 5 attempts left, a sweep of 3 leaves 2.
        level.lastCount(Model::ClampToInt32(int64_t{level.lastCount()} - count));
    } else if (design->levelType() == kSpecial) {
        // The attempts of a weekday level are shared, so each of its sub-levels has to show the
        // same number. The owner is reached through the link set in RegenSpLevels; without it
        // nothing is lowered.
        const Ptr<ILevelInfo> owner = level.battleLevel();
        if (const auto subs = owner ? owner->userLevels() : nullptr)
            for (const Ptr<BattleSubLevel>& sub : *subs)
                if (sub) sub->lastCount(Model::ClampToInt32(int64_t{sub->lastCount()} - count));
    }
    return design->levelType();
}

void SetCards(BattleInfo& info) {
    if (auto ids = HttpUserBase::genCards(info.userCards().get())) {
        info.cards(*ids);
    } else {
        // The typed setter needs a value to take, so when genCards yields none the member is set
        // by name with an empty Value.
        info.Intenal_SP("cards", Value(), Value(info.cards()));
    }
}

}  // namespace

// The wanted type travels as the levelType of an otherwise fresh BattleInfo. The step builds the
// sub-levels first, so the completion finds userLevels filled instead of the raw server states.
void HttpBattleLevel::GetBattleLevels(LevelType type, Done<LevelsReply> completedEvent, Failed failedEvent) {
    auto asked = std::make_shared<BattleInfo>();
    asked->levelType(static_cast<int32_t>(type));
    auto step = [](const Ptr<LevelsReply>& r) {
        if (r) RegenLevels(r->list().get());
    };
    doAsyncWeb<LevelsReply>(getAccountByPath("BattleLevel/get_battle_level"), ParamHelper::getObjectParam(asked),
                            std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpBattleLevel::GetSpecailLevels(Done<SpecialLevelsReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<SpecialLevelsReply>& r) {
        // The list is passed on as changeable because RegenSpLevels also appends levels, so the
        // completion may see more of them than the server sent.
        if (r) RegenSpLevels(r->list().get());
    };
    doAsyncWeb<SpecialLevelsReply>(getAccountByPath("BattleLevel/get_special_level"), ParamHelper::getBaseParam(0),
                                   std::move(completedEvent), std::move(failedEvent), true, step);
}

// Asks for the server's time first and posts the battle only from that answer. The caller's info
// is filled in on the way, so it must not be reused for another battle while this is pending.
void HttpBattleLevel::BeginBattleLevels(const Ptr<BattleInfo>& info, Done<SessionReply> completedEvent,
                                        Failed failedEvent) {
    // Reports through the failure delegate and posts nothing, not even the clock request.
    if (!info) return MissingArgument(failedEvent, "BattleLevel/begin_level_battle");
    // Read now, because the answer arrives later and the lambda does not hold this object.
    const bool dealView = IsDealView();
    // The clock's failure goes to the caller too: a battle that cannot begin must say so.
    GetSystemTime(
        [info, dealView, completedEvent, failedEvent](const Ptr<RespBase>& clock) {
            // Only a successful clock reply leads on to the post. Failures reach the caller
            // through the failedEvent given to GetSystemTime below.
            if (!clock || !clock->isSuccess()) return;
            // Taken after the clock has answered, so the wait for it is not counted as battle
            // time, and the client and server times sent belong to the same moment.
            info->clientBeginTime(DateTimeHelper::ParseNow());
            info->serverTime(clock->time());
            SetCards(*info);
            // A new object: the caller's may be gone by now, and the road keeps its own state.
            HttpBattleLevel next;
            next.IsDealView(dealView);
            next.doAsyncWeb<SessionReply>(next.getAccountByPath("BattleLevel/begin_level_battle"),
                                          ParamHelper::getObjectParam(info), completedEvent, failedEvent);
        },
        failedEvent);
}

void HttpBattleLevel::EndBattleLevels(const Ptr<BattleSubLevel>& level, const Ptr<BattleInfo>& info,
                                      Done<ResultReply> completedEvent, Failed failedEvent) {
    if (!info) return MissingArgument(failedEvent, "BattleLevel/end_level_battle");
    // Taken before the clock is asked, so that its round trip can be measured. With t0 at 100000,
    // an answer at 100250 and an offset of 60000 so far, the offset sent is 60250.
    const int64_t t0 = DateTimeHelper::ParseNow();
    const bool dealView = IsDealView();
    GetSystemTime(
        [level, info, t0, dealView, completedEvent, failedEvent](const Ptr<RespBase>& clock) {
            if (!clock || !clock->isSuccess()) return;
            info->clientEndTime(DateTimeHelper::ParseNow());
            info->serverTime(clock->time());
            // The battle's own length grows by the clock's round trip.
            info->clientOffsetTime(info->clientOffsetTime() + info->clientEndTime() - t0);
            // The step keeps level and info alive until the reply is handled. It needs info
            // because the win is read from what the client sent, not from the reply.
            auto step = [level, info](const Ptr<ResultReply>& r) {
                if (r) AfterBattle(level, *info, *r);
            };
            HttpBattleLevel next;
            next.IsDealView(dealView);
            next.doAsyncWeb<ResultReply>(next.getAccountByPath("BattleLevel/end_level_battle"),
                                         ParamHelper::getObjectParam(info), completedEvent, failedEvent, true, step);
        },
        failedEvent);
}

void HttpBattleLevel::BuyLevelCount(const Ptr<BattleSubLevel>& level, Done<RespBase> completedEvent,
                                    Failed failedEvent) {
    auto asked = std::make_shared<BattleInfo>();
    // A null level is sent as id 0 and leaves the decision to the server; the step then has
    // nothing to change.
    asked->subLevelId(level ? level->tid() : 0);
    // Runs only for a successful reply and sets the count back to the maximum instead of adding to
    // it: 0 of 3 becomes 3, and so does 1 of 3.
    auto step = [level](const Ptr<RespBase>&) {
        if (level) level->lastCount(level->lastMaxCount());
    };
    doAsyncWeb<RespBase>(getAccountByPath("Point/buy_level_count"), ParamHelper::getObjectParam(asked),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpBattleLevel::SweepBattleLevel(const Ptr<BattleSubLevel>& level, int32_t sweepCount,
                                       Done<SweepReply> completedEvent, Failed failedEvent) {
    auto asked = std::make_shared<BattleInfo>();
    asked->subLevelId(level ? level->tid() : 0);
    asked->sweepCount(sweepCount);
    // Carries the requested number of sweeps along, since that number, not one from the reply, is
    // taken off the attempts.
    auto step = [level, sweepCount](const Ptr<SweepReply>& r) {
        if (r) AfterSweep(level, sweepCount, *r);
    };
    doAsyncWeb<SweepReply>(getAccountByPath("BattleLevel/sweep_battle_level"), ParamHelper::getObjectParam(asked),
                           std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpBattleLevel::PickupLevelTreasure(const Ptr<BattleLevel>& level, int32_t levelStar,
                                          Done<ResultReply> completedEvent, Failed failedEvent) {
    auto asked = std::make_shared<BattleInfo>();
    asked->levelId(level ? level->tid() : 0);
    asked->levelStar(levelStar);
    // Marks the star step as picked only once the server has agreed, so a failed call leaves the
    // level as it was. The reply itself is not read here.
    auto step = [level, levelStar](const Ptr<ResultReply>&) {
        if (level) level->SetPickStar(static_cast<LevelStarType>(levelStar));
    };
    doAsyncWeb<ResultReply>(getAccountByPath("BattleLevel/pickup_level_treasure"), ParamHelper::getObjectParam(asked),
                            std::move(completedEvent), std::move(failedEvent), true, step);
}

// Builds the full sub-levels of the campaign from the states the server sent, one for each state
// and in the same order. Sub-levels the server did not report do not appear, unlike in
// RegenSpLevels, which starts from the design rows.
void HttpBattleLevel::RegenLevels(const List<Ptr<BattleLevel>>* list) {
    if (!list || list->empty()) return;
    const Reading read;
    for (const Ptr<BattleLevel>& level : *list) {
        // Levels without server states are left alone, and that includes those already built,
        // whose states are dropped at the end of the loop. A second pass over the same list
        // therefore changes nothing.
        if (!level || !level->_serverLevels()) continue;
        auto built = std::make_shared<List<Ptr<BattleSubLevel>>>();
        level->userLevels(built);
        for (const Ptr<BattleSubLevelBase>& state : *level->_serverLevels()) {
            if (!state) continue;
            auto sub = std::make_shared<BattleSubLevel>();
            // The copy comes first: the tid used for the design lookup comes from it, and the
            // values set afterwards must win over the copied ones.
            DeepCopyHelper::Copy(sub.get(), state.get());
            built->push_back(sub);
            sub->lastMaxCount(read.maxLevelCount);
            const Ptr<SubLevel> design = DesignSubLevel(sub->tid());
            sub->subLevel(design);
            // The way back to the owner, which SpendAttempts and AfterBattle need.
            sub->battleLevel(level);
            if (design) sub->levelInfo(DesignLevel(design->levelId()));
            // One star means passed. If the maximum is 3 stars, a sub-level with 1 star can be
            // auto-battled but not swept, one with 3 stars can do both, and one with none gets
            // auto battle only through the VIP privilege.
            if (state->star() >= 1) {
                sub->levelPass(true);
                sub->canAutoBattle(true);
            }
            if (read.vipAutoBattle) sub->canAutoBattle(true);
            if (state->star() >= read.maxLevelStar) sub->canSweep(true);
            if (level->levelType() == kNormal) {
                // Normal sub-levels get a fixed count that SpendAttempts never lowers. Nightmare
                // ones keep the count copied from the server, and more can be bought.
                sub->lastCount(NormalLevelCount);
            } else if (level->levelType() == kNightmare) {
                sub->canBuyCount(true);
            }
            // A sub-level without a design row stays in the list with a null design, so code that
            // reads subLevel() or levelInfo() must be ready for null.
            if (!design) Log::LogHelper::Warning("SubLevel {0} is not exits.", sub->tid());
            sub->IsTimeLimited(TimeLimited(design));
        }
        level->_serverLevels(nullptr);
    }
}

// Builds the weekday levels from the design rows and lays the server's states over them, then
// appends the levels the server left out. A level without a design row is skipped and keeps its
// server states.
void HttpBattleLevel::RegenSpLevels(List<Ptr<SpecialLevel>>* list) {
    if (!list) return;
    const Reading read;
    for (const Ptr<SpecialLevel>& special : *list) {
        if (!special) continue;
        const Ptr<LevelInfo> design = DesignLevel(special->tid());
        if (!design) continue;
        auto built = std::make_shared<List<Ptr<BattleSubLevel>>>();
        // Set before the design's sub-levels are checked, so a level with a design row but no
        // sub-levels ends up with an empty list, not a null one.
        special->userLevels(built);
        if (!design->SubLevels || design->SubLevels->empty()) continue;
        const auto& states = special->_serverLevels();
        for (const Ptr<SubLevel>& d : *design->SubLevels) {
            if (!d) continue;
            // Stays null when the server reported nothing for this design row; the sub-level is
            // then made from the design and the player's level alone.
            Ptr<BattleSubLevelBase> state;
            if (states)
                for (const Ptr<BattleSubLevelBase>& s : *states)
                    if (s && s->tid() == d->tid()) {
                        state = s;
                        break;
                    }
            auto sub = std::make_shared<BattleSubLevel>();
            if (state) {
                DeepCopyHelper::Copy(sub.get(), state.get());
            } else {
                sub->tid(d->tid());
                sub->isLock(read.userLevel < d->reqLv() ? 1 : 0);
                // At most one locked sub-level that the server did not report.
                const bool lockedShown =
                    std::ranges::any_of(*built, [](const Ptr<BattleSubLevel>& b) { return b && b->isLock() >= 1; });
                // Leaving the loop also drops the rows that follow, so their order counts. For a
                // player of level 20 and unreported rows with reqLv 10, 20, 30 and 40, the first
                // two are open, 30 is shown locked and 40 ends the loop. A locked sub-level
                // reported by the server counts as the shown one too.
                if (sub->isLock() >= 1 && lockedShown) break;
            }
            // The attempts belong to the whole weekday level, so each sub-level gets the same
            // number: a maximum of 3 with 1 battle fought gives 2 everywhere.
            sub->lastCount(Model::ClampToInt32(int64_t{special->lastMaxCount()} - special->battleCount()));
            sub->lastMaxCount(special->lastMaxCount());
            sub->levelInfo(design);
            sub->battleLevel(special);
            sub->subLevel(d);
            sub->IsTimeLimited(TimeLimited(d));
            if (sub->star() >= 1) {
                sub->levelPass(true);
                sub->canAutoBattle(true);
            }
            if (read.vipAutoBattle) sub->canAutoBattle(true);
            // Unlike the campaign, sweeping here also asks for the player level in the design row.
            if (sub->star() >= read.maxLevelStar && read.userLevel >= design->sweepLv()) sub->canSweep(true);
            built->push_back(sub);
        }
        // Once the states are gone, another pass would build every sub-level as unreported, so a
        // list is to be built once per reply.
        special->_serverLevels(nullptr);
    }

    // The weekday levels the server did not list, shut, so the map can show them all.
    const LevelDictionary* levels = Levels();
    if (!levels) return;
    // The design dictionary holds levels of other types as well. Ids from this one upwards are
    // taken as weekday levels, so that id order is relied on here.
    const int32_t firstSpecial = GameDataUtils::getFirstLevelId(LevelType::lltSpecial);
    for (const auto& [tid, design] : levels->LevelInfos) {
        if (tid < firstSpecial || !design) continue;
        const int32_t id = tid;  // clang 14 cannot capture a structured binding
        // The server's levels come first in the list and are kept; the search prevents a second
        // entry with the same tid. Appending is harmless to the loop, which walks the design
        // dictionary and not the list.
        const bool listed =
            std::ranges::any_of(*list, [id](const Ptr<SpecialLevel>& s) { return s && s->tid() == id; });
        if (listed) continue;
        auto added = std::make_shared<SpecialLevel>();
        added->levelType(kSpecial);
        added->tid(tid);
        added->lastMaxCount(design->limitCount());
        // The open days are stored as text, so "1,3,5" becomes a list of three numbers.
        added->WeekDays(std::make_shared<List<int32_t>>(DeepCopyHelper::GenSplitList(design->openDays(), ',')));
        added->isLock(1);
        // An empty list rather than null, since AfterBattle and the map's readers can then treat a
        // shut level like any other.
        added->userLevels(std::make_shared<List<Ptr<BattleSubLevel>>>());
        list->push_back(added);
    }
}

// A lost battle or a missing level changes nothing here: no attempt is counted and no reward or
// task is handled.
void HttpBattleLevel::AfterBattle(const Ptr<BattleSubLevel>& level, const BattleInfo& info, const ResultReply& reply) {
    if (info.isWin() < 1 || !level) return;
    // For a weekday level the battle count rises as the attempts fall, which keeps lastCount equal
    // to lastMaxCount minus battleCount. From 3 with 1 fought, a win turns 2 left into 1 left and
    // the count into 2. The cast is needed because the link gives only the level interface.
    if (SpendAttempts(*level, 1) == kSpecial)
        if (auto special = std::dynamic_pointer_cast<SpecialLevel>(level->battleLevel()))
            if (special->userLevels()) special->battleCount(Model::ClampToInt32(int64_t{special->battleCount()} + 1));
    const Ptr<BattleResult>& result = reply.obj();
    // The attempt is already counted by now, so a reply without a result loses only the reward
    // flags and the tasks.
    if (!result) return;
    FlagRewards(reply, result->rewards().get());
    doFinishTasks(&reply, result->finishTasks().get());
}

// Takes off all the sweeps at once and asks for no win, as no single battle was played on the
// client. A null level ends it before the rewards and tasks are looked at.
void HttpBattleLevel::AfterSweep(const Ptr<BattleSubLevel>& level, int32_t sweepCount, const SweepReply& reply) {
    if (!level) return;
    SpendAttempts(*level, sweepCount);
    const Ptr<SweepResult>& result = reply.obj();
    if (!result) return;
    if (result->extraRewards()) {
        FlagRewards(reply, result->extraRewards().get());
        if (const auto& battles = result->battleResults())
            for (const Ptr<BattleResult>& battle : *battles)
                if (battle) FlagRewards(reply, battle->rewards().get());
    }
    doFinishTasks(&reply, result->finishTasks().get());
}

}  // namespace Zentro::Glimmark::DataEngine
