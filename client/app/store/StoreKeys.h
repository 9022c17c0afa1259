#pragma once
// The local store's keys are deployment settings, never part of the program: every program that
// opens the store reads them from the environment (GLIM_STORE_DES3_KEY, GLIM_STORE_DES_KEY,
// GLIM_STORE_DES3_IV); an unset one is empty.
#include <memory>
#include <string>

class DataPersistence;

struct StoreKeys {
    std::string des3_key;
    std::string des_key;
    std::string des3_iv;

    static StoreKeys FromEnvironment();
    // A store on the data folder `basePath` with these keys.
    std::shared_ptr<DataPersistence> Open(const std::string& basePath) const;
};
