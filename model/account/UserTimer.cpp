/*
 * Reads only the three times, so counts and reset flags alone give false.
 */
#include "model/account/UserTimer.h"

namespace Zentro::Glimmark::Model {

bool UserTimer::checkResetTime() const { return skillPtTime() > 0 || energyTime() > 0 || breadTime() > 0; }

}  // namespace Zentro::Glimmark::Model
