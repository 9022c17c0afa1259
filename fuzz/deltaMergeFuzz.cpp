// A reply text merged into a fixed account, the way the data engine merges every reply's delta.
// Beside the sanitizers' faults it checks what a bound view relies on: each notice names a record
// at its index, as the list reads while it is told.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/SilentLog.h"
#include "model/account/ModData.h"
#include "model/account/RespBase.h"
#include "model/core/Errors.h"
#include "model/core/LitConverter.h"

using namespace Zentro::Glimmark::Model;

namespace {
// Matches the tid and every userId in the account below.
constexpr int32_t kUserId = 7;

// Items, two heroes (one wearing equipment and knowing skills) and purchase counters.
constexpr std::string_view kAccount = R"({
  "UserInfo": {"tid":7,"accountId":3,"serverId":1,"nickName":"Ash","gameHeader":70001,"userLevel":5,"coin":1000,"crystal":50,"payCrystal":0,"vip":1,
               "userExp":300,"energy":20,"maxEnergy":60,"energyTime":1700000000000,"skillPt":3,"maxSkillPt":10,"skillPtTime":1700000000000,
               "maxNormalId":20101,"maxNightId":0,"isShared":0,"isGnomeShop":1,"isVacantShop":0,"honor":10,"expedition":0,
               "bread":5,"maxBread":10,"breadTime":1700000000000,"vacant":0,"modifyTime":1699990000000},
  "UserItems": [{"tid":101,"userId":7,"itemId":10001,"itemCount":5},{102,7,12001,3},{103,7,13001,2},{104,7,14001,4},{105,7,13002,6}],
  "UserCards": [
    {"tid":201,"userId":7,"cardId":1,"qualityId":1,"star":1,"cardLv":5,"cardExp":250,"ability":900,
     "cardItems":[{"tid":401,"userId":7,"cardId":1,"itemId":10001,"itemTypeId":1,"strengLv":2,"strengRate":0.1,"enchantStar":0,"enchantEngrgy":0,"enchantRate":0}],
     "cardSkills":[{"tid":501,"userId":7,"cardId":1,"skillId":5001,"skillLv":1,"unlock":true},{502,7,1,5002,1,true}]},
    {"tid":202,"userId":7,"cardId":2,"qualityId":1,"star":1,"cardLv":3,"cardExp":100,"ability":500}
  ],
  "BuyInfos": [{"tid":301,"actionId":1,"sourceId":0,"sourceType":0,"sourceValue":2},{302,4,0,0,1},{303,3,20101,1,1}],
  "finishStorys": [1],
  "UserHeaders": [{"userId":7,"headerId":70001}],
  "AccountConfigs": [{"userId":7,"ckey":"NEWER_GUIDE_PROGRESS","cvalue":"3","cextend":""},{7,"IS_FIRST_PVE","false",""}]
})";

template <class T>
void CheckNotices(ObservableCollection<T>& list) {
    // The handler looks at the list while the notice is being told, so a notice sent before the
    // list has changed, or with a wrong index, shows up here.
    list.CollectionChanged.Subscribe([](const ObservableCollection<T>& l, const auto& e) {
        using A = NotifyCollectionChangedAction;
        // Compares the first new item only; further items of the same notice go unchecked.
        if (e.action() == A::Add && l[e.NewStartingIndex()] != (*e.NewItems())[0]) __builtin_trap();
        // The index may equal the count: removing the last of three items reports index 2 when 2
        // are left.
        if (e.action() == A::Remove && (e.OldStartingIndex() < 0 || e.OldStartingIndex() > l.Count())) __builtin_trap();
    });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Ptr<RespBase> reply;
    try {
        // Compact lists are on, so a row may leave out its member names and take them from the
        // first row: {102,7,12001,3} is tid 102, userId 7, itemId 12001, itemCount 3.
        reply = LitConverter::ToSimplifyObject<Ptr<RespBase>>(text, true);
    } catch (const JsonException&) {
    } catch (const InvalidCastError&) {}
    // Refused text leaves the reply null and ends here, as does a reply without a delta, before
    // the cost of building an account.
    if (!reply || !reply->modData()) return 0;
    // Built anew for each input, so no merge sees the effects of an earlier one and a failing
    // input fails again by itself.
    auto account = LitConverter::ToSimplifyObject<Ptr<AccData>>(kAccount, true);
    CheckNotices(*account->UserItems());
    CheckNotices(*account->UserCards());
    CheckNotices(*account->BuyInfos());
    for (const Ptr<UserCard>& hero : *account->UserCards()) {
        // Hero 202 has neither inner list in the account text, hence the null checks. Heroes that
        // the merge adds get no listener on theirs.
        if (hero->cardItems()) CheckNotices(*hero->cardItems());
        if (hero->cardSkills()) CheckNotices(*hero->cardSkills());
    }
    // Comes after the subscriptions, or its notices would go unheard. No catch surrounds it: once
    // a reply has been read, an exception from merging it counts as a finding.
    reply->modData()->MargeAccData(kUserId, account.get());
    return 0;
}
