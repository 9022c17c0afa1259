#pragma once
// The local store of tests and the headless client: key values in memory, and pictures as real
// files in a folder of their own (the transport writes them there), named by the MD5 text of their
// address. Without a folder given, a fresh temporary one is made and removed with the store.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "model/account/IDataPersistence.h"

namespace Zentro::Glimmark::DataEngine::Testing {

class MemoryPersistence final : public Model::IDataPersistence {
public:
    MemoryPersistence();
    explicit MemoryPersistence(std::filesystem::path folder);
    ~MemoryPersistence() override;
    MemoryPersistence(const MemoryPersistence&) = delete;
    MemoryPersistence& operator=(const MemoryPersistence&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // How many saves reached the store (a test sees that nothing was written).
    int32_t SaveCount() const;

    void DeleteFileByKey(const std::string& key) override;
    void SaveKeyValue(const std::string& key, const Model::Value& value, bool isZip) override;
    void SaveDictionaryValue(const std::string& key, const Model::StoredDictionary& dic, bool isZip) override;
    std::optional<Model::StoredDictionary> GetDictionaryValue(const std::string& key) override;
    Model::Value GetValue(const std::string& key) override;
    std::optional<std::string> GetStringValue(const std::string& key) override;
    int32_t GetIntValue(const std::string& key) override;
    float GetSingleValue(const std::string& key) override;
    std::optional<std::string> EncodeString(const std::string& value) override;
    std::optional<std::string> DecodeString(const std::string& value) override;
    std::optional<std::string> getFileNameByUrl(const std::string& url) override;
    bool checkFileByUrl(const std::string& url) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Model::StoredDictionary> files_;
    std::filesystem::path folder_;
    bool ownsFolder_ = false;
    int32_t saves_ = 0;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
