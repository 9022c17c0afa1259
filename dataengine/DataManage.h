#pragma once
// The process-wide data manager: it owns the account state, the design tables (as received, as
// dictionaries and as constants), the custom values and the red-dot list for the whole run, is the
// model's data service and error-path finder, and holds the small game rules that read them.
//
// Before the first account load the player record (AccInfo()->UserInfo()) is missing, and every
// rule that reads it answers its empty value.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dataengine/DataBase.h"
#include "dataengine/ProcessChangedEventArgs.h"
#include "model/account/AccData.h"
#include "model/account/BuyActionInfo.h"
#include "model/account/GameUser.h"
#include "model/account/IDataManage.h"
#include "model/account/IDataPersistence.h"
#include "model/account/IErrorPathFinder.h"
#include "model/account/ModData.h"
#include "model/account/RespBase.h"
#include "model/account/ServerInfo.h"
#include "model/account/SystemUrl.h"
#include "model/account/UserData.h"
#include "model/account/UserHeaderInfo.h"
#include "model/core/JsonData.h"
#include "model/data/Enumerations.h"
#include "model/data/GameCollection.h"
#include "model/data/GameConst.h"
#include "model/game/DailyRecords.h"
#include "model/game/GameData.h"
#include "platform/engine/Event.h"

namespace Zentro::Glimmark::DataEngine {

class DataManage final : public DataBase, public Model::IDataManage, public Model::IErrorPathFinder {
public:
    using PointList = Model::Ptr<Model::List<int32_t>>;
    using PointChangedEventHandler = Platform::Event<DataManage*, const PointList&>;
    using TaskList = Model::Ptr<Model::List<Model::Ptr<Model::TaskInfo>>>;

    static constexpr const char* CustomDataKey = "CustomData";
    // Where an unreadable custom-values text is kept for recovery. The store files keys by their
    // first seven bytes, so the name must not start like CustomDataKey or the next save overwrites it.
    static constexpr const char* UnreadableCustomDataKey = "UnreadableCustomData";
    static constexpr const char* ClientDeviceIdKey = "ClientDidKey";

    // The one instance, created on first use.
    static DataManage& SharedInstance();
    // The manager registered with ProviderManage when it is one of these (a test's own), else the
    // shared instance. The API classes reach the manager through this.
    static DataManage& Current();

    // Registers itself with ProviderManage as the data service and the error-path finder, and as the
    // source of the user id of every request body; a destroyed manager (in tests) unregisters.
    DataManage();
    ~DataManage() override;
    DataManage(const DataManage&) = delete;
    DataManage& operator=(const DataManage&) = delete;

    // ---- the model's interfaces: live objects, never null
    Model::GameConst* GameConfig() override { return gameConfig_.get(); }
    // A rebuild left pending by RegenGameInfoLater runs first: no reader sees the previous build.
    Model::GameData* GameInfo() override {
        if (pendingRegen_) RegenPending();
        return gameInfo_.get();
    }
    Model::AccData* AccInfo() override { return accInfo_.get(); }
    // The error-path row of that code; null before the dictionaries are built or without a row.
    Model::Ptr<Model::ErrorPath> GetErrorPath(int32_t errorCode) override;

    // ---- plain accessors
    const Model::Ptr<Model::GameCollection>& GameCollection() const { return gameCollection_; }
    void GameCollection(Model::Ptr<Model::GameCollection> value) { gameCollection_ = std::move(value); }
    const Model::Ptr<Model::SystemUrl>& systemUrl() const { return systemUrl_; }
    void systemUrl(Model::Ptr<Model::SystemUrl> value) { systemUrl_ = std::move(value); }
    // Null until StartManager.
    const std::shared_ptr<Model::IDataPersistence>& Persistence() const { return persistence_; }
    void Persistence(std::shared_ptr<Model::IDataPersistence> value) { persistence_ = std::move(value); }

    // Rebuilds the dictionaries from `collection` at the next GameInfo() or RegenPending(), so a
    // caller can send its next request first and rebuild while that is in flight.
    void RegenGameInfoLater(Model::Ptr<const Model::GameCollection> collection) {
        pendingRegen_ = std::move(collection);
    }
    // Runs a pending rebuild now. One that throws is logged and leaves the previous build.
    void RegenPending();

    // The game-server user id of the logged-in player; 0 before the login.
    int32_t UserId() const { return userId_.load(std::memory_order_acquire); }
    void UserId(int32_t value) { userId_.store(value, std::memory_order_release); }
    // Unknown before the login, true after one, false after a reply that demands a new login.
    std::optional<bool> IsAccountValid() const;

    // ---- start (once, by the application shell): the store, the device id (made from the local
    // clock at the first start and kept as a custom value), the request parameters.
    void StartManager(std::shared_ptr<Model::IDataPersistence> iData, int32_t osType,
                      const std::optional<std::string>& lan, const std::optional<std::string>& channel,
                      const std::optional<std::string>& package);

