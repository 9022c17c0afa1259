#pragma once
// The local key-value store: under each key a dictionary of texts. Reads of a missing key give
// null or 0.
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "model/core/Value.h"

namespace Zentro::Glimmark::Model {

using StoredDictionary = std::map<std::string, std::string>;

// What a read of a key found: the dictionary, nothing stored, or a file that is there but cannot be
// read (the process may not read it, or it is damaged, too large or lies about its entries). An
// unreadable file must not be saved over before it is kept aside.
struct StoredRead {
    enum class State { Found, Absent, Unreadable };
    State state = State::Absent;
    std::optional<StoredDictionary> dic;  // set when Found
    std::error_code error;                // the system error when Unreadable (bad_message for a damaged file)
    std::string reason;                   // what failed, naming the file, when Unreadable
};

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    virtual void DeleteFileByKey(const std::string& key) = 0;
    // Stores the text of `value` as the entry `key` of the dictionary under `key`.
    virtual void SaveKeyValue(const std::string& key, const Value& value, bool isZip) = 0;
    virtual void SaveDictionaryValue(const std::string& key, const StoredDictionary& dic, bool isZip) = 0;
    virtual std::optional<StoredDictionary> GetDictionaryValue(const std::string& key) = 0;
    // The entry `key` of the dictionary under `key`: a text value, or null.
    virtual Value GetValue(const std::string& key) = 0;
    virtual std::optional<std::string> GetStringValue(const std::string& key) = 0;
    // 0 when absent or not a number.
    virtual int32_t GetIntValue(const std::string& key) = 0;
    virtual float GetSingleValue(const std::string& key) = 0;
    // Base64 of the UTF-8 bytes and back; null for an empty text.
    virtual std::optional<std::string> EncodeString(const std::string& value) = 0;
    virtual std::optional<std::string> DecodeString(const std::string& value) = 0;
    // The local path of a file downloaded from `url`; null for an empty `url`.
    virtual std::optional<std::string> getFileNameByUrl(const std::string& url) = 0;
    // True when that file exists and is not empty.
    virtual bool checkFileByUrl(const std::string& url) = 0;

    // GetDictionaryValue that tells a missing file from an unreadable one. A store without files
    // can only tell found from absent.
    virtual StoredRead ReadDictionaryValue(const std::string& key) {
        StoredRead read;
        read.dic = GetDictionaryValue(key);
        read.state = read.dic ? StoredRead::State::Found : StoredRead::State::Absent;
        return read;
    }
    // Moves the key's file aside under a name of its own, so that the next save keeps it, and gives
    // that name; null when there is no file to move. Throws std::system_error when the move fails.
    virtual std::optional<std::string> KeepDamagedFile(const std::string& key) {
        static_cast<void>(key);
        return std::nullopt;
    }
};

}  // namespace Zentro::Glimmark::Model
