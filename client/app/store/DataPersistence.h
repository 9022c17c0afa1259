#pragma once
// The local key-value store: each key's dictionary of texts in a file of its own under
// <data folder>/dic, in the format of FileHeader. Saves replace the file atomically (a temporary
// file <name>.tmpXXXXXX of a unique name in the same folder, synced, then renamed over it); reads
// of a missing, cut or damaged file give null and never throw.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/store/DataIndex.h"
#include "client/app/store/FileHeader.h"
#include "model/account/IDataPersistence.h"

// What RemoveStaleFiles did: the paths it removed, and one line with the system error for each
// stale file it could not remove.
struct StaleFileSweep {
    std::vector<std::string> removed;
    std::vector<std::string> failures;
};

struct DataPersistenceOptions {
    // The index shift of each save, 0 to 126; a fresh random draw when unset.
    std::function<uint8_t()> shift;
    // What one read may yield in total, stored or inflated, so a small file cannot claim unbounded
    // memory; a file past it is unreadable.
    size_t maxInflatedBytes = size_t{256} << 20;
    // Runs once the temporary file is written and synced, before it replaces the old file.
    std::function<void()> beforeRename;
};

class DataPersistence final : public Zentro::Glimmark::Model::IDataPersistence {
public:
    using StoredDictionary = Zentro::Glimmark::Model::StoredDictionary;
    using Value = Zentro::Glimmark::Model::Value;

    // The two keys and the initialisation vector are deployment settings: `des3_key` and
    // `des3_iv` are the Base64 texts of the 24-byte key and the 8-byte vector of the older index
    // kind; `des_key` is kept and unused by the format.
    DataPersistence(std::string basePath, std::string des3_key, std::string des_key, std::string des3_iv = {},
                    DataPersistenceOptions options = {});

    const std::string& BasePath() const { return basePath_; }
    const std::string& des3_key() const { return header_.des3_key; }
    const std::string& des_key() const { return header_.des_key; }
    // <BasePath>/dic
    const std::filesystem::path& getDataPath() const { return dataPath_; }
    // The first 10 characters of the key's Base64 text, upper-cased, without '='; null for an
    // empty key and for one whose name would hold '/', which no file name can.
    static std::optional<std::string> GetFileName(std::string_view key);

    void DeleteFileByKey(const std::string& key) override;
    // Always compressed, whatever `isZip` says. Saves throw on a refused key, a member without a
    // name or a failed write (std::system_error naming the file and the system error); the old file
    // is then kept.
    void SaveKeyValue(const std::string& key, const Value& value, bool isZip) override;
    void SaveDictionaryValue(const std::string& key, const StoredDictionary& dic, bool isZip) override;
    std::optional<StoredDictionary> GetDictionaryValue(const std::string& key) override;
    Value GetValue(const std::string& key) override;
    std::optional<std::string> GetStringValue(const std::string& key) override;
    int32_t GetIntValue(const std::string& key) override;
    float GetSingleValue(const std::string& key) override;
    std::optional<std::string> EncodeString(const std::string& value) override;
    std::optional<std::string> DecodeString(const std::string& value) override;
    std::optional<std::string> getFileNameByUrl(const std::string& url) override;
    bool checkFileByUrl(const std::string& url) override;
    // Unreadable: a file the process may not read (its system error), one too large for the
    // format (EFBIG), or a damaged one (EBADMSG): cut, not of the format, with overlapping or
    // nameless entries, or yielding more than maxInflatedBytes. An empty saved dictionary is
    // Absent. Every unreadable read is logged as a warning with its reason.
    Zentro::Glimmark::Model::StoredRead ReadDictionaryValue(const std::string& key) override;
    // Renames dic/<file> to dic/<file>.damaged-<UTC time>, never over an earlier copy, and gives the
    // new path.
    std::optional<std::string> KeepDamagedFile(const std::string& key) override;

    // A file's bytes from a dictionary (throws for a member without a name), and a dictionary from
    // a file's bytes (null when unreadable).
    std::string EncodeFile(const StoredDictionary& dic, bool isZip);
    std::optional<StoredDictionary> DecodeFile(std::string_view file);

    // Removes what a killed client leaves in <basePath>/dic: unfinished downloads (<name>.partXXXXXX)
    // and the store's temporary files (<name>.tmpXXXXXX, and the older fixed <name>.tmp). Files kept
    // aside as damaged (<name>.damaged-<time>), the keys' files and the pictures stay. Only a
    // program that holds the data folder's lock may call it, before it creates a store: another
    // client's files under way look the same. A missing folder is nothing to do.
    static StaleFileSweep RemoveStaleFiles(const std::string& basePath);

    // Replaces `path` (its folder must exist) by `bytes` through a temporary file of a unique name
    // beside it (<name>.tmpXXXXXX, which RemoveStaleFiles sweeps), synced, then renamed over it;
    // `beforeRename` runs between. Throws std::system_error naming the file; the old file is kept.
    static void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    const std::function<void()>& beforeRename = {});

    // Picture file names: the MD5 of the address, each byte in lower-case hexadecimal without
    // zero padding.
    static std::string getMd5(std::string_view source);

private:
    uint8_t NextShift();
    Zentro::Glimmark::Model::StoredRead Decode(std::string_view file);

    std::string basePath_;
    std::filesystem::path dataPath_;
    std::string dataFolder_;  // dataPath_ as text, for the picture names asked for at every login
    FileHeader header_;
    DataPersistenceOptions options_;
};
