/*
 * Builds the account requests, hands them on with the caller's two delegates and, where a reply
 * changes the player, adds a step that writes the change into the account held by DataManage.
 * Those steps first check for a missing or failed reply, so a refusal leaves the local account as
 * it was. GetAccData replaces the whole account, while the detail, card and item requests refresh
 * one part of it. The nickname change goes to the centre's address, the rest to the account's
 * address.
 */
#include "dataengine/HttpAccountData.h"

#include "dataengine/DataManage.h"
#include "dataengine/HttpUserSkill.h"
#include "dataengine/ITimerManage.h"
#include "dataengine/ParamHelper.h"
#include "model/account/AccountConfig.h"
#include "model/account/UserData.h"
#include "model/account/UserName.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::RespBase;

namespace {

// Null while the account holds no user detail, so the steps below test the pointer. They look the
// player up when the reply arrives, because the detail object may have been replaced since the
// request was sent.
Model::UserDetail* Player() { return DataManage::Current().AccInfo()->UserInfo().get(); }

// Staff commands and gift codes share this payload: the text travels as nameStr.
Ptr<Model::UserName> NameOf(const std::string& text) {
    auto n = std::make_shared<Model::UserName>();
    n->nameStr(text);
    return n;
}

}  // namespace

void HttpAccountData::GetAccData(Done<AccReply> completedEvent, Failed failedEvent) {
    auto snapshot = [](const Ptr<AccReply>& r) {
        // Without the record nothing is touched: a reply that lost it must not empty the account.
        if (!r || !r->isSuccess() || !r->obj()) return;
        DataManage& dm = DataManage::Current();
        // The clearing must come before the merge. In the other order the lists just received
        // would be emptied again.
        dm.AccInfo()->ClearData();
        const Ptr<Model::AccData>& acc = r->obj();
        dm.UpdateAccInfo(acc.get());
        const Ptr<Model::UserDetail>& user = acc->UserInfo();
        // An account without a user detail is still merged; just the timers are left as they were,
        // since their start times come from that detail.
        if (!user) return;
        if (ITimerManage* timers = ITimerManage::Current())
            timers->ResetUserTick(r->time(), user->energyTime(), user->skillPtTime(), user->breadTime());
    };
    doAsyncWeb<AccReply>(getAccountByPath("Account/get_acc_data"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent), true, snapshot, LongConectTime());
}

void HttpAccountData::GetUserDetail(Done<DetailReply> completedEvent, Failed failedEvent) {
    UserDetail(std::move(completedEvent), std::move(failedEvent));
}

void HttpAccountData::SilentUserDetail(Done<DetailReply> completedEvent, Failed failedEvent) {
    // Set before the request is built, so the heartbeat shows no connecting view. It is a setting
    // of this object and is not put back here.
    IsDealView(false);
    UserDetail(std::move(completedEvent), std::move(failedEvent));
}

void HttpAccountData::UserDetail(Done<DetailReply> completedEvent, Failed failedEvent) {
    DataManage& dm = DataManage::Current();
    // Returning here calls neither delegate, so a caller must not wait for an answer. The validity
    // has three states: false blocks the request, while an unknown value (nullopt) differs from
    // false and lets it through.
    if (dm.UserId() <= 0 || dm.IsAccountValid() == std::optional<bool>(false) || HttpUserSkill::_isSubmiss) return;
    auto merge = [](const Ptr<DetailReply>& r) {
        // The batch flag is tested a second time because a batch may have begun while the request
        // was under way; merging then would overwrite the player's values in the middle of it.
        if (!r || !r->isSuccess() || !r->obj() || HttpUserSkill::_isSubmiss) return;
        // Level progress keeps its local value: with maxNormalId at 20105 here, a reply with
        // another number leaves 20105 in place.
        static const Model::DeepCopyHelper::Names ignores = {"maxNormalId", "maxNightId"};
        DataManage::Current().AccInfo()->UpdateAccUser(r->obj(), &ignores);
    };
    doAsyncWeb<DetailReply>(getAccountByPath("Account/get_user_detail"), ParamHelper::getBaseParam(0),
                            std::move(completedEvent), std::move(failedEvent), true, merge);
}

