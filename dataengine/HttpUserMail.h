#pragma once
// The mail controller: the mail box of the account (AccData.UserMails), one mail's text and
// attachments, and taking the attachments. Mails leave the box by their read type.
#include "dataengine/HttpBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserMail.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserMail : public HttpBase {
public:
    using MailsReply = Model::RespCommonList<Model::Ptr<Model::UserMail>>;
    using MailReply = Model::RespCommonObject<Model::Ptr<Model::UserMail>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetMailList(Done<MailsReply> completedEvent, Failed failedEvent);
    // Without a mail nothing is sent and the failure delegate runs.
    void GetMailInfo(const Model::Ptr<Model::UserMail>& mail, Done<MailReply> completedEvent, Failed failedEvent);
    void GotMailItem(const Model::Ptr<Model::UserMail>& mail, Done<Model::RespBase> completedEvent, Failed failedEvent);

    // Known mails take the received flags but keep a body and attachments loaded earlier; new ones
    // go to the front in the order received.
    static void updateMailList(const Model::List<Model::Ptr<Model::UserMail>>* list);
    // The known mail takes the text and attachments and is read; a read-and-delete mail leaves.
    static void updateMailInfo(const Model::UserMail* mail);
    // The known mail's attachments are taken; a take-and-delete mail leaves.
    static void gotMailItem(const Model::UserMail* mail);
};

}  // namespace Zentro::Glimmark::DataEngine
