/*
 * Fills a read mark through its property setters; userId keeps its default.
 */
#include "model/session/ReadRecord.h"

namespace Zentro::Glimmark::Model {

ReadRecord::ReadRecord(int32_t sourceId, int32_t sourceType, int64_t validTime) {
    this->sourceId(sourceId);
    this->sourceType(sourceType);
    vaildTime(validTime);
}

}  // namespace Zentro::Glimmark::Model
