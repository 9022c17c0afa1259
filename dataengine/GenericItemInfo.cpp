/*
 * Looks the count up by the current item id and caches nothing.
 */
#include "dataengine/GenericItemInfo.h"

#include "dataengine/DataEngineExtentions.h"

namespace Zentro::Glimmark::DataEngine {

int32_t GenericItemInfo::itemCount() const { return DataEngineExtentions::GetOwnCount(itemId_); }

}  // namespace Zentro::Glimmark::DataEngine
