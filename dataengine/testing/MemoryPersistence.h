#pragma once
// The local store of tests and the headless client: key values in memory, and pictures as real
// files in a folder of their own (the transport writes them there), named by the MD5 text of their
// address. Without a folder given, a fresh temporary one is made and removed with the store.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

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
    // A test's damaged file: the key reads as unreadable with `error` until it is saved, deleted or
    // kept aside (or marked with no error); KeepDamagedFile moves its entries to the key
    // "<key>.damaged-<n>".
    void MarkUnreadable(const std::string& key, std::error_code error);
    // KeepDamagedFile throws std::system_error with `error` (a folder that takes no rename).
    void FailKeepingAside(std::error_code error);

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
    Model::StoredRead ReadDictionaryValue(const std::string& key) override;
    std::optional<std::string> KeepDamagedFile(const std::string& key) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Model::StoredDictionary> files_;
    std::map<std::string, std::error_code> unreadable_;
    std::error_code keepAsideError_;
    int32_t keptAside_ = 0;
    std::filesystem::path folder_;
    bool ownsFolder_ = false;
    int32_t saves_ = 0;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
