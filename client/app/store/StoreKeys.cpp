/*
 * Reads the keys from the environment afresh on each FromEnvironment call, and Open copies them
 * into a new DataPersistence each time.
 */
#include "client/app/store/StoreKeys.h"

#include <cstdlib>

#include "client/app/store/DataPersistence.h"

namespace {

std::string Setting(const char* name) {
    const char* v = std::getenv(name);
    // Constructing a std::string from a null pointer is undefined, hence the test.
    return v ? v : "";
}

}  // namespace

StoreKeys StoreKeys::FromEnvironment() {
    return StoreKeys{Setting("GLIM_STORE_DES3_KEY"), Setting("GLIM_STORE_DES_KEY"), Setting("GLIM_STORE_DES3_IV")};
}

std::shared_ptr<DataPersistence> StoreKeys::Open(const std::string& basePath) const {
    return std::make_shared<DataPersistence>(basePath, des3_key, des_key, des3_iv);
}
