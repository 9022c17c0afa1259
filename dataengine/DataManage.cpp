/*
 * Holds the client's one shared view of the player: account record, game tables, custom key-value
 * settings and red dots, and answers rule questions from them, such as prices, locks and avatars.
 * Construction registers the object with the provider manage, and StartManager must then supply
 * storage before custom values are first touched, because they load lazily and once. Login runs as
 * a chain of callbacks: join the server, load design data, load the account, load the town tasks.
 * A step that gets an unsuccessful reply ends the chain by handing that reply to completedEvent,
 * so callers must check success on the reply itself. The rule methods treat absent tables or an
 * absent player as "not loaded" and return a null, empty, closed or error result.
 */
#include "dataengine/DataManage.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "dataengine/HttpAccountData.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/HttpUserBase.h"
#include "dataengine/HttpUserTown.h"
#include "dataengine/ParamHelper.h"
#include "model/account/ProviderManage.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/DeepCopyHelper.h"
#include "model/core/LitConverter.h"
#include "model/game/GameDataUtils.h"
#include "model/game/SpecialIds.h"
#include "platform/engine/EngineLog.h"

namespace Zentro::Glimmark::DataEngine {

using Model::ErrorPathType;
using Model::JsonData;
using Model::List;
using Model::Ptr;
using Model::UserHeaderInfo;

namespace {

Model::ProviderManage* Provider() { return Model::ProviderManage::SharedInstance(); }

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a plain cast would
// typically give a negative number.
int32_t ClampToInt(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Allocated on the heap and held by a static pointer, so the destructor does not run at exit, when
// other statics may already be gone.
DataManage& DataManage::SharedInstance() {
    static DataManage* instance = new DataManage();  // lives to the end of the process
    return *instance;
}

// The dynamic_cast covers both an empty registration and a registered object of another type;
// either way the shared instance is used, and its first creation registers it.
DataManage& DataManage::Current() {
    if (auto* registered = dynamic_cast<DataManage*>(Provider()->DataManage())) return *registered;
    return SharedInstance();
}

DataManage::DataManage()
    : accInfo_(std::make_shared<Model::AccData>()),
      gameInfo_(std::make_shared<Model::GameData>()),
      gameCollection_(std::make_shared<Model::GameCollection>()),
      gameConfig_(std::make_shared<Model::GameConst>()) {
    // No player record until the first account load: the rules tell "not loaded" by its absence.
    accInfo_->UserInfo(nullptr);
    // The newest instance takes over both registrations, replacing whatever was there.
    Provider()->DataManage(this);
    Provider()->ErrorPathFinder(this);
    // A callback rather than a copied number, so a later login that changes the user id is picked
    // up without setting this again. It captures this, which is why the destructor has to clear
    // it.
    ParamHelper::UserIdSource = [this] { return UserId(); };
}

// Registrations are withdrawn only where they still point at this object. If A is built, then B,
// and A is destroyed, B stays registered and its user id source stays in place.
DataManage::~DataManage() {
    Model::ProviderManage* pm = Provider();
    if (pm->DataManage() == this) {
        pm->DataManage(nullptr);
        ParamHelper::UserIdSource = nullptr;
    }
    if (pm->ErrorPathFinder() == this) pm->ErrorPathFinder(nullptr);
}

std::optional<bool> DataManage::IsAccountValid() const { return Provider()->IsAccountValid(); }

// ---- start

void DataManage::StartManager(std::shared_ptr<Model::IDataPersistence> iData, int32_t osType,
                              const std::optional<std::string>& lan, const std::optional<std::string>& channel,
                              const std::optional<std::string>& package) {
    // Must come before the device id is read below: that read triggers the single load of the
    // custom values. A null argument keeps the storage set earlier.
    if (iData) persistence_ = std::move(iData);
    int64_t did = GetCusomValue<int64_t>(ClientDeviceIdKey, true);
    // Zero and negative ids count as no id. The replacement is stored with ignoreUser set, so it
    // belongs to the device and stays the same when another account logs in.
    if (did <= 0) {
        did = Model::DateTimeHelper::ParseNow();
        SetCustomValue(ClientDeviceIdKey, JsonData(did), true);
    }
    ParamHelper::ClientOsType = osType;
    ParamHelper::ClientDeviceId = did;
    ParamHelper::ClientChannel = channel;
    ParamHelper::ClientLan = lan;
    ParamHelper::ClientPackage = package;
}

// ---- custom values

std::string DataManage::GetCustomUserKey(const std::string& key) const { return std::to_string(UserId()) + "__" + key; }

void DataManage::checkLoadCustom() {
    // Loads once per object; later calls return here, so values changed in storage by other means
    // are not noticed.
    if (customData_) return;
    // An empty object is put in place before any early return, since FindCustom and SetCustomValue
    // dereference customData_ right after this call.
    customData_ = JsonData::FromMembers({});
    if (!persistence_) return;
    std::optional<std::string> text;
    try {
        Model::StoredRead read = persistence_->ReadDictionaryValue(CustomDataKey);
        // Here the storage itself could not be read, so there is no text to copy and the whole
        // file is put aside. Text that was read but does not parse is handled in the catch below.
        if (read.state == Model::StoredRead::State::Unreadable) {
            KeepUnreadableCustomFile(read.reason);
            return;
        }
        if (read.dic) {
            auto item = read.dic->find(CustomDataKey);
            if (item != read.dic->end()) text = std::move(item->second);
        }
        if (!text || text->empty()) return;
        JsonData stored = Model::LitConverter::ToObject(*text);
        // Valid JSON of another kind, such as an array, joins the parse-error path here, so its
        // text is kept aside too and customData_ remains an object that takes keys.
        if (!stored.IsObject()) throw Model::JsonException("the custom values are not a JSON object");
        customData_ = std::move(stored);
    } catch (const std::exception& e) {
        // Kept aside before the next save replaces it, so a guest's device id can be recovered; the
        // error reaches the error report through the engine log.
        if (text) {
            // Has its own try because a failed copy must not escape: the load still has to end
            // with an empty, usable object.
            try {
                persistence_->SaveKeyValue(UnreadableCustomDataKey, Model::Value(*text), IsDataZip.load());
            } catch (const std::exception&) {}
        }
        Platform::EngineLog::Error(std::string("The stored custom values cannot be read: ") + e.what());
        customData_ = JsonData::FromMembers({});
    }
}

void DataManage::KeepUnreadableCustomFile(const std::string& reason) {
    // The start saves a device id at once: the file goes aside first, so a guest account it names
    // can be recovered.
    try {
        std::optional<std::string> kept = persistence_->KeepDamagedFile(CustomDataKey);
        Platform::EngineLog::Warning("The stored custom values cannot be read (" + reason + "); the file is kept as " +
                                     kept.value_or("(it is gone)") + " and fresh values are saved");
    } catch (const std::exception& e) {
        // With the file neither readable nor moved, a save would overwrite the only copy. The flag
        // makes SaveCustom return early, so values set from now on live in memory only.
        customFileHeld_ = true;
        Platform::EngineLog::Error("The stored custom values cannot be read (" + reason + ") nor kept aside (" +
                                   e.what() + "): the values of this run are not saved over them");
    }
}

// A stored value of type None is reported as nullptr, the same as a missing key, so callers have a
// single "not set" case to handle.
const JsonData* DataManage::FindCustom(const std::string& key, bool ignoreUser) {
    if (key.empty()) return nullptr;
    checkLoadCustom();
    const JsonData* v = customData_->Find(ignoreUser ? key : GetCustomUserKey(key));
    return v && v->GetJsonType() != Model::JsonType::None ? v : nullptr;
}

void DataManage::SetCustomValue(const std::string& key, const JsonData& value, bool ignoreUser) {
    if (key.empty()) return;
    checkLoadCustom();
    // Without ignoreUser the key carries the current user id: for user 42, "mute" is stored as
    // "42__mute". The id is read at call time, so set the user id before using per-user values.
    const std::string k = ignoreUser ? key : GetCustomUserKey(key);
    // Setting a None value is how a key is deleted. Deleting a key that is not there returns
    // without a save.
    if (value.GetJsonType() == Model::JsonType::None) {
        if (!customData_->Remove(k)) return;
    } else {
        // Each save is a durable write: the same value again (a login remembering the same
        // account, a mute set twice) writes nothing.
        if (const JsonData* held = customData_->Find(k);
            held && held->GetJsonType() == value.GetJsonType() && held->ToJson() == value.ToJson())
            return;
        customData_->Set(k, value);
    }
    SaveCustom();
}

void DataManage::SaveCustom() {
    if (!persistence_ || customFileHeld_) return;
    // Custom values are also set inside reply steps: a failed save must not fail the reply. The
    // values stay in memory for the run.
    try {
        persistence_->SaveKeyValue(CustomDataKey, Model::Value(customData_->ToJson()), IsDataZip.load());
    } catch (const std::exception& e) {
        Platform::EngineLog::Warning(std::string("The custom values cannot be saved: ") + e.what());
        ReportException(e);
    }
}

// ---- the account

void DataManage::UpdateAccData(const Model::ModData* modData) {
    // Merges changes into the held account record under the current user id; a null argument means
    // the reply brought no changes.
    if (!modData) return;
    const_cast<Model::ModData*>(modData)->MargeAccData(UserId(), accInfo_.get());
}

void DataManage::UpdateAccInfo(const Model::AccData* updateData) {
    if (!updateData) return;
    accInfo_->UpdateAccInfo(updateData);
}

// Clears the account record only. Game tables, custom values and red dots are left as they are.
void DataManage::ClearCache() { accInfo_->ClearData(); }

// ---- error paths

Ptr<Model::ErrorPath> DataManage::GetErrorPath(int32_t errorCode) {
    // System tables are absent until game data is loaded; the result is then null, as it is for a
    // code with no row.
    const auto& system = GameInfo()->System();
    return system ? system->ErrorPaths[errorCode] : nullptr;
}

// The return value does not tell whether a message appeared: it is true also when the row or the
// view system is missing. A given msg replaces only the text, while the box type and the path
// still come from the row.
bool DataManage::ShowErrorPath(ErrorPathType errorPathType, const std::optional<std::string>& msg) {
    const Ptr<Model::ErrorPath> path = GetErrorPath(static_cast<int32_t>(errorPathType));
    Model::IViewSystem* views = Provider()->ViewSystem();
    if (path && views)
        views->ShowMsgView(static_cast<Model::MessageBoxType>(path->msgType()), msg ? *msg : path->errDesc(),
                           path->errPath(), nullptr);
    return true;
}

// ---- the purchase rule

Ptr<Model::BuyActionInfo> DataManage::CelBuyAction(Model::ActionType at, int32_t sourceId, int32_t count) {
    // The result is never null; callers read the error code. Fields are filled in as the checks
    // pass, so a limit error still carries the used count and the maximum but no price, while a
    // short balance carries the prices as well.
    auto info = std::make_shared<Model::BuyActionInfo>();
    info->actionId(static_cast<int32_t>(at));
    info->sourceId(sourceId);

    const Model::UserDetail* user = Player();
    const auto& daily = GameInfo()->Daily();
    if (!user || !daily) {
        info->SetErrorCode(ErrorPathType::eptServerDataError);
        return info;
    }
    // Purchases already made for this action and source, taken from the first matching counter. No
    // counter means none made.
    int32_t done = 0;
    if (const auto& counters = accInfo_->BuyInfos())
        for (const Ptr<Model::BuyInfo>& b : *counters)
            if (b && b->actionId() == static_cast<int32_t>(at) && b->sourceId() == sourceId) {
                done = b->sourceValue();
                break;
            }

    const Ptr<Model::VipPrivilege> vipRow = daily->VipPrivileges[user->vip()];
    if (!vipRow) {
        info->SetErrorCode(ErrorPathType::eptServerDataError);
        return info;
    }
    // The highest VIP level in the table decides which limit error is given below: under it, a
    // higher VIP level is suggested, and at the top only the "out of times" error is left.
    int32_t topVip = std::numeric_limits<int32_t>::min();
    for (const auto& [key, row] : daily->VipPrivileges)
        if (row) topVip = std::max(topVip, row->vip());

    info->sourceValue(std::max(done, 0));
    info->maxValue(vipRow->GetMaxCount(at));

    const Ptr<Model::BuyConfig> priceRow = daily->BuyConfigs[static_cast<int32_t>(at)];
    if (!priceRow) {
        info->SetErrorCode(ErrorPathType::eptServerDataError);
        return info;
    }
    // Added in 64 bits so a huge count cannot overflow and slip under the limit. With 3 bought, a
    // maximum of 5 and a count of 2, the total is 5 and passes; a count of 3 gives 6 and fails.
    const int64_t total = int64_t{info->sourceValue()} + count;
    if (total > info->maxValue()) {
        info->SetErrorCode(user->vip() < topVip ? ErrorPathType::eptShortVip : ErrorPathType::eptShortTime);
        return info;
    }
    info->priceType(priceRow->priceType());
    // Summed in 64 bits, then held in the int price: a dear sum saturates instead of wrapping.
    const int64_t price = count >= 1 ? priceRow->TotalPrice(done, count) : 0;
    info->price(ClampToInt(price));
    // The price of the purchase after this one: with 3 bought and a count of 2 it is PriceOf(6).
    // With a count of 0 the call works as a plain quote, with price 0 and nextPrice for purchase
    // 4.
    info->nextPrice(priceRow->PriceOf(ClampToInt(total + 1)));

    // Pairs a currency with its balance getter and its shortage error. The getters widen to 64
    // bits so one comparison serves all rows. A price type without a row here gets no balance
    // check, so a new currency needs a row.
    struct Balance {
        Model::PriceType type;
        int64_t (*of)(const Model::UserDetail&);
        ErrorPathType shortError;
    };
    static constexpr Balance balances[] = {
        {Model::PriceType::ptCoin, [](const Model::UserDetail& u) { return u.coin(); }, ErrorPathType::eptShortCoin},
        {Model::PriceType::ptCrystal, [](const Model::UserDetail& u) -> int64_t { return u.crystal(); },
         ErrorPathType::eptShortCrystal},
        {Model::PriceType::ptHonor, [](const Model::UserDetail& u) -> int64_t { return u.honor(); },
         ErrorPathType::eptShortHonor},
        {Model::PriceType::ptExpedition, [](const Model::UserDetail& u) -> int64_t { return u.expedition(); },
         ErrorPathType::eptShortExpedition},
        {Model::PriceType::ptBread, [](const Model::UserDetail& u) -> int64_t { return u.bread(); },
         ErrorPathType::eptShortBread},
        {Model::PriceType::ptVacant, [](const Model::UserDetail& u) -> int64_t { return u.vacant(); },
         ErrorPathType::eptShortVacant},
    };
    // Compares with the 64-bit price, not the saturated one in info. For a sum of 3,000,000,000, a
    // balance of 2,500,000,000 coins is rightly found short, though it exceeds the clamped
    // 2,147,483,647.
    for (const Balance& b : balances)
        if (static_cast<int32_t>(b.type) == info->priceType() && b.of(*user) < price) {
            info->SetErrorCode(b.shortError);
            break;
        }
    return info;
}

// ---- events and red dots

void DataManage::DoTaskCompleted(const TaskList& tasks) { HttpUserBase::TaskCompleted().Raise(this, tasks); }

void DataManage::doPointChanged() { pointChanged_.Raise(this, points_); }

// Before the point list exists the id is not stored, but listeners are still notified. They are
// also notified when the id was already present, so an event does not prove a change.
void DataManage::SetNewPoint(int32_t functionId) {
    if (points_ && std::find(points_->begin(), points_->end(), functionId) == points_->end())
        points_->push_back(functionId);
    doPointChanged();
}

// Removes every occurrence of the id and notifies listeners even if there was none.
void DataManage::RemovePoint(int32_t functionId) {
    if (points_) std::erase(*points_, functionId);
    doPointChanged();
}

// ---- avatars

std::optional<std::string> DataManage::HeaderFile(const Model::HeaderInfo& row) const {
    return persistence_ ? persistence_->getFileNameByUrl(row.imgUrl()) : std::nullopt;
}

// The id range selects the kind. Positive ids below SpecialIds::HeaderId are card headers and need
// no table; from that value up, a row in HeaderInfos is required and its absence gives null.
Ptr<UserHeaderInfo> DataManage::getHeaderInfo(int32_t headerId) {
    if (headerId <= 0) return nullptr;
    auto info = std::make_shared<UserHeaderInfo>();
    info->headerId(headerId);
    if (headerId < Model::SpecialIds::HeaderId) {
        info->isCardHeader(true);
        return info;
    }
    const auto& system = GameInfo()->System();
    const Ptr<Model::HeaderInfo> row = system ? system->HeaderInfos[headerId] : nullptr;
    if (!row) return nullptr;
    info->headerFile(HeaderFile(*row).value_or(""));
    info->headerInfo(row);
    info->isCardHeader(false);
    return info;
}

Ptr<UserHeaderInfo> DataManage::getCurrentHeader() {
    const Model::UserDetail* user = Player();
    return user ? getHeaderInfo(user->gameHeader()) : nullptr;
}

// The order is fixed by the passes: the default header, headers with reachType 0, headers the
// account owns, then headers from cards. Without a player the list is empty; without system tables
// the default and card headers still appear.
List<Ptr<UserHeaderInfo>> DataManage::getUserHeaders() {
    List<Ptr<UserHeaderInfo>> result;
    const Model::UserDetail* user = Player();
    if (!user) return result;
    auto cardHeader = [&](int32_t headerId) {
        auto h = std::make_shared<UserHeaderInfo>();
        h->headerId(headerId);
        h->userId(user->tid());
        h->isCardHeader(true);
        result.push_back(h);
    };
    cardHeader(Model::SpecialIds::DefaultUserId);
    const auto& system = GameInfo()->System();
    if (system)
        for (const auto& [id, row] : system->HeaderInfos)
            if (row && row->reachType() == 0) cardHeader(row->tid());
    if (system && accInfo_->UserHeaders())
        for (const Ptr<Model::UserHeader>& owned : *accInfo_->UserHeaders()) {
            // An owned header whose row is no longer in the tables is left out, since there is no
            // image address to resolve.
            const Ptr<Model::HeaderInfo> row = owned ? system->HeaderInfos[owned->headerId()] : nullptr;
            if (!row) continue;
            auto h = std::make_shared<UserHeaderInfo>();
            // The copy comes first so that the fields set after it keep their values.
            Model::DeepCopyHelper::Copy(h.get(), owned.get());
            h->headerFile(HeaderFile(*row).value_or(""));
            h->headerInfo(row);
            h->isCardHeader(false);
            result.push_back(h);
        }
    if (accInfo_->UserCards())
        for (const Ptr<Model::UserCard>& card : *accInfo_->UserCards())
            if (card && card->qualityId() >= gameConfig_->MinHeaderQuality()) cardHeader(card->cardId());
    return result;
}

// ---- function locks, free energy, settings, levels, stories

bool DataManage::checkFunctionOpen(Model::FunctionType ft) {
    const Model::UserDetail* user = Player();
    const auto& system = GameInfo()->System();
    const Ptr<Model::FunctionPath> row = system ? system->FunctionPaths[static_cast<int32_t>(ft)] : nullptr;
    if (!user || !row) return false;
    if (ft == Model::FunctionType::ftGnomeShop) return user->isGnomeShop() == 1;
    if (ft == Model::FunctionType::ftVacantShop) return user->isVacantShop() == 1;
    return user->userLevel() >= row->reqLv();
}

// Returns 0 when the row is missing, whereas checkFunctionOpen calls the same function closed, so
// 0 must not be read as "open from the start".
int32_t DataManage::getFunctionOpenLv(Model::FunctionType ft) {
    const auto& system = GameInfo()->System();
    const Ptr<Model::FunctionPath> row = system ? system->FunctionPaths[static_cast<int32_t>(ft)] : nullptr;
    return row ? row->reqLv() : 0;
}

List<int32_t> DataManage::GetFreeEnergys() {
    List<int32_t> hours;
    const Model::UserDetail* user = Player();
    const auto& daily = GameInfo()->Daily();
    if (!user || !daily) return hours;
    // Collects the start of the interval of daily tasks with reachType 1 that the player's level
    // already reaches, in table order and without sorting or merging equal values.
    for (const auto& [id, task] : daily->DailyTasks)
        if (task && task->reachType() == 1 && task->reqLv() <= user->userLevel())
            hours.push_back(task->intervalBegin());
    return hours;
}

// An absent value means no player, no settings or no such key. A row holding an empty text returns
// that empty text, so the two cases can be told apart.
std::optional<std::string> DataManage::GetUserConfig(const std::string& key) {
    if (!Player() || !accInfo_->AccountConfigs()) return std::nullopt;
    for (const Ptr<Model::AccountConfig>& row : *accInfo_->AccountConfigs())
        if (row && row->ckey() == key) return row->cvalue();
    return std::nullopt;
}

bool DataManage::CheckSubLevelValid(int32_t subLevelId) {
    // The first normal sub-level is open to every player, also before the account loads.
    if (subLevelId == Model::GameDataUtils::getFirstSubLevelId(Model::LevelType::lltNormal)) return true;
    const Model::UserDetail* user = Player();
    if (!user) return false;
    // The highest id reached is itself included, and the two level types keep separate maxima.
    // Sub-levels of other types are refused.
    switch (Model::GameDataUtils::getLevelTypeById(subLevelId)) {
        case Model::LevelType::lltNightmare: return subLevelId <= user->maxNightId();
        case Model::LevelType::lltNormal: return subLevelId <= user->maxNormalId();
        default: return false;
    }
}

// Says false both for an unfinished story and while the account is not loaded.
bool DataManage::CheckStoryFinished(int32_t storyId) {
    if (!Player()) return false;
    const auto& stories = accInfo_->finishStorys();
    return stories && std::find(stories->begin(), stories->end(), storyId) != stories->end();
}

// ---- requests

void DataManage::LoadUrl(RespHandler completedEvent, RespHandler failedEvent) {
    // The reply's address is stored before completedEvent runs, so the handler can already rely on
    // it. An unsuccessful reply changes nothing here but is still passed on. The lambda holds a
    // bare this, so the object must outlive the request.
    auto done = [this, completedEvent = std::move(completedEvent)](const Ptr<HttpGameData::UrlReply>& r) {
        if (r->isSuccess()) {
            // CenterBaseUrl refuses an empty or non-http(s) address and keeps the previous one.
            if (r->obj() && r->obj()->HasUrl() && !HttpBase::CenterBaseUrl(r->obj()->url()))
                Platform::EngineLog::Warning("The system address is not an http(s) address: " + r->obj()->url());
            systemUrl(r->obj());
        }
        if (completedEvent) completedEvent(r);
    };
    HttpGameData::Create()->LoadSystemUrl(std::move(done), std::move(failedEvent));
}

// ---- the login and loading sequence

void DataManage::Progress(const ProcessChangedEventHandler& processEvent, int32_t process) const {
    // Progress is reported on a scale of 100, and an empty handler is allowed. The login chain
    // reports 0, 5, 80, 95 and 100 from here.
    if (processEvent) processEvent(this, ProcessChangedEventArgs(100, process));
}

// Starts the chain. A null user or server is sent as id 0, leaving the decision to the server's
// reply.
void DataManage::LoginUserServer(const Ptr<Model::GameUser>& gameUser, const Ptr<Model::ServerInfo>& sinfo,
                                 RespHandler completedEvent, ProcessChangedEventHandler processEvent,
                                 RespHandler failedEvent) {
    HttpGameCenter center;
    Progress(processEvent, 0);
    auto onServer = [this, completedEvent = std::move(completedEvent), processEvent = std::move(processEvent),
                     failedEvent](const Ptr<HttpGameCenter::ServerReply>& r) {
        if (!r || !r->isSuccess()) {
            if (completedEvent) completedEvent(r);
            return;
        }
        const Ptr<Model::RespUserData>& joined = r->obj();
        // A reply without the player record leaves the user id as it was.
        if (joined && joined->userData()) UserId(joined->userData()->tid());
        // A successful reply without data still continues: null arguments make LoadHttpData keep
        // the current user id and server address.
        LoadHttpData(joined ? joined->userData() : nullptr, joined ? joined->server() : nullptr, completedEvent,
                     processEvent, failedEvent);
    };
    center.loginUserServer(gameUser ? gameUser->tid() : 0, sinfo ? sinfo->tid() : 0, std::move(onServer),
                           std::move(failedEvent));
}

void DataManage::LoadHttpData(const Ptr<Model::UserData>& userData, const Ptr<Model::ServerInfo>& sinfo,
                              RespHandler completedEvent, ProcessChangedEventHandler processEvent,
                              RespHandler failedEvent) {
    std::shared_ptr<HttpGameData> gameData = HttpGameData::Create();
    // The account address has to be switched before the account requests that follow in the chain.
    // A refused address is only logged and loading goes on; an empty one is skipped without a
    // warning.
    if (sinfo && !sinfo->serverUrl().empty() && !HttpBase::AccountBaseUrl(sinfo->serverUrl() + "/api/"))
        Platform::EngineLog::Warning("The game server address is not an http(s) address: " + sinfo->serverUrl());
    // Repeats what the login step did because this method can also be called directly with user
    // data.
    if (userData) UserId(userData->tid());
    Progress(processEvent, 5);
    auto onDesign = [this, completedEvent = std::move(completedEvent), processEvent,
                     failedEvent](const Ptr<Model::RespBase>& r) {
        if (!r || !r->isSuccess()) {
            if (completedEvent) completedEvent(r);
            return;
        }
        Progress(processEvent, 80);
        LoadAccountData(completedEvent, processEvent, failedEvent);
    };
    // The handlers can be moved here because the lambda above already took its own copies of
    // processEvent and failedEvent.
    gameData->LoadUpdateData(std::move(onDesign), std::move(processEvent), std::move(failedEvent));
}

void DataManage::LoadAccountData(RespHandler completedEvent, ProcessChangedEventHandler processEvent,
                                 RespHandler failedEvent) {
    HttpAccountData account;
    // Shared and captured by the lambda so that it still exists when the account reply arrives,
    // which may be after this function has returned.
    auto town = std::make_shared<HttpUserTown>();
    auto onAccount = [this, town, completedEvent = std::move(completedEvent), processEvent = std::move(processEvent),
                      failedEvent](const Ptr<HttpAccountData::AccReply>& r) {
        // Reported before the success check, so 95 tells that the account reply arrived, not that
        // it was good.
        Progress(processEvent, 95);
        if (!r || !r->isSuccess()) {
            if (completedEvent) completedEvent(r);
            return;
        }
        // The last step passes the town reply on whether or not it succeeded, after reporting 100.
        auto onTowns = [this, completedEvent, processEvent](const Ptr<HttpUserTown::TownListReply>& towns) {
            Progress(processEvent, 100);
            if (completedEvent) completedEvent(towns);
        };
        town->GetTownTaskList(onTowns, failedEvent);
    };
    account.GetAccData(std::move(onAccount), std::move(failedEvent));
}

void DataManage::LoadLocalData() { HttpGameData::Create()->LoadLocalDataExt(); }

void DataManage::RegenPending() {
    // The pending collection is taken out and the member cleared before the work starts. A
    // collection that throws is therefore logged once and not tried again, and one queued during
    // the work is kept for the next call. The local pointer keeps the data alive meanwhile.
    Model::Ptr<const Model::GameCollection> collection = std::move(pendingRegen_);
    pendingRegen_ = nullptr;
    if (!collection) return;
    try {
        gameInfo_->RegenGameData(*collection, false);
    } catch (const std::exception& e) {
        Platform::EngineLog::Exception(e);
    }
}

void DataManage::SyncUserPoints() {
    HttpAccountData http;
    http.IsDealView(false);
    http.GetUserPoint(
        [this](const Ptr<HttpAccountData::PointReply>& r) {
            if (!r->isSuccess()) return;
            // A successful reply without a list means no points, and it is stored as an empty list
            // instead of null, since SetNewPoint adds ids only when a list exists. An unsuccessful
            // reply keeps the former points and raises no event.
            points_ = r->list() ? r->list() : std::make_shared<List<int32_t>>();
            doPointChanged();
        },
        nullptr);
}

bool DataManage::ReportException(const std::exception& ex) { return HttpGameData::Create()->ReportError(ex); }

// The local rows change right after the request is handed over, without waiting for the reply, so
// GetUserConfig returns the new value at once. A failed request does not undo the local change.
void DataManage::SetUserConfig(const std::string& key, const std::optional<std::string>& value,
                               RespHandler completedEvent) {
    if (!accInfo_->AccountConfigs())
        accInfo_->AccountConfigs(std::make_shared<Model::ObservableCollection<Ptr<Model::AccountConfig>>>());
    auto& rows = *accInfo_->AccountConfigs();
    Ptr<Model::AccountConfig> existing;
    for (const Ptr<Model::AccountConfig>& row : rows)
        if (row && row->ckey() == key) {
            existing = row;
            break;
        }
    HttpAccountData http;
    http.SetAccountConfig(key, value.value_or(""), std::move(completedEvent), nullptr);
    if (existing) {
        // For a key that already has a row, a missing or empty value removes the row locally,
        // while the server is sent an empty text.
        if (!value || value->empty()) {
            rows.Remove(existing);
        } else {
            existing->cvalue(*value);
        }
        return;
    }
    auto row = std::make_shared<Model::AccountConfig>();
    row->ckey(key);
    row->cvalue(value.value_or(""));
    rows.Add(row);
}

}  // namespace Zentro::Glimmark::DataEngine
