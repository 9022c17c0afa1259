/*
 * Fetches mails and claims their attachments, and keeps the account's mail box in line with the
 * replies. Each request has a step that passes a successful reply to one of the update methods at
 * the end, which find the held mail by its tid and change it in place. A mail may leave the box
 * once it is read or claimed, depending on its readType.
 */
#include "dataengine/HttpUserMail.h"

#include "dataengine/DataManage.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"
#include "model/account/MailInfo.h"
#include "model/account/ModelUtils.h"
#include "model/core/DeepCopyHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::UserMail;

namespace {

// A borrowed pointer that the account keeps owning; it may be null, so it is fetched again for
// each use and not stored.
Model::ObservableCollection<Ptr<UserMail>>* Box() { return DataManage::Current().AccInfo()->UserMails().get(); }

// Searches by tid because a reply brings new objects for mails already held. Null when there is no
// box or no match.
Ptr<UserMail> Known(int64_t tid) {
    if (auto* box = Box())
        for (const auto& m : *box)
            if (m && m->tid() == tid) return m;
    return nullptr;
}

// The request carries nothing but the mail's tid, so callers check for a null mail first.
std::optional<std::string> MailBody(const Ptr<UserMail>& mail) {
    return ParamHelper::getObjectParam(std::make_shared<Model::MailInfo>(mail->tid()));
}

}  // namespace

void HttpUserMail::GetMailList(Done<MailsReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<MailsReply>& r) {
        if (r && r->isSuccess()) updateMailList(r->list().get());
    };
    doAsyncWeb<MailsReply>(getAccountByPath("Mail/get_mail_list"), ParamHelper::getBaseParam(0),
                           std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserMail::GetMailInfo(const Ptr<UserMail>& mail, Done<MailReply> completedEvent, Failed failedEvent) {
    static const std::string path = "Mail/get_mail_info";
    if (!mail) return MissingArgument(failedEvent, path);
    auto step = [](const Ptr<MailReply>& r) {
        // Uses the mail from the reply, as that one carries the text and attachments.
        if (r && r->isSuccess()) updateMailInfo(r->obj().get());
    };
    doAsyncWeb<MailReply>(getAccountByPath(path), MailBody(mail), std::move(completedEvent), std::move(failedEvent),
                          true, step);
}

void HttpUserMail::GotMailItem(const Ptr<UserMail>& mail, Done<Model::RespBase> completedEvent, Failed failedEvent) {
    static const std::string path = "Mail/got_mail_item";
    if (!mail) return MissingArgument(failedEvent, path);
    // This reply has no mail in it, so the one asked for is captured and serves to find the held
    // one.
    auto step = [mail](const Ptr<Model::RespBase>& r) {
        if (r && r->isSuccess()) gotMailItem(mail.get());
    };
    doAsyncWeb<Model::RespBase>(getAccountByPath(path), MailBody(mail), std::move(completedEvent),
                                std::move(failedEvent), true, step);
}

void HttpUserMail::updateMailList(const Model::List<Ptr<UserMail>>* list) {
    auto* box = Box();
    if (!list || list->empty() || !box) return;
    // The list carries no text or attachments: those loaded when the mail was opened stay.
    static const Model::DeepCopyHelper::Names ignores = {"mesDesc", "mesItem", "mailItems"};
    // Walked from the back because each new mail goes in at the front: for A, B, C the inserts are
    // C, B, A and the box again reads A, B, C. Held mails keep their place, and mails absent from
    // the list are not removed.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        const Ptr<UserMail>& received = *it;
        if (!received) continue;
        if (Ptr<UserMail> held = Known(received->tid())) {
            // Copied into the held object, so whoever already points at that mail sees the new
            // values.
            Model::DeepCopyHelper::Copy(held.get(), received.get(), &ignores);
        } else {
            box->Insert(0, received);
        }
    }
}

void HttpUserMail::updateMailInfo(const UserMail* mail) {
    if (!mail) return;
    Ptr<UserMail> held = Known(mail->tid());
    if (!held) return;
    // The attachments arrive as one string; the parsed form is stored beside it, and both must
    // change together.
    held->mailItems(Model::ModelUtils::parseItems(mail->mesItem()));
    held->mesDesc(mail->mesDesc());
    held->mesItem(mail->mesItem());
    held->isRead(1);
    // Comes last, after the mail is filled in. Box() cannot be null here since Known just found
    // the mail in it, and held keeps the mail alive after its removal.
    if (held->readType() == static_cast<int32_t>(Model::MailReadType::otReadDel)) Box()->Remove(held);
}

void HttpUserMail::gotMailItem(const UserMail* mail) {
    if (!mail) return;
    Ptr<UserMail> held = Known(mail->tid());
    if (!held) return;
    held->isGotItem(1);
    // Claiming removes just the otGotDel mails; those of type otReadDel leave when they are read.
    if (held->readType() == static_cast<int32_t>(Model::MailReadType::otGotDel)) Box()->Remove(held);
}

}  // namespace Zentro::Glimmark::DataEngine
