#include "client/app/store/DataPersistence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <random>
#include <set>
#include <system_error>

#include "model/core/Log.h"
#include "model/data/MYSQLEncoder.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 1;  // the fastest gzip level: the store is read and written on the main thread

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Closes on every path.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// The file's bytes, at most INT32_MAX of them (no index of the format lies beyond); null when it
// cannot be read.
std::optional<std::string> ReadFile(const fs::path& path) {
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes(static_cast<size_t>(std::min<off_t>(st.st_size, INT32_MAX)), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // shorter than it was: read what is there
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r'))) s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

// The random part of a mkstemp name.
bool IsTempSuffix(std::string_view s) {
    return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// "<stem>.partXXXXXX", "<stem>.tmpXXXXXX" or "<stem>.tmp", with a stem that no such suffix follows.
bool IsStaleName(std::string_view name) {
    if (name.find(".damaged-") != std::string_view::npos) return false;
    for (std::string_view mark : {std::string_view(".part"), std::string_view(".tmp")}) {
        const size_t at = name.rfind(mark);
        if (at == 0 || at == std::string_view::npos) continue;
        const std::string_view rest = name.substr(at + mark.size());
        if (IsTempSuffix(rest) || (mark == ".tmp" && rest.empty())) return true;
    }
    return false;
}

template <class T>
T ParseNumber(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::string_view s = Trimmed(*text);
    T n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return n;
}

}  // namespace

DataPersistence::DataPersistence(std::string basePath, std::string des3_key, std::string des_key, std::string des3_iv,
                                 DataPersistenceOptions options)
    : basePath_(std::move(basePath)),
      dataPath_(fs::path(basePath_) / "dic"),
      dataFolder_(dataPath_.string()),
      header_(std::move(des3_key), std::move(des_key), std::move(des3_iv)),
      options_(std::move(options)) {
    Zentro::Glimmark::Model::Log("DataPersistence BasePath: {0}", basePath_);
}

std::optional<std::string> DataPersistence::GetFileName(std::string_view key) {
    if (key.empty()) return std::nullopt;
    // Ten characters need at most the first 8 bytes.
    std::string name = Platform::Base64Encode(key.substr(0, std::min<size_t>(key.size(), 9)));
    name.erase(std::remove(name.begin(), name.end(), '='), name.end());
    if (name.size() > 10) name.resize(10);
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (name.find('/') != std::string::npos) return std::nullopt;
    return name;
}

uint8_t DataPersistence::NextShift() {
    if (options_.shift) return options_.shift();
    std::random_device seed;
    std::mt19937 gen(seed());
    return static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 126)(gen));
}

std::string DataPersistence::EncodeFile(const StoredDictionary& dic, bool isZip) {
    size_t estimate = FileHeader::HeaderSize + 64;
    for (const auto& [name, value] : dic)
        estimate += name.size() * 2 + 8 + (isZip ? value.size() / 2 : value.size()) + 64;
    std::string file(FileHeader::HeaderSize, '\0');
    file.reserve(estimate);
    std::vector<DataIndex> index;
    index.reserve(dic.size());
    for (const auto& [name, value] : dic) {
        DataIndex entry{name, static_cast<int64_t>(file.size()), 0};
        file += Platform::Base64Encode(name);
        if (isZip)
            Platform::GzipCompress(value, kLevel, file);
        else
            file += value;
        entry.end = static_cast<int64_t>(file.size());
        index.push_back(std::move(entry));
    }
    FileHeader header = header_;
    header.isZip = isZip ? 1 : 0;
    header.WriteIndex(file, index, NextShift());
    header.WriteHeader(file);  // last, as in the format: a header with its tag marks a complete file
    return file;
}

std::optional<DataPersistence::StoredDictionary> DataPersistence::DecodeFile(std::string_view file) {
    try {
        FileHeader header = header_;
        std::optional<std::vector<DataIndex>> index = header.ReadHeader(file);
        if (!index || index->empty()) return std::nullopt;
        StoredDictionary dic;
        size_t budget = options_.maxInflatedBytes;
        for (const DataIndex& entry : *index) {
            const std::string keyText = Platform::Base64Encode(entry.name);
            const auto keySize = static_cast<int64_t>(keyText.size());
            if (entry.begin < static_cast<int64_t>(FileHeader::HeaderSize) || entry.end > header.indexBegin ||
                entry.end < entry.begin || entry.end - entry.begin < keySize)
                return std::nullopt;
            const auto begin = static_cast<size_t>(entry.begin);
            if (file.compare(begin, keyText.size(), keyText) != 0) return std::nullopt;
            std::string_view bytes =
                file.substr(begin + keyText.size(), static_cast<size_t>(entry.end - entry.begin) - keyText.size());
            std::string value;
            if (header.isZip != 0) {
                std::optional<std::string> inflated = Platform::GzipDecompress(bytes, budget);
                if (!inflated) return std::nullopt;
                value = std::move(*inflated);
                budget -= value.size();
            } else {
                value.assign(bytes);
            }
            // Two entries of one name: which one was meant is unknown, so neither is trusted.
            if (!dic.emplace(entry.name, std::move(value)).second) return std::nullopt;
        }
        return dic;
    } catch (const std::exception&) {  // out of memory on a huge claim, among others
        return std::nullopt;
    }
}

