/*
 * Holds saved dictionaries in a map under one mutex and uses a real folder only for files named
 * after URLs. A single value is stored as a dictionary with one entry under its own key, and the
 * typed getters all read it through GetStringValue. Tests can mark a key unreadable or make
 * KeepDamagedFile fail; saving or deleting a key clears its mark.
 */
#include "dataengine/testing/MemoryPersistence.h"

#include <stdlib.h>

#include <charconv>
#include <stdexcept>

#include "model/data/MYSQLEncoder.h"
#include "platform/codec/Base64.h"

namespace Zentro::Glimmark::DataEngine::Testing {

MemoryPersistence::MemoryPersistence() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glim-store-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for the store");
    folder_ = pattern;
    ownsFolder_ = true;
}

MemoryPersistence::MemoryPersistence(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

MemoryPersistence::~MemoryPersistence() {
    // Only the temporary folder made by the default constructor is removed; one passed in by the
    // caller stays.
    if (!ownsFolder_) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

int32_t MemoryPersistence::SaveCount() const {
    std::lock_guard lock(mutex_);
    return saves_;
}

void MemoryPersistence::MarkUnreadable(const std::string& key, std::error_code error) {
    std::lock_guard lock(mutex_);
    // An error code of 0 lifts the mark. The stored data is untouched by marking, so it can then
    // be read again.
    if (error)
        unreadable_[key] = error;
    else
        unreadable_.erase(key);
}

void MemoryPersistence::FailKeepingAside(std::error_code error) {
    std::lock_guard lock(mutex_);
    keepAsideError_ = error;
}

void MemoryPersistence::DeleteFileByKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    files_.erase(key);
    unreadable_.erase(key);
}

void MemoryPersistence::SaveKeyValue(const std::string& key, const Model::Value& value, bool) {
    std::lock_guard lock(mutex_);
    ++saves_;
    unreadable_.erase(key);
    // A null value is saved as an empty string, so reading it back gives an empty text, not
    // nullopt.
    files_[key] = Model::StoredDictionary{{key, value.IsNull() ? std::string() : value.ToString()}};
}

void MemoryPersistence::SaveDictionaryValue(const std::string& key, const Model::StoredDictionary& dic, bool) {
    std::lock_guard lock(mutex_);
    ++saves_;
    unreadable_.erase(key);
    files_[key] = dic;
}

std::optional<Model::StoredDictionary> MemoryPersistence::GetDictionaryValue(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(key);
    // An empty dictionary reads the same as a missing or unreadable one; ReadDictionaryValue
    // reports the unreadable case separately.
    if (it == files_.end() || it->second.empty() || unreadable_.count(key) != 0) return std::nullopt;
    return it->second;
}

Model::StoredRead MemoryPersistence::ReadDictionaryValue(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        auto bad = unreadable_.find(key);
        if (bad != unreadable_.end()) {
            Model::StoredRead read;
            read.state = Model::StoredRead::State::Unreadable;
            read.error = bad->second;
            read.reason = "the stored " + key + " cannot be read: " + bad->second.message();
            return read;
        }
    }
    // The lock is released by now, so the base version can call overrides that take this mutex.
    return IDataPersistence::ReadDictionaryValue(key);
}

std::optional<std::string> MemoryPersistence::KeepDamagedFile(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Thrown before anything moves, so the entry stays under its key.
    if (keepAsideError_) throw std::system_error(keepAsideError_, "cannot move aside the stored " + key);
    auto it = files_.find(key);
    if (it == files_.end()) return std::nullopt;
    // The counter keeps names apart: when it goes from 0 to 1, "acc" moves to "acc.damaged-1".
    const std::string aside = key + ".damaged-" + std::to_string(++keptAside_);
    files_[aside] = std::move(it->second);
    files_.erase(key);
    unreadable_.erase(key);
    return aside;
}

std::optional<std::string> MemoryPersistence::GetStringValue(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto file = files_.find(key);
    if (file == files_.end() || unreadable_.count(key) != 0) return std::nullopt;
    // A dictionary saved with SaveDictionaryValue yields a string only if it has an entry named
    // like its own key.
    auto item = file->second.find(key);
    if (item == file->second.end()) return std::nullopt;
    return item->second;
}

Model::Value MemoryPersistence::GetValue(const std::string& key) {
    std::optional<std::string> text = GetStringValue(key);
    return text ? Model::Value(*text) : Model::Value::Null();
}

int32_t MemoryPersistence::GetIntValue(const std::string& key) {
    std::optional<std::string> text = GetStringValue(key);
    int32_t n = 0;
    // Parses a leading number and ignores the rest: "12abc" gives 12, while "abc" and the too
    // large "99999999999" give 0.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), n).ec != std::errc()) return 0;
    return n;
}

float MemoryPersistence::GetSingleValue(const std::string& key) {
    std::optional<std::string> text = GetStringValue(key);
    if (!text) return 0;
    try {
        // stof throws when the text has no number or is out of range, and both become 0.
        return std::stof(*text);
    } catch (const std::exception&) {
        return 0;
    }
}

std::optional<std::string> MemoryPersistence::EncodeString(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return Platform::Base64Encode(value);
}

std::optional<std::string> MemoryPersistence::DecodeString(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return Platform::Base64Decode(value);
}

std::optional<std::string> MemoryPersistence::getFileNameByUrl(const std::string& url) {
    if (url.empty()) return std::nullopt;
    // Only builds the path; the same URL maps to the same name, and no file is created.
    return (folder_ / Model::MYSQLEncoder::Md5(url)).string();
}

bool MemoryPersistence::checkFileByUrl(const std::string& url) {
    std::optional<std::string> path = getFileNameByUrl(url);
    if (!path) return false;
    std::error_code ec;
    // On failure file_size returns the largest value, which would pass the size test, so ec is
    // checked last.
    return std::filesystem::is_regular_file(*path, ec) && std::filesystem::file_size(*path, ec) > 0 && !ec;
}

}  // namespace Zentro::Glimmark::DataEngine::Testing