void HttpAccountData::GetUserPoint(Done<PointReply> completedEvent, Failed failedEvent) {
    // No merge step is passed here, so the caller's completion has to take the points from the
    // reply.
    getAccountObject<PointReply>("Account/get_user_point", std::move(completedEvent), std::move(failedEvent));
}

void HttpAccountData::GetUserCards(Done<CardsReply> completedEvent, Failed failedEvent) {
    auto merge = [](const Ptr<CardsReply>& r) {
        if (r && r->isSuccess()) DataManage::Current().AccInfo()->UpdateAccCard(r->list().get());
    };
    doAsyncWeb<CardsReply>(getAccountByPath("Account/get_user_cards"), ParamHelper::getBaseParam(0),
                           std::move(completedEvent), std::move(failedEvent), true, merge);
}

void HttpAccountData::GetUserItems(Done<ItemsReply> completedEvent, Failed failedEvent) {
    auto merge = [](const Ptr<ItemsReply>& r) {
        if (r && r->isSuccess()) DataManage::Current().AccInfo()->UpdateAccItem(r->list().get());
    };
    doAsyncWeb<ItemsReply>(getAccountByPath("Account/get_user_items"), ParamHelper::getBaseParam(0),
                           std::move(completedEvent), std::move(failedEvent), true, merge);
}

// Sends one key and value and leaves the local settings alone; changing those is up to the caller.
void HttpAccountData::SetAccountConfig(const std::string& key, const std::string& value, Done<RespBase> completedEvent,
                                       Failed failedEvent) {
    auto row = std::make_shared<Model::AccountConfig>();
    row->ckey(key);
    row->cvalue(value);
    doAsyncWeb<RespBase>(getAccountByPath("Account/save_account_config"), ParamHelper::getObjectParam(row),
                         std::move(completedEvent), std::move(failedEvent));
}

void HttpAccountData::ExecGmCmd(const std::string& cmd, Done<RespBase> completedEvent, Failed failedEvent) {
    doAsyncWeb<RespBase>(getAccountByPath("Account/exec_gm_cmd"), ParamHelper::getObjectParam(NameOf(cmd)),
                         std::move(completedEvent), std::move(failedEvent));
}

void HttpAccountData::GotRedeemCode(const std::string& code, Done<ItemListReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<ItemListReply>(getAccountByPath("Account/got_redeem_code"), ParamHelper::getObjectParam(NameOf(code)),
                              std::move(completedEvent), std::move(failedEvent));
}

void HttpAccountData::ResetNickName(const std::string& nickName, Done<ComItemsReply> completedEvent,
                                    Failed failedEvent) {
    auto data = std::make_shared<Model::UserData>();
    data->nickName(nickName);
    // The name is captured by value because the step runs after this call has returned, when the
    // caller's string may be gone. The local name changes on success alone, so a refused name is
    // never shown.
    auto step = [nickName](const Ptr<ComItemsReply>& r) {
        if (!r || !r->isSuccess()) return;
        if (Model::UserDetail* p = Player()) p->nickName(nickName);
    };
    doAsyncWeb<ComItemsReply>(getCenterByPath("Account/reset_nick_name"), ParamHelper::getObjectParam(data),
                              std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpAccountData::ResetUserHeader(int32_t headerId, Done<ComItemsReply> completedEvent, Failed failedEvent) {
    auto data = std::make_shared<Model::UserData>();
    data->gameHeader(headerId);
    auto step = [headerId](const Ptr<ComItemsReply>& r) {
        if (!r || !r->isSuccess()) return;
        if (Model::UserDetail* p = Player()) p->gameHeader(headerId);
    };
    doAsyncWeb<ComItemsReply>(getAccountByPath("Account/reset_user_header"), ParamHelper::getObjectParam(data),
                              std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpAccountData::ShareGame(Done<RespBase> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<RespBase>& r) {
        if (!r || !r->isSuccess()) return;
        if (Model::UserDetail* p = Player()) p->isShared(1);
    };
    doAsyncWeb<RespBase>(getAccountByPath("Account/share_game"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpAccountData::ShareBattle(Done<RespBase> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<RespBase>& r) {
        if (!r || !r->isSuccess()) return;
        // The same flag that ShareGame sets, so either kind of share marks the player as having
        // shared.
        if (Model::UserDetail* p = Player()) p->isShared(1);
    };
    doAsyncWeb<RespBase>(getAccountByPath("Account/share_battle"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
