/*
 * Gives the energy tooltip its text: the full message when energy is at or above the maximum,
 * otherwise the time left. Without an account or player the countdown is shown. For example,
 * 125000 ms become 125 seconds and read 2:05.
 */
#include "client/app/main/EnergyToolTip.h"

#include "client/ui/language/Language.h"
#include "dataengine/DataManage.h"
#include "dataengine/TimeInfo.h"
#include "model/account/UserDetail.h"

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

std::string EnergyToolTip::CountDown() const {
    Model::AccData* account = DataEngine::DataManage::Current().AccInfo();
    const Model::Ptr<Model::UserDetail> player = account ? account->UserInfo() : nullptr;
    if (player && player->energy() >= player->maxEnergy()) return Language::Get("Common.Energy.Full", "体力已满");
    const int64_t seconds = LastTime(static_cast<int32_t>(DataEngine::LastTimeType::lttEnergy)) / 1000;
    // The minutes within the hour: a point never takes an hour to come back.
    return Span("Common.Energy.NextEnergySpan", "距离下一个体力恢复\r\n{0}:{1}", seconds / 60 % 60, seconds % 60);
}
