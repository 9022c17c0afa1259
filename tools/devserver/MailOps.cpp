// The mail operations: the list carries no texts or attachments, which come when a mail is opened;
// a mail leaves the box once read or once its attachments are taken, as its read type says.
#include <algorithm>

#include "model/account/MailInfo.h"
#include "model/account/ModelUtils.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::vector<Ptr<UserMail>>::iterator Find(MetaState& m, int64_t mailId) {
    return std::find_if(m.mails.begin(), m.mails.end(), [&](const Ptr<UserMail>& x) { return x->tid() == mailId; });
}

std::string MailList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    auto list = std::make_shared<List<Ptr<UserMail>>>();
    for (const auto& mail : m.mails) {
        auto head = std::make_shared<UserMail>();
        DeepCopyHelper::Names texts = {"mesDesc", "mesItem", "mailItems"};
        DeepCopyHelper::Copy(head.get(), mail.get(), &texts);
        list->push_back(head);
    }
    return w.Write(ListReply(list));
}

std::string MailText(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<MailInfo>(request);
    MetaState& m = MetaOf(w, p);
    auto it = Find(m, asked->mailId());
    if (it == m.mails.end()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Ptr<UserMail> mail = *it;
    mail->isRead(1);
    if (mail->readType() == static_cast<int32_t>(MailReadType::otReadDel)) m.mails.erase(it);
    return w.Write(ObjectReply(mail));
}

std::string MailAttachments(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<MailInfo>(request);
    MetaState& m = MetaOf(w, p);
    auto it = Find(m, asked->mailId());
    if (it == m.mails.end()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Ptr<UserMail> mail = *it;
    Ptr<List<Ptr<UserItem>>> items = ModelUtils::parseItems(mail->mesItem());
    if (mail->isGotItem() == 1 || items->empty()) return w.DesignFailure(ErrorPathType::eptShortTime);
    auto reply = std::make_shared<RespBase>();
    reply->modData()->UserInfo(Delta(p.userId));
    for (const auto& item : *items) Reward(p, item->itemId(), item->itemCount(), *reply->modData()->UserInfo(), *reply);
    mail->isGotItem(1);
    if (mail->readType() == static_cast<int32_t>(MailReadType::otGotDel)) m.mails.erase(it);
    return w.Write(reply);
}

}  // namespace

void AddMailOps(OpTable& table) {
    table.Game("Mail/get_mail_list", MailList);
    table.Game("Mail/get_mail_info", MailText);
    table.Game("Mail/got_mail_item", MailAttachments);
}

}  // namespace Zentro::Glimmark::DevServer