    // ---- requests
    using RespHandler = std::function<void(const Model::Ptr<Model::RespBase>&)>;
    // "GameData/system_url": a reply's address becomes the centre's base only when it is an http or
    // https address; otherwise the previous one stays. The record is kept either way.
    void LoadUrl(RespHandler completedEvent, RespHandler failedEvent);
    // ---- the login and loading sequence. completedEvent gets the town-task list reply on success,
    // else the reply at which the chain stopped; failedEvent every failed reply as the road
    // delivers it (a retry that succeeds continues the chain). processEvent may be null.
    void LoginUserServer(const Model::Ptr<Model::GameUser>& gameUser, const Model::Ptr<Model::ServerInfo>& sinfo,
                         RespHandler completedEvent, ProcessChangedEventHandler processEvent, RespHandler failedEvent);
    // From the server switch on: the game address, the user id, the design data, the account.
    void LoadHttpData(const Model::Ptr<Model::UserData>& userData, const Model::Ptr<Model::ServerInfo>& sinfo,
                      RespHandler completedEvent, ProcessChangedEventHandler processEvent, RespHandler failedEvent);
    // The account, then the town tasks.
    void LoadAccountData(RespHandler completedEvent, ProcessChangedEventHandler processEvent, RespHandler failedEvent);
    // The design dictionaries from the local cache alone, for a battle without a server.
    void LoadLocalData();
    // A silent red-dot sync: the reply's list replaces the points and PointChanged is raised.
    void SyncUserPoints();
    // A silent error report to the account centre (guarded, once per fingerprint, rate-limited);
    // true when the gate let it out.
    bool ReportException(const std::exception& ex);
    // Saves the setting on the server and changes the local list at once, without waiting.
    void SetUserConfig(const std::string& key, const std::optional<std::string>& value,
                       RespHandler completedEvent = nullptr);

    // ---- custom values: bool, 32-bit, 64-bit or text. ignoreUser files the value globally, else
    // under the current user id. A stored value of another kind reads as the default.
    template <class T>
    T GetCusomValue(const std::string& key, bool ignoreUser);
    // A null value removes the key; removing a key that is not there, or setting the value it
    // holds, writes nothing.
    void SetCustomValue(const std::string& key, const Model::JsonData& value, bool ignoreUser);
    std::string GetCustomUserKey(const std::string& key) const;
    void checkLoadCustom();
    // The dictionary as a JSON object; null until first used.
    const std::optional<Model::JsonData>& CustomData() const { return customData_; }

    // ---- the account
    // The reply's delta, merged with the current user id; null does nothing.
    void UpdateAccData(const Model::ModData* modData);
    // A full snapshot into the held account (which keeps its identity); null does nothing.
    void UpdateAccInfo(const Model::AccData* updateData);
    void ClearCache();

    // ---- error paths: shows the path's message box (msg, else the path's own text) when the path
    // and a view bridge exist. Always true.
    bool ShowErrorPath(Model::ErrorPathType errorPathType, const std::optional<std::string>& msg = std::nullopt);

    // ---- the purchase rule: the price of `count` more purchases of `at`, and whether the player
    // may make them (error null).
    Model::Ptr<Model::BuyActionInfo> CelBuyAction(Model::ActionType at, int32_t sourceId, int32_t count);

    // ---- events
    // Raises the road's TaskCompleted with this manager as sender, so listeners subscribe in one place.
    void DoTaskCompleted(const TaskList& tasks);
    PointChangedEventHandler& PointChanged() { return pointChanged_; }

    // ---- red dots: the function ids with news; null before the first sync.
    const PointList& UserPoints() const { return points_; }
    void doPointChanged();
    void SetNewPoint(int32_t functionId);
    void RemovePoint(int32_t functionId);

    // ---- avatars
    Model::Ptr<Model::UserHeaderInfo> getHeaderInfo(int32_t headerId);
    Model::Ptr<Model::UserHeaderInfo> getCurrentHeader();
    Model::List<Model::Ptr<Model::UserHeaderInfo>> getUserHeaders();

    // ---- function locks, free-energy hours, settings, level and story rules
    bool checkFunctionOpen(Model::FunctionType ft);
    int32_t getFunctionOpenLv(Model::FunctionType ft);
    Model::List<int32_t> GetFreeEnergys();
    std::optional<std::string> GetUserConfig(const std::string& key);
    bool CheckSubLevelValid(int32_t subLevelId);
    bool CheckStoryFinished(int32_t storyId);

private:
    Model::UserDetail* Player() const { return accInfo_->UserInfo().get(); }
    const Model::JsonData* FindCustom(const std::string& key, bool ignoreUser);
    void KeepUnreadableCustomFile(const std::string& reason);
    void SaveCustom();
    void Progress(const ProcessChangedEventHandler& processEvent, int32_t process) const;
    std::optional<std::string> HeaderFile(const Model::HeaderInfo& row) const;

    PointChangedEventHandler pointChanged_;
    PointList points_;
    std::atomic<int32_t> userId_{0};
    Model::Ptr<Model::AccData> accInfo_;
    std::optional<Model::JsonData> customData_;
    bool customFileHeld_ = false;  // an unreadable custom-values file that could not be moved aside
    Model::Ptr<Model::GameData> gameInfo_;
    Model::Ptr<const Model::GameCollection> pendingRegen_;
    Model::Ptr<Model::SystemUrl> systemUrl_;
    std::shared_ptr<Model::IDataPersistence> persistence_;
    Model::Ptr<Model::GameCollection> gameCollection_;
    Model::Ptr<Model::GameConst> gameConfig_;
};

template <class T>
T DataManage::GetCusomValue(const std::string& key, bool ignoreUser) {
    const Model::JsonData* v = FindCustom(key, ignoreUser);
    if (!v) return T{};
    if constexpr (std::is_same_v<T, bool>) {
        return v->IsBoolean() ? v->GetBoolean() : false;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return v->IsInt() ? v->GetInt() : 0;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        // A small number reads back from the store as an int.
        if (v->IsInt()) return v->GetInt();
        return v->IsLong() && !v->IsUnsigned() ? v->GetLong() : 0;
    } else {
        static_assert(std::is_same_v<T, std::string>, "a custom value is bool, int32_t, int64_t or std::string");
        return v->IsString() ? std::string(v->GetString()) : std::string();
    }
}

}  // namespace Zentro::Glimmark::DataEngine
