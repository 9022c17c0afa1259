/*
 * Gives the bread tooltip its text: the full message once bread reaches the maximum, otherwise the
 * time left. Without an account or player it falls through to the countdown. Minutes are not
 * wrapped at the hour, so 3725000 ms reads 62:05.
 */
#include "client/app/main/BreadToolTip.h"

#include "client/ui/language/Language.h"
#include "dataengine/DataManage.h"
#include "dataengine/TimeInfo.h"
#include "model/account/UserDetail.h"

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

std::string BreadToolTip::CountDown() const {
    Model::AccData* account = DataEngine::DataManage::Current().AccInfo();
    const Model::Ptr<Model::UserDetail> player = account ? account->UserInfo() : nullptr;
    if (player && player->bread() >= player->maxBread()) return Language::Get("Common.Bread.Full", "面包已满");
    const int64_t seconds = LastTime(static_cast<int32_t>(DataEngine::LastTimeType::lttBread)) / 1000;
    return Span("Common.Bread.NextSpan", "距离下一个面包恢复\r\n{0}:{1}", seconds / 60, seconds % 60);
}
