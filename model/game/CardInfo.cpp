#include "model/game/CardInfo.h"

namespace Zentro::Glimmark::Model {

void CardInfo::OnDataLoaded() {}

}  // namespace Zentro::Glimmark::Model
