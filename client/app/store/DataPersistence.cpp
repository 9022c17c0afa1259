#include "client/app/store/DataPersistence.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <set>
#include <system_error>

#include "model/core/Log.h"
#include "model/data/MYSQLEncoder.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/engine/EngineLog.h"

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

using Zentro::Glimmark::Model::StoredRead;

StoredRead Unreadable(std::error_code error, std::string reason) {
    StoredRead read;
    read.state = StoredRead::State::Unreadable;
    read.error = error;
    read.reason = std::move(reason);
    return read;
}

StoredRead Damaged(const std::string& why) { return Unreadable(std::make_error_code(std::errc::bad_message), why); }

// The file's bytes; null with `failure` set when there is no file (Absent) or it cannot be read
// whole (Unreadable, with the system error). No index of the format lies beyond INT32_MAX, so a
// larger file is refused for its size.
std::optional<std::string> ReadFile(const fs::path& path, StoredRead& failure) {
    auto fail = [&failure](int error, const char* what) -> std::optional<std::string> {
        failure = Unreadable(std::error_code(error, std::generic_category()), what);
        return std::nullopt;
    };
    // Non-blocking, so a pipe in the file's place opens at once and is refused below instead of
    // waiting for a writer; a regular file reads the same either way.
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (f.fd < 0) {
        if (errno == ENOENT) return std::nullopt;  // failure stays Absent
        return fail(errno, "cannot open");
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return fail(errno, "cannot inspect");
    if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, "not a regular file");
    if (st.st_size > INT32_MAX) return fail(EFBIG, "too large for its format");
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno, "cannot read");
        if (n == 0) break;  // shorter than it was: read what is there
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// "20261229T203826.123Z": UTC to the millisecond, so names sort by time.
std::string UtcStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return text;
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
    // A member without a name has no key text, so its item could not be told from the one before.
    if (dic.count(std::string()) != 0) throw std::invalid_argument("a stored dictionary member needs a name");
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
    return Decode(file).dic;
}

StoredRead DataPersistence::Decode(std::string_view file) {
    try {
        FileHeader header = header_;
        std::string why;
        std::optional<std::vector<DataIndex>> index = header.ReadHeader(file, &why);
        if (!index) return Damaged(why);
        if (index->empty()) return {};  // an empty dictionary saved: nothing stored
        // Each entry's bounds first, then no two may share a byte: overlapping entries would let a
        // small file yield its bytes many times over.
        std::vector<std::pair<int64_t, int64_t>> extents;
        extents.reserve(index->size());
        for (const DataIndex& entry : *index) {
            if (entry.name.empty()) return Damaged("an entry without a name");
            if (entry.begin < static_cast<int64_t>(FileHeader::HeaderSize) || entry.end > header.indexBegin ||
                entry.end < entry.begin)
                return Damaged("an entry lies outside the items");
            extents.emplace_back(entry.begin, entry.end);
        }
        std::sort(extents.begin(), extents.end());
        for (size_t i = 1; i < extents.size(); ++i)
            if (extents[i].first < extents[i - 1].second) return Damaged("two entries overlap");

        StoredRead read;
        read.state = StoredRead::State::Found;
        read.dic.emplace();
        // One budget for everything the read yields, plain or inflated.
        size_t budget = options_.maxInflatedBytes;
        for (const DataIndex& entry : *index) {
            const std::string keyText = Platform::Base64Encode(entry.name);
            if (entry.end - entry.begin < static_cast<int64_t>(keyText.size()))
                return Damaged("an entry is shorter than its key");
            const auto begin = static_cast<size_t>(entry.begin);
            if (file.compare(begin, keyText.size(), keyText) != 0) return Damaged("an entry's key does not match");
            std::string_view bytes =
                file.substr(begin + keyText.size(), static_cast<size_t>(entry.end - entry.begin) - keyText.size());
            std::string value;
            if (header.isZip != 0) {
                std::optional<std::string> inflated = Platform::GzipDecompress(bytes, budget);
                if (!inflated)
                    return Damaged("a value is no gzip stream or inflates past the read budget of " +
                                   std::to_string(options_.maxInflatedBytes) + " bytes");
                value = std::move(*inflated);
            } else {
                if (bytes.size() > budget)
                    return Unreadable(
                        std::make_error_code(std::errc::file_too_large),
                        "its values pass the read budget of " + std::to_string(options_.maxInflatedBytes) + " bytes");
                value.assign(bytes);
            }
            budget -= value.size();
            // Two entries of one name: which one was meant is unknown, so neither is trusted.
            if (!read.dic->emplace(entry.name, std::move(value)).second) return Damaged("two entries of one name");
        }
        return read;
    } catch (const std::bad_alloc&) {
        return Unreadable(std::make_error_code(std::errc::not_enough_memory), "no memory to read it");
    } catch (const std::exception& e) {
        return Damaged(e.what());
    }
}

void DataPersistence::WriteFileAtomically(const fs::path& path, std::string_view bytes,
                                          const std::function<void()>& beforeRename) {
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
        if (beforeRename) beforeRename();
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
    WriteFileAtomically(folder / *name, bytes, options_.beforeRename);
}

std::optional<DataPersistence::StoredDictionary> DataPersistence::GetDictionaryValue(const std::string& key) {
    return ReadDictionaryValue(key).dic;
}

StoredRead DataPersistence::ReadDictionaryValue(const std::string& key) {
    std::optional<std::string> name = GetFileName(key);
    if (!name) return {};
    const fs::path path = getDataPath() / *name;
    StoredRead read;
    try {
        std::optional<std::string> bytes = ReadFile(path, read);
        if (bytes) read = Decode(*bytes);
    } catch (const std::bad_alloc&) {
        read = Unreadable(std::make_error_code(std::errc::not_enough_memory), "no memory to read it");
    }
    if (read.state == StoredRead::State::Unreadable) {
        // The callers see null as the format asks; the log says why the file was not used.
        read.reason =
            "the store file " + path.string() + " cannot be read (" + read.reason + "): " + read.error.message();
        Platform::EngineLog::Warning(read.reason);
    }
    return read;
}

std::optional<std::string> DataPersistence::KeepDamagedFile(const std::string& key) {
    std::optional<std::string> name = GetFileName(key);
    if (!name) return std::nullopt;
    const fs::path path = getDataPath() / *name;
    const std::string stamp = UtcStamp();
    for (int n = 1; n <= 100; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + stamp + (n == 1 ? std::string() : "-" + std::to_string(n));
        // Never over an earlier copy: each one may be the only trace of a lost value.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside.string();
        if (errno == ENOENT) return std::nullopt;
        if (errno != EEXIST) ThrowErrno("cannot move aside", path);
    }
    errno = EEXIST;
    ThrowErrno("cannot move aside", path);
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
