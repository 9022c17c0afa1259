#pragma once
// The process-wide locator through which the model and the data engine find the services of the
// layers above them, the home of the account-validity flag and of the shared game formulas.
#include <atomic>
#include <cstdint>
#include <optional>

#include "model/account/Experience.h"
#include "model/account/IDataManage.h"
#include "model/account/IDataPersistence.h"
#include "model/account/IErrorPathFinder.h"
#include "model/account/IViewSystem.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class CardDataEx;
class CardInfo;
class LevelInfo;
class TownTask;
class UserCard;
class UserDetail;

class ProviderManage {
public:
    // The one instance, created on first use; safe from any thread. Never null.
    static ProviderManage* SharedInstance();
    // The instance without creating it: null before the first SharedInstance().
    static ProviderManage* SI();

    ProviderManage(const ProviderManage&) = delete;
    ProviderManage& operator=(const ProviderManage&) = delete;

    // The services are not owned: each lives until the process ends. Registered once at start-up
    // on the main thread and read from the main thread and the pool thread afterwards.
    IDataManage* DataManage() const { return dataManage_.load(std::memory_order_acquire); }
    void DataManage(IDataManage* value) { dataManage_.store(value, std::memory_order_release); }
    IErrorPathFinder* ErrorPathFinder() const { return errorPathFinder_.load(std::memory_order_acquire); }
    void ErrorPathFinder(IErrorPathFinder* value) { errorPathFinder_.store(value, std::memory_order_release); }
    // Null when the process runs without views.
    IViewSystem* ViewSystem() const { return viewSystem_.load(std::memory_order_acquire); }
    void ViewSystem(IViewSystem* value) { viewSystem_.store(value, std::memory_order_release); }
    // Kept for the local store; nothing sets or reads it today.
    IDataPersistence* Persistence() const { return persistence_.load(std::memory_order_acquire); }
    void Persistence(IDataPersistence* value) { persistence_.store(value, std::memory_order_release); }

    // The last verdict on the login: null until known, true after a successful login or
    // registration, false after a reply that demands a new login. Written by reply handlers on
    // the main thread or a pool thread.
    std::optional<bool> IsAccountValid() const;
    void IsAccountValid(std::optional<bool> value);

    // ---- Formulas: previews of what the server decides. Each reads the design data, the constants
    // and the account through DataManage() at every call and changes nothing; a missing service,
    // group, row or input gives the empty answer (null, 0, an empty list, a zero Experience).

    // A hero's computed stats, with or without its equipment; null without the hero's base row.
    Ptr<CardDataEx> CelCardData(const UserCard* card, bool includeEquipment) const;
    // A hero's ability score (combat power).
    int32_t CelCardAbility(const UserCard* card, int32_t skillPoint) const;

    // Null when the VIP level allows a sweep of battleCount runs; else the message to show, naming
    // the lowest VIP level that does when there is one. Without VIP rows it refuses, and without the
    // message row it refuses with a plain message box of that code.
    Ptr<ErrorPath> CheckLevelSweep(int32_t vip, int32_t battleCount) const;
    // Coins to enchant with that many energy points.
    int32_t celEnchantCoin(int32_t energy) const;
    // Coins to strengthen an item of quality type qualityType from startLv by addLv levels.
    int32_t celStrengCoin(int32_t qualityType, int32_t startLv, int32_t addLv) const;
    // How many strengthen levels from startLv the player's coins pay for.
    int32_t celMaxStrengLevel(int32_t qualityType, int32_t startLv) const;
    // Coins to raise a skill of skillType from startLv by addLv levels.
    int32_t celSkillUpCoin(int32_t skillType, int32_t startLv, int32_t addLv) const;
    // Coins to raise a hero's quality, or star, by that many grades.
    int32_t celQualityUpCoin(int32_t startQuality, int32_t upQuality) const;
    int32_t celStarUpCoin(int32_t startStar, int32_t upStar) const;
    // The soul-stone count shown on the reward card of a whole hero.
    int32_t celSubsidySoulCount(int32_t cardId) const;
    // The level reached with exp more experience (0: the current state; negative: the state before a
    // gain the account already holds). A hero does not grow past the player's level userLv.
    Experience AddUserExp(const UserDetail* userInfo, int32_t exp) const;
    Experience AddCardExp(int32_t userLv, const UserCard* userCard, int32_t exp) const;
    // The chance, 0 to 1, of a town-hall task with the chosen heroes (their server-sent ability), or
    // with a summed ability and the heroes' ids.
    float CelTownTaskRate(const TownTask* town, const List<Ptr<UserCard>>& cards) const;
    float CelTownTaskRateExt(const TownTask* town, int32_t cardAbility, const List<int32_t>& cards) const;
    // The heroes a level needs, or recommends, each once; never null.
    Ptr<List<Ptr<CardInfo>>> GetNecessaryCards(const LevelInfo* info) const;
    Ptr<List<Ptr<CardInfo>>> GetRecommendCards(const LevelInfo* info) const;

private:
    ProviderManage() = default;

    enum class Validity : int8_t { Unknown, Valid, Invalid };

    std::atomic<IDataManage*> dataManage_{nullptr};
    std::atomic<IErrorPathFinder*> errorPathFinder_{nullptr};
    std::atomic<IViewSystem*> viewSystem_{nullptr};
    std::atomic<IDataPersistence*> persistence_{nullptr};
    std::atomic<Validity> isAccountValid_{Validity::Unknown};
};

}  // namespace Zentro::Glimmark::Model