void DataPersistence::WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // A name of its own for each save, so two writers never share one temporary file; '.' is in no
    // Base64 or hexadecimal name, so it never shadows a key's file. mkstemp makes it for the user alone.
    std::string tmp = path.string() + ".tmpXXXXXX";
    Fd f{::mkostemp(tmp.data(), O_CLOEXEC)};
    if (f.fd < 0) ThrowErrno("cannot create a temporary file in", path.parent_path());
    try {
        WriteAll(f.fd, bytes, tmp);
        if (::fsync(f.fd) != 0) ThrowErrno("cannot sync", tmp);
        const int fd = f.fd;
        f.fd = -1;
        if (::close(fd) != 0) ThrowErrno("cannot close", tmp);
        if (options_.beforeRename) options_.beforeRename();
        if (::rename(tmp.c_str(), path.c_str()) != 0) ThrowErrno("cannot replace", path);
    } catch (...) {
        ::unlink(tmp.c_str());  // the old file stays as it was
        throw;
    }
    // The rename itself lasts only once the folder is synced.
    Fd dir{::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

void DataPersistence::DeleteFileByKey(const std::string& key) {
    std::optional<std::string> name = GetFileName(key);
    if (!name) return;
    const fs::path path = getDataPath() / *name;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno("cannot delete", path);
}

void DataPersistence::SaveKeyValue(const std::string& key, const Value& value, bool) {
    SaveDictionaryValue(key, StoredDictionary{{key, value.IsNull() ? std::string() : value.ToString()}}, true);
}

void DataPersistence::SaveDictionaryValue(const std::string& key, const StoredDictionary& dic, bool isZip) {
    std::optional<std::string> name = GetFileName(key);
    if (!name) throw std::invalid_argument("no store file can hold the key \"" + key + "\"");
    const std::string bytes = EncodeFile(dic, isZip);
    const fs::path folder = getDataPath();
    fs::create_directories(folder);
    WriteFileAtomically(folder / *name, bytes);
}

std::optional<DataPersistence::StoredDictionary> DataPersistence::GetDictionaryValue(const std::string& key) {
    try {
        std::optional<std::string> name = GetFileName(key);
        if (!name) return std::nullopt;
        std::optional<std::string> bytes = ReadFile(getDataPath() / *name);
        if (!bytes) return std::nullopt;
        return DecodeFile(*bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> DataPersistence::GetStringValue(const std::string& key) {
    std::optional<StoredDictionary> dic = GetDictionaryValue(key);
    if (!dic) return std::nullopt;
    auto it = dic->find(key);
    if (it == dic->end()) return std::nullopt;
    return std::move(it->second);
}

DataPersistence::Value DataPersistence::GetValue(const std::string& key) {
    std::optional<std::string> text = GetStringValue(key);
    return text ? Value(*text) : Value::Null();
}

int32_t DataPersistence::GetIntValue(const std::string& key) { return ParseNumber<int32_t>(GetStringValue(key)); }

float DataPersistence::GetSingleValue(const std::string& key) { return ParseNumber<float>(GetStringValue(key)); }

std::optional<std::string> DataPersistence::EncodeString(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return Platform::Base64Encode(value);
}

std::optional<std::string> DataPersistence::DecodeString(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return Platform::Base64Decode(value);
}

StaleFileSweep DataPersistence::RemoveStaleFiles(const std::string& basePath) {
    StaleFileSweep sweep;
    const fs::path folder = fs::path(basePath) / "dic";
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        if (ec != std::errc::no_such_file_or_directory)
            sweep.failures.push_back("cannot list " + folder.string() + ": " + ec.message());
        return sweep;
    }
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        if (!IsStaleName(path.filename().string())) continue;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;  // gone meanwhile, or not ours
        if (::unlink(path.c_str()) == 0)
            sweep.removed.push_back(path.string());
        else if (errno != ENOENT)
            sweep.failures.push_back("cannot remove " + path.string() + ": " + std::strerror(errno));
    }
    if (ec) sweep.failures.push_back("cannot list " + folder.string() + ": " + ec.message());
    return sweep;
}

std::string DataPersistence::getMd5(std::string_view source) {
    return Zentro::Glimmark::Model::MYSQLEncoder::Md5(source);
}

std::optional<std::string> DataPersistence::getFileNameByUrl(const std::string& url) {
    if (url.empty()) return std::nullopt;
    return dataFolder_ + '/' + getMd5(url);
}

bool DataPersistence::checkFileByUrl(const std::string& url) {
    std::optional<std::string> path = getFileNameByUrl(url);
    if (!path) return false;
    // One stat for both questions: every login asks this of each avatar picture.
    struct stat st {};
    return ::stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}
