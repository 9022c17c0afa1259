/*
 * Builds request tokens by filling a process-wide text format with user, time and client system
 * and taking the Md5 of the result. genToken supplies the record's own values to Token, which
 * reads the format as a copy, so formatting and hashing run outside the lock.
 */
#include "model/data/DeviceModel.h"

#include <mutex>

#include "model/core/Format.h"
#include "model/data/MYSQLEncoder.h"

namespace Zentro::Glimmark::Model {

namespace {
std::mutex g_formatMutex;
std::string& Format_() {
    static std::string format = "{0},{1},{2}";
    return format;
}
}  // namespace

void DeviceModel::SetTokenFormat(std::string format) {
    std::lock_guard lock(g_formatMutex);
    Format_() = std::move(format);
}

std::string DeviceModel::TokenFormat() {
    std::lock_guard lock(g_formatMutex);  // requests are built on any thread
    return Format_();
}

std::string DeviceModel::genToken(int64_t timespan) const {
    return Token(userId(), timespan == 0 ? time() : timespan, osType());
}

// With the default format, user 7 at time 100 with osType 2 hashes "7,100,2".
std::string DeviceModel::Token(int32_t userId, int64_t at, int32_t osType) {
    return MYSQLEncoder::Md5(Format(TokenFormat(), userId, at, osType));
}

}  // namespace Zentro::Glimmark::Model
