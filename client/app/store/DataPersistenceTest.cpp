/*
 * Tests a key-to-file store on real files: a test builds one or more stores over a fresh temporary
 * folder, saves through them, and checks the raw bytes, the decoded values or the reported read
 * state. Stores share nothing but that folder, so one store reads back what another wrote under
 * different options. The format under test is a 15-byte header, the items, then a JSON index in
 * Base64, and the helpers build such files by hand so that single fields can be made wrong. Later
 * tests bring in a pipe, a forked child and two threads to check that a save replaces the old file
 * whole or leaves it alone.
 */
#include "client/app/store/DataPersistence.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/codec/TripleDes.h"
#include "platform/engine/EngineLog.h"

namespace {

namespace fs = std::filesystem;
using Zentro::Glimmark::Model::StoredDictionary;
using Zentro::Glimmark::Model::StoredRead;
using Zentro::Glimmark::Model::Value;

// Test settings of the older index kind; real deployments bring their own.
const std::string kDesKey = "0123456789abcdefghijklmn";
// Triple DES takes a 24-byte key and, in CBC mode, an IV of one 8-byte block; these two texts have
// just those lengths. The store is handed both as Base64, while the test that seals an index
// itself uses them raw.
const std::string kDesIv = "ABCDEFGH";

// Writes the lowest byte first, so 25 becomes 19 00 00 00 in hex. The shift works on the unsigned
// value, which lets a negative bound through: -1 becomes four FF bytes, as the "negative index
// end" case needs.
std::string Le32(int32_t v) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
    return out;
}

// A file made by hand: header, the item bytes from position 15, then the index text as given.
std::string Craft(std::string_view items, std::string_view indexText, uint8_t isZip, uint8_t type, uint8_t shift,
                  std::optional<int32_t> indexBegin = {}, std::optional<int32_t> indexEnd = {}) {
    // The header takes 4 tag bytes, 3 single bytes and two 4-byte bounds, 15 in all. With 11 bytes
    // of items the index therefore begins at 26.
    const auto begin = static_cast<int32_t>(15 + items.size());
    const auto end = static_cast<int32_t>(begin + indexText.size());
    // The length 4 is needed because the tag holds zero bytes: without it the string would stop
    // after the first byte. The bounds given by the caller go in unchecked, so a header can
    // contradict the file's real size.
    std::string f = std::string("\xAA\x00\xFF\x00", 4) + static_cast<char>(isZip) + static_cast<char>(type) +
                    static_cast<char>(shift) + Le32(indexBegin.value_or(begin)) + Le32(indexEnd.value_or(end));
    return f + std::string(items) + std::string(indexText);
}

// Encodes the JSON as Base64, then adds the shift to each character. "[]" is "W10=", and with
// shift 3 its first character W becomes Z. Even the highest letter, z (122), plus 126 gives 248,
// so shifts up to 126 don't wrap past a byte.
std::string ShiftedIndex(std::string_view json, uint8_t shift) {
    std::string text = Platform::Base64Encode(json);
    for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) + shift);
    return text;
}

// Gives each test a folder of its own and the helpers to reach the files in it, either through a
// store or behind its back.
class DataPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and base_
        // may take the path only after the call.
        std::string pattern = (fs::temp_directory_path() / "glim-datastore-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error code overload reports a failed removal instead of throwing, so leftovers don't
        // turn a passed test into a failed one.
        fs::remove_all(base_, ec);
    }

    // Each call returns a separate store with the same folder and keys, and only the options
    // differ. Tests use a second call to show that a result comes from the file and not from
    // memory.
    DataPersistence Store(DataPersistenceOptions options = {}) {
        return DataPersistence(base_.string(), Platform::Base64Encode(kDesKey), "a14charsecret!",
                               Platform::Base64Encode(kDesIv), std::move(options));
    }
    // Fixes the shift that a save would otherwise draw at random; tests that compare whole files
    // need it for predictable bytes.
    static DataPersistenceOptions Shift(uint8_t s) {
        DataPersistenceOptions o;
        o.shift = [s] { return s; };
        return o;
    }
    // The key must have a file name. GetFileName returns null for keys such as "ab?", and
    // dereferencing that is undefined.
    fs::path FileOf(const std::string& key) const { return base_ / "dic" / *DataPersistence::GetFileName(key); }
    // A file that can't be opened reads as an empty string here, so callers check the content or
    // the size and not just that the call passed.
    std::string Bytes(const std::string& key) const {
        std::ifstream in(FileOf(key), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The store's temporary files left in its folder.
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a missing folder gives an empty listing rather than an exception,
        // so "no temporary files" also holds before the first save.
        for (const fs::directory_entry& e : fs::directory_iterator(base_ / "dic", ec))
            if (e.path().filename().string().find(".tmp") != std::string::npos)
                names.push_back(e.path().filename().string());
        return names;
    }
    // Writes past the store, with no temporary file and no rename. The stream is a temporary
    // object that closes at the end of the statement, so the bytes are on file before the caller
    // reads them.
    void Put(const std::string& key, std::string_view bytes) const {
        fs::create_directories(base_ / "dic");
        std::ofstream(FileOf(key), std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path base_;
};

// The expected names are the key's Base64 text in upper case, cut to ten characters:
// "GameCollection" starts as "R2FtZUNvbG" and becomes "R2FTZUNVBG".
TEST_F(DataPersistenceTest, NamesFilesByTheKeysBase64) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"GameCollection", "R2FTZUNVBG"},
        {"CustomData", "Q3VZDG9TRG"},
        {"a", "YQ"},            // shorter names stay whole, without '='
        {"ab?", std::nullopt},  // "YWI/": no file can carry that name
        {"", std::nullopt},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(DataPersistence::GetFileName(key), name) << key;

    // A key without a file name is treated by operation: a save throws, since the data would be
    // lost silently, while a read answers null and a delete does nothing.
    DataPersistence store = Store();
    EXPECT_THROW(store.SaveKeyValue("ab?", Value("x"), true), std::invalid_argument);
    EXPECT_THROW(store.SaveDictionaryValue("", {{"a", "b"}}, true), std::invalid_argument);
    // Used as a path, "YWI/" would mean a folder called YWI, so this checks that the refused save
    // left none behind.
    EXPECT_FALSE(fs::exists(base_ / "dic" / "YWI"));
    EXPECT_EQ(store.GetDictionaryValue("ab?"), std::nullopt);
    EXPECT_EQ(store.GetStringValue(""), std::nullopt);
    store.DeleteFileByKey("ab?");  // nothing to delete, nothing thrown
}

TEST_F(DataPersistenceTest, WritesThePlainFormatByteForByte) {
    DataPersistence store = Store(Shift(3));
    store.SaveDictionaryValue("k", {{"a", "xy"}, {"b", ""}}, false);
    // Items from 15: "YQ==" "xy" (15..21), then "Yg==" with an empty value (21..25).
    const std::string json = R"([{"name":"a","begin":15,"end":21},{"name":"b","begin":21,"end":25}])";
    // The index is compared as text, so the order of the members and the absence of spaces in the
    // JSON are part of the expected format.
    const std::string index = ShiftedIndex(json, 3);
    const std::string expected = std::string("\xAA\x00\xFF\x00\x00\x01\x03", 7) + Le32(25) +
                                 Le32(static_cast<int32_t>(25 + index.size())) + "YQ==xyYg==" + index;
    EXPECT_EQ(Bytes("k"), expected);
    EXPECT_EQ(store.GetDictionaryValue("k"), (StoredDictionary{{"a", "xy"}, {"b", ""}}));
}

TEST_F(DataPersistenceTest, WritesTheCompressedFormatAsOneGzipStreamPerValue) {
    // 126 is the top of the range of random shifts and shows up as 7e in byte 6 of the header.
    DataPersistence store = Store(Shift(126));
    const std::string value = "{\"version\":{\"versionId\":7},\"t\":\"\xe5\xa5\xbd\"}";
    store.SaveKeyValue("GameCollection", Value(value), false);  // compressed whatever the flag says
    const std::string f = Bytes("GameCollection");
    ASSERT_GT(f.size(), 15u);
    EXPECT_EQ(f.substr(0, 7), std::string("\xAA\x00\xFF\x00\x01\x01\x7e", 7));
    const std::string keyText = Platform::Base64Encode("GameCollection");
    EXPECT_EQ(f.substr(15, keyText.size()), keyText);
    std::string expectedStream;
    // The expected stream is compressed anew, so the comparison holds only while GzipCompress
    // gives the same bytes for the same input.
    Platform::GzipCompress(value, 1, expectedStream);
    const size_t end = 15 + keyText.size() + expectedStream.size();
    EXPECT_EQ(f.substr(15 + keyText.size(), expectedStream.size()), expectedStream);
    // Bytes 7 to 14 hold the two bounds. The index begins where the last item ends, and its end is
    // the size of the file, so nothing may follow it.
    EXPECT_EQ(f.substr(7, 8), Le32(static_cast<int32_t>(end)) + Le32(static_cast<int32_t>(f.size())));
    EXPECT_EQ(f.substr(end),
              ShiftedIndex(R"([{"name":"GameCollection","begin":15,"end":)" + std::to_string(end) + "}]", 126));
    EXPECT_EQ(store.GetStringValue("GameCollection"), value);
}

TEST_F(DataPersistenceTest, RoundTripsDictionariesAndSingleValues) {
    DataPersistence store = Store();
    // Covers a long value with a multi-byte character at its end and an empty value, which must
    // come back as empty and not go missing.
    const StoredDictionary dic = {
        {"version", "{\"versionId\":3}"}, {"Card", std::string(20000, 'c') + "\xe5\x90\x8d"}, {"blank", ""}};
    for (bool zip : {true, false}) {
        store.SaveDictionaryValue("GameCollection", dic, zip);
        EXPECT_EQ(store.GetDictionaryValue("GameCollection"), dic) << zip;
    }
    // Values are kept as text whatever their type, so the integer also reads as the string "-42"
    // below.
    store.SaveKeyValue("MUTE_BGM", Value(int32_t{-42}), false);
    store.SaveKeyValue("Volume", Value(0.75f), false);
    store.SaveKeyValue("Word", Value("not a number"), false);
    store.SaveKeyValue("Padded", Value(" 17 "), false);
    EXPECT_EQ(store.GetIntValue("MUTE_BGM"), -42);
    EXPECT_EQ(store.GetStringValue("MUTE_BGM"), "-42");
    EXPECT_EQ(store.GetValue("MUTE_BGM").ToString(), "-42");
    EXPECT_FLOAT_EQ(store.GetSingleValue("Volume"), 0.75f);
    // Text that is no number reads as 0, just as a missing key does further down. A caller who
    // must tell these from a stored 0 has to use GetStringValue or GetValue.
    EXPECT_EQ(store.GetIntValue("Word"), 0);
    EXPECT_EQ(store.GetSingleValue("Word"), 0.0f);
    EXPECT_EQ(store.GetIntValue("Padded"), 17);
    EXPECT_EQ(store.GetIntValue("Missing"), 0);
    EXPECT_TRUE(store.GetValue("Missing").IsNull());

    store.DeleteFileByKey("MUTE_BGM");
    EXPECT_EQ(store.GetStringValue("MUTE_BGM"), std::nullopt);
    store.DeleteFileByKey("MUTE_BGM");  // already gone
}

TEST_F(DataPersistenceTest, EmptyDictionaryAndSharedFileNamesReadAsAbsent) {
    DataPersistence store = Store(Shift(0));
    store.SaveDictionaryValue("Empty", {}, true);
    // An empty dictionary still writes a file. It has no items, so the index "[]" starts straight
    // after the header, at 15.
    EXPECT_EQ(Bytes("Empty").substr(15), Platform::Base64Encode("[]"));
    EXPECT_EQ(store.GetDictionaryValue("Empty"), std::nullopt);

    // Same first fourteen letters, so the same ten file-name characters: the later save wins.
    store.SaveKeyValue("GameCollection", Value("old"), true);
    // Ten Base64 characters carry 60 bits, so keys that agree in their first eight bytes always
    // share a file.
    store.SaveKeyValue("GameCollectionLonger", Value("new"), true);
    EXPECT_EQ(DataPersistence::GetFileName("GameCollectionLonger"), "R2FTZUNVBG");
    // The file is there, but the index now lists only the longer name. The lookup goes by the full
    // key inside the file, so the older key finds nothing instead of the other key's value.
    EXPECT_EQ(store.GetValue("GameCollection").IsNull(), true);
    EXPECT_EQ(store.GetStringValue("GameCollectionLonger"), "new");
}

TEST_F(DataPersistenceTest, SavesWithOtherShiftsReadTheSame) {
    const StoredDictionary dic = {{"CustomData", "{\"CACHED_GCID\":\"g1\"}"}};
    Store(Shift(5)).SaveDictionaryValue("CustomData", dic, true);
    const std::string first = Bytes("CustomData");
    Store(Shift(77)).SaveDictionaryValue("CustomData", dic, true);
    const std::string second = Bytes("CustomData");
    EXPECT_EQ(first[6], 5);
    EXPECT_EQ(second[6], 77);
    // The index text is the same in both files before shifting, so only the shift can make these
    // last eight bytes differ.
    EXPECT_NE(first.substr(first.size() - 8), second.substr(second.size() - 8));
    // This store was given no shift, yet it reads a file written with 77: the shift is taken from
    // byte 6 of the file.
    EXPECT_EQ(Store().GetDictionaryValue("CustomData"), dic);
    // Without a shift given, every draw lies in 0..126.
    DataPersistence random = Store();
    // EncodeFile returns the bytes without saving, which keeps 200 draws cheap. The cast matters
    // because char may be signed, and a byte above 127 would then compare as negative and pass.
    for (int i = 0; i < 200; ++i) EXPECT_LE(static_cast<uint8_t>(random.EncodeFile(dic, true)[6]), 126);
}

TEST_F(DataPersistenceTest, EveryTruncationReadsAsNullButUnreadableNotAbsent) {
    DataPersistence store = Store();
    for (bool zip : {true, false}) {
        store.SaveDictionaryValue("GameCollection", {{"a", "first value"}, {"b", std::string(300, 'b')}}, zip);
        const std::string whole = Bytes("GameCollection");
        // Runs from the empty file to one byte short of the whole. The header states an index end
        // equal to the full size, so a shortened file can't meet it, and below 15 bytes the header
        // itself is cut.
        for (size_t n = 0; n < whole.size(); ++n) {
            Put("GameCollection", std::string_view(whole).substr(0, n));
            ASSERT_EQ(store.GetDictionaryValue("GameCollection"), std::nullopt) << n << (zip ? " zipped" : " plain");
            ASSERT_EQ(store.GetStringValue("a"), std::nullopt);
            const StoredRead read = store.ReadDictionaryValue("GameCollection");
            ASSERT_EQ(read.state, StoredRead::State::Unreadable) << n;
            // The error tells damaged content from a failure of the system to read the file, which
            // carries the system's own code.
            ASSERT_EQ(read.error, std::errc::bad_message) << n;
        }
    }
}

// A damaged file must never pass for a missing one, or the caller saves fresh values over it.
TEST_F(DataPersistenceTest, NoFlippedByteMakesAFileReadAsAbsent) {
    DataPersistence store = Store();
    store.SaveKeyValue("CustomData", Value(R"({"ClientDidKey":1766000000000})"), true);
    const std::string whole = Bytes("CustomData");
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // XOR with a value other than zero changes the byte for certain, so no round tests the
        // undamaged file.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x5a);
        Put("CustomData", flipped);
        const StoredRead read = store.ReadDictionaryValue("CustomData");
        // Only Absent is ruled out. The test doesn't claim that each flip is detected, just that
        // none leads a caller to think nothing was stored.
        ASSERT_NE(read.state, StoredRead::State::Absent) << "byte " << at;
    }
}

TEST_F(DataPersistenceTest, TellsMissingFromUnreadableFilesWithTheSystemError) {
    DataPersistence store = Store();
    EXPECT_EQ(store.ReadDictionaryValue("CustomData").state, StoredRead::State::Absent);
    EXPECT_EQ(store.ReadDictionaryValue("").state, StoredRead::State::Absent);  // no file can hold it
    store.SaveDictionaryValue("Empty", {}, true);
    EXPECT_EQ(store.ReadDictionaryValue("Empty").state, StoredRead::State::Absent);  // saved empty: nothing stored
    store.SaveKeyValue("CustomData", Value("{}"), true);
    const StoredRead found = store.ReadDictionaryValue("CustomData");
    EXPECT_EQ(found.state, StoredRead::State::Found);
    EXPECT_EQ(found.dic, (StoredDictionary{{"CustomData", "{}"}}));

    std::vector<std::string> warnings;
    Platform::EngineLog::SetEcho(false);
    // The handler appends to warnings by reference, so the vector is declared first and outlives
    // the subscription.
    Platform::EngineLog::MessageEvent::Scoped sub{
        Platform::EngineLog::MessageReceived(),
        [&](Platform::LogType, const std::string& text, const std::string&) { warnings.push_back(text); }};
    // A folder where the file should be: no user may read it as a file.
    fs::create_directory(FileOf("GameCollection"));
    const StoredRead folder = store.ReadDictionaryValue("GameCollection");
    EXPECT_EQ(folder.state, StoredRead::State::Unreadable);
    EXPECT_EQ(folder.error, std::errc::is_a_directory);
    EXPECT_EQ(store.GetDictionaryValue("GameCollection"), std::nullopt);  // the twelve operations keep null
    ASSERT_FALSE(warnings.empty());
    // The last warning must hold both the full path and the system's text for the error, so that a
    // log line alone shows which file failed and why.
    EXPECT_NE(warnings.back().find(FileOf("GameCollection").string()), std::string::npos) << warnings.back();
    EXPECT_NE(warnings.back().find(std::strerror(EISDIR)), std::string::npos) << warnings.back();

    // Root passes over permission bits, so the denied read can't be produced when the tests run as
    // root.
    if (::geteuid() == 0) {
        GTEST_LOG_(INFO) << "mode 000 is still readable by root: the folder case above stands for it";
    } else {
        ::chmod(FileOf("CustomData").c_str(), 0);
        // The mode is put back before the results are checked, so a failed check doesn't leave an
        // unreadable file for later steps.
        const StoredRead denied = store.ReadDictionaryValue("CustomData");
        ::chmod(FileOf("CustomData").c_str(), 0600);
        EXPECT_EQ(denied.state, StoredRead::State::Unreadable);
        EXPECT_EQ(denied.error, std::errc::permission_denied);
    }
    Platform::EngineLog::SetEcho(true);
}

// A pipe where the file should be is refused at once: an open that waits for a writer would hold
// the client's start for ever.
TEST_F(DataPersistenceTest, APipeInAFilesPlaceIsRefusedWithoutWaiting) {
    Platform::EngineLog::SetEcho(false);
    DataPersistence store = Store();
    fs::create_directories(base_ / "dic");
    ASSERT_EQ(::mkfifo(FileOf("CustomData").c_str(), 0600), 0);
    // The read runs on its own thread so that the test can time out; called directly, a blocked
    // open would hang the whole run.
    auto read = std::async(std::launch::async, [&store] { return store.ReadDictionaryValue("CustomData"); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waits for a writer";
        // Opening the other end releases a reader stuck in open, and closing it gives that reader
        // an end of file. Without this, read.get() below would wait for ever. O_NONBLOCK keeps
        // this open from blocking in turn when no reader is there.
        const int writer = ::open(FileOf("CustomData").c_str(), O_WRONLY | O_NONBLOCK);  // lets it go
        if (writer >= 0) ::close(writer);
    }
    const StoredRead pipe = read.get();
    EXPECT_EQ(pipe.state, StoredRead::State::Unreadable);
    EXPECT_EQ(pipe.error, std::errc::invalid_argument);
    Platform::EngineLog::SetEcho(true);
}

TEST_F(DataPersistenceTest, KeepsADamagedFileAsideUnderANameOfItsOwn) {
    DataPersistence store = Store();
    // Null means that no copy was made, so a caller must look at the result before using it as a
    // path.
    EXPECT_EQ(store.KeepDamagedFile("CustomData"), std::nullopt);  // nothing to keep
    Put("CustomData", "first damaged");
    const std::optional<std::string> first = store.KeepDamagedFile("CustomData");
    Put("CustomData", "second damaged");
    const std::optional<std::string> second =
        store.KeepDamagedFile("CustomData");  // within the same millisecond, often
    ASSERT_TRUE(first && second);
    // Two copies of one key must not share a name even when the clock hasn't moved on, or the
    // second would replace the first.
    EXPECT_NE(*first, *second);
    const std::string prefix = FileOf("CustomData").string() + ".damaged-";
    // rfind with position 0 looks only at the start of the text, so this is a prefix check.
    EXPECT_EQ(first->rfind(prefix, 0), 0u) << *first;
    // The damaged file is moved and not copied, so its place is free for a new save.
    EXPECT_FALSE(fs::exists(FileOf("CustomData")));
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(*first), "first damaged");
    EXPECT_EQ(read(*second), "second damaged");
    // A fresh save beside them, and the sweep of stale files leaves them.
    store.SaveKeyValue("CustomData", Value("{}"), true);
    EXPECT_TRUE(DataPersistence::RemoveStaleFiles(base_.string()).removed.empty());
    EXPECT_TRUE(fs::exists(*first) && fs::exists(*second));
}

TEST_F(DataPersistenceTest, AMemberWithoutANameIsNotSavedAndTheOldFileStays) {
    DataPersistence store = Store();
    const StoredDictionary old = {{"version", "1"}};
    store.SaveDictionaryValue("GameCollection", old, true);
    for (bool zip : {true, false}) {
        // One nameless member refuses the whole save. "version" with the new value "2" is valid
        // but isn't written either, and the old "1" stays readable.
        EXPECT_THROW(store.SaveDictionaryValue("GameCollection", {{"", "x"}, {"version", "2"}}, zip),
                     std::invalid_argument);
        EXPECT_EQ(store.GetDictionaryValue("GameCollection"), old);
    }
    EXPECT_THROW(store.SaveKeyValue("", Value("x"), true), std::invalid_argument);
    EXPECT_TRUE(TempFiles().empty());
}

TEST_F(DataPersistenceTest, ASaveFailureNamesTheFileAndTheSystemError) {
    DataPersistence store = Store();
    fs::create_directories(FileOf("CustomData"));  // a folder in the file's place: rename cannot replace it
    // A plain try block is used because the text and code of the exception are checked, not just
    // its type.
    try {
        store.SaveKeyValue("CustomData", Value("{}"), true);
        ADD_FAILURE() << "the save passed";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(FileOf("CustomData").string()), std::string::npos) << e.what();
        // The message must agree with the code it carries, whichever error the system gives for
        // the failed rename.
        EXPECT_NE(std::string(e.what()).find(std::strerror(e.code().value())), std::string::npos) << e.what();
    }
    EXPECT_TRUE(TempFiles().empty());
}

TEST_F(DataPersistenceTest, ChecksEveryBoundOfTheHeaderAndTheIndex) {
    DataPersistence store = Store();
    const std::string items = "YQ==xyYg==z";  // "a" = "xy" at 15..21, "b" = "z" at 21..26
    const auto index = [](std::string_view entries) { return ShiftedIndex("[" + std::string(entries) + "]", 9); };
    const std::string good = R"({"name":"a","begin":15,"end":21},{"name":"b","begin":21,"end":26})";
    // The unchanged file must decode first. Otherwise the refusals below could all come from one
    // mistake in the hand-made file.
    ASSERT_EQ(store.DecodeFile(Craft(items, index(good), 0, 1, 9)), (StoredDictionary{{"a", "xy"}, {"b", "z"}}));

    // The true bounds of the index: 15 plus 11 bytes of items gives 26, and the end is the size of
    // the file. The header cases move one or both of them.
    const int32_t ib = 26, ie = 26 + static_cast<int32_t>(index(good).size());
    struct Case {
        const char* what;
        std::string file;
    };
    // Each case breaks one rule. For "item shorter than its key", 15 to 18 is 3 bytes while "YQ=="
    // needs 4. The huge begin is the largest 64-bit integer, where adding a length before the
    // range check would overflow. In "entry without a name" the Base64 of an empty name is empty
    // and matches any item, so the name itself has to be refused.
    const Case cases[] = {
        {"wrong tag", "\xAB" + Craft(items, index(good), 0, 1, 9).substr(1)},
        {"index begins inside the header", Craft(items, index(good), 0, 1, 9, 14, ie)},
        {"index begins at its end", Craft(items, index(good), 0, 1, 9, ie, ie)},
        {"index reversed", Craft(items, index(good), 0, 1, 9, ie, ib)},
        {"index beyond the file", Craft(items, index(good), 0, 1, 9, ib, ie + 1)},
        {"negative index end", Craft(items, index(good), 0, 1, 9, ib, -1)},
        {"wrong shift", Craft(items, index(good), 0, 1, 8)},
        {"index not Base64", Craft(items, "!!!!", 0, 1, 0)},
        {"index not JSON", Craft(items, ShiftedIndex("{oops", 9), 0, 1, 9)},
        {"index not a list", Craft(items, ShiftedIndex(R"({"name":"a"})", 9), 0, 1, 9)},
        {"empty index", Craft(items, index(""), 0, 1, 9)},
        {"entry without end", Craft(items, index(R"({"name":"a","begin":15})"), 0, 1, 9)},
        {"name not a text", Craft(items, index(R"({"name":1,"begin":15,"end":21})"), 0, 1, 9)},
        {"begin a fraction", Craft(items, index(R"({"name":"a","begin":15.5,"end":21})"), 0, 1, 9)},
        {"item begins in the header", Craft(items, index(R"({"name":"a","begin":14,"end":21})"), 0, 1, 9)},
        {"item ends in the index", Craft(items, index(R"({"name":"b","begin":21,"end":27})"), 0, 1, 9)},
        {"item shorter than its key", Craft(items, index(R"({"name":"a","begin":15,"end":18})"), 0, 1, 9)},
        {"item reversed", Craft(items, index(R"({"name":"a","begin":21,"end":15})"), 0, 1, 9)},
        {"item at a huge begin", Craft(items, index(R"({"name":"a","begin":9223372036854775807,"end":21})"), 0, 1, 9)},
        {"item at a huge negative end",
         Craft(items, index(R"({"name":"a","begin":15,"end":-9223372036854775807})"), 0, 1, 9)},
        {"key text does not match", Craft(items, index(R"({"name":"c","begin":15,"end":21})"), 0, 1, 9)},
        {"entry without a name", Craft("xy", index(R"({"name":"","begin":15,"end":17})"), 0, 1, 9)},
        {"duplicate name",
         Craft(items, index(R"({"name":"a","begin":15,"end":21},{"name":"a","begin":15,"end":21})"), 0, 1, 9)},
        {"value not gzip", Craft(items, index(good), 1, 1, 9)},
        {"unknown index kind", Craft(items, index(good), 0, 2, 9)},
    };
    // The label is printed with a failure, and EXPECT lets the remaining cases run, so one pass
    // shows each rule that broke.
    for (const Case& c : cases) EXPECT_EQ(store.DecodeFile(c.file), std::nullopt) << c.what;
}

TEST_F(DataPersistenceTest, ReadsTheOlderEncryptedIndex) {
    const std::string items = "YQ==xy";
    const std::string json = R"([{"name":"a","begin":15,"end":21}])";
    // The older index is encrypted first and then encoded as Base64, with no shift added on top.
    const std::string sealed = Platform::Base64Encode(*Platform::TripleDesCbcEncrypt(kDesKey, kDesIv, json));
    DataPersistence store = Store();
    // Kind 0 takes no shift, whatever byte 6 holds.
    EXPECT_EQ(store.DecodeFile(Craft(items, sealed, 0, 0, 40)), (StoredDictionary{{"a", "xy"}}));
    // The same sealed index under kind 2 is refused, so an unknown kind must not fall back to the
    // older way of reading.
    EXPECT_EQ(store.DecodeFile(Craft(items, sealed, 0, 2, 0)), std::nullopt);
    DataPersistence otherKeys(base_.string(), Platform::Base64Encode("zyxwvutsrqponmlkjihgfedc"), "",
                              Platform::Base64Encode(kDesIv));
    DataPersistence noKeys(base_.string(), "", "");
    // A wrong key almost always breaks the padding; if not, the text is no JSON.
    EXPECT_EQ(otherKeys.DecodeFile(Craft(items, sealed, 0, 0, 0)), std::nullopt);
    EXPECT_EQ(noKeys.DecodeFile(Craft(items, sealed, 0, 0, 0)), std::nullopt);
}

TEST_F(DataPersistenceTest, CapsWhatAReadInflates) {
    DataPersistenceOptions small;
    // The cap is 1,048,576 bytes. One value of 600 KiB is 614,400 and fits, but two make 1,228,800
    // and don't.
    small.maxInflatedBytes = 1 << 20;
    DataPersistence store = Store(std::move(small));
    // Two values of 600 KiB each fit alone but not together; 64 KiB of zeros pack into a few hundred bytes.
    store.SaveDictionaryValue("Bomb", {{"a", std::string(600 << 10, '\0')}}, true);
    EXPECT_TRUE(store.GetDictionaryValue("Bomb"));
    store.SaveDictionaryValue("Bomb", {{"a", std::string(600 << 10, '\0')}, {"b", std::string(600 << 10, '\0')}}, true);
    // The file stays under 8 KiB although its values exceed a megabyte, so the size on disk can't
    // serve as the check; the inflated bytes have to be counted. The save itself isn't held to the
    // cap.
    EXPECT_LT(Bytes("Bomb").size(), 8u << 10);
    EXPECT_EQ(store.GetDictionaryValue("Bomb"), std::nullopt);
    EXPECT_EQ(store.ReadDictionaryValue("Bomb").state, StoredRead::State::Unreadable);
    EXPECT_TRUE(Store().GetDictionaryValue("Bomb"));  // the default cap holds it
    // Plain values count against the same budget.
    store.SaveDictionaryValue("Plain", {{"a", std::string(600 << 10, 'p')}}, false);
    EXPECT_TRUE(store.GetDictionaryValue("Plain"));
    store.SaveDictionaryValue("Plain", {{"a", std::string(600 << 10, 'p')}, {"b", std::string(600 << 10, 'p')}}, false);
    const StoredRead plain = store.ReadDictionaryValue("Plain");
    EXPECT_EQ(plain.state, StoredRead::State::Unreadable);
    // Too much data has an error of its own, apart from bad_message, so a large but well-formed
    // file isn't taken for a damaged one.
    EXPECT_EQ(plain.error, std::errc::file_too_large);
}

// Entries that share bytes let a small file yield them many times over; they are refused as damage.
TEST_F(DataPersistenceTest, RefusesOverlappingEntries) {
    DataPersistence store = Store();
    const std::string items = "YQ==Yg==xyz";  // "a" at 15..26 holds "Yg==xyz"; "b" at 19..26 is inside it
    const auto index = [](std::string_view entries) { return ShiftedIndex("[" + std::string(entries) + "]", 3); };
    struct Case {
        const char* what;
        std::string entries;
        bool reads;
    };
    // Ends are exclusive, so 15 to 19 and 19 to 26 touch without overlapping and are read. In the
    // last case "a" ends at 20 and shares only byte 19 with "b", and "b" is listed first, so a
    // check that trusts the order of the list would go wrong.
    const Case cases[] = {
        {"apart", R"({"name":"a","begin":15,"end":19},{"name":"b","begin":19,"end":26})", true},
        {"one inside another", R"({"name":"a","begin":15,"end":26},{"name":"b","begin":19,"end":26})", false},
        {"listed out of order", R"({"name":"b","begin":19,"end":26},{"name":"a","begin":15,"end":20})", false},
    };
    for (const Case& c : cases) {
        Put("GameCollection", Craft(items, index(c.entries), 0, 1, 3));
        const StoredRead read = store.ReadDictionaryValue("GameCollection");
        EXPECT_EQ(read.state, c.reads ? StoredRead::State::Found : StoredRead::State::Unreadable) << c.what;
        if (!c.reads) {
            EXPECT_EQ(read.error, std::errc::bad_message) << c.what;
        }
    }
}

TEST_F(DataPersistenceTest, CreatesFilesForTheUserAlone) {
    // With the mask cleared, the mode seen below is the one the store asked for and not one
    // narrowed by the user's settings. The mask belongs to the whole process, so it is put back
    // right after the save.
    const mode_t old = ::umask(0);
    Store().SaveKeyValue("CustomData", Value("{}"), true);
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(FileOf("CustomData").c_str(), &st), 0);
    // st_mode also holds the file type; the mask 0777 leaves only the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0600);
    EXPECT_TRUE(TempFiles().empty());
}

TEST_F(DataPersistenceTest, AFailedSaveKeepsTheOldFile) {
    Store().SaveKeyValue("CustomData", Value("old"), true);
    DataPersistenceOptions failing;
    // The hook runs when the new copy is written but not yet renamed, so throwing here stands for
    // a failure at the last moment. The exception must reach the caller, and the temporary file
    // must be gone afterwards.
    failing.beforeRename = [] { throw std::runtime_error("disk gone"); };
    EXPECT_THROW(Store(std::move(failing)).SaveKeyValue("CustomData", Value("new"), true), std::runtime_error);
    EXPECT_EQ(Store().GetStringValue("CustomData"), "old");
    EXPECT_TRUE(TempFiles().empty());
}

TEST_F(DataPersistenceTest, AKillBetweenTheWriteAndTheRenameLeavesTheOldFileReadable) {
    Store().SaveKeyValue("GameCollection", Value("old design data"), true);
    // The pipe carries one byte from child to parent, sent when the save has reached the point
    // just before the rename.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        ::alarm(20);  // never outlives a parent that failed to kill it
        DataPersistenceOptions o;
        // The hook reports and then sleeps for ever, so the child can neither rename nor tidy up.
        // The descriptor is captured by value, and _exit ends the child without running the exit
        // handlers it inherited from the test program.
        o.beforeRename = [fd = ready[1]] {
            const char c = 'w';
            if (::write(fd, &c, 1) != 1) ::_exit(3);
            for (;;) ::pause();
        };
        try {
            Store(std::move(o)).SaveKeyValue("GameCollection", Value(std::string(100000, 'n')), true);
        } catch (...) {}
        ::_exit(2);
    }
    ::close(ready[1]);
    // The parent waits 15 seconds, less than the child's 20-second alarm, so the child is still
    // there to be killed when the parent gives up.
    pollfd p{ready[0], POLLIN, 0};
    const int polled = ::poll(&p, 1, 15000);
    char c = 0;
    // poll also returns 1 when the child has ended and closed the pipe. Only a byte really read
    // proves that the hook ran.
    const bool reached = polled == 1 && ::read(ready[0], &c, 1) == 1;
    ::kill(child, SIGKILL);
    // The child is killed and waited for before the first check, so a failing check leaves no
    // process behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ASSERT_TRUE(reached) << "the child never reached the rename";
    EXPECT_TRUE(WIFSIGNALED(status));
    // SIGKILL lets no cleanup code run, so unlike after the exception in the test before, the
    // temporary file stays.
    const std::vector<std::string> left = TempFiles();  // the written, unrenamed copy
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(*DataPersistence::GetFileName("GameCollection") + ".tmp", 0), 0u) << left[0];
    DataPersistence store = Store();
    EXPECT_EQ(store.GetStringValue("GameCollection"), "old design data");
    store.SaveKeyValue("GameCollection", Value("next"), true);  // the leftover does not stand in the way
    EXPECT_EQ(store.GetStringValue("GameCollection"), "next");
    // The next program start sweeps it.
    EXPECT_EQ(DataPersistence::RemoveStaleFiles(base_.string()).removed,
              (std::vector<std::string>{(base_ / "dic" / left[0]).string()}));
    EXPECT_TRUE(TempFiles().empty());
    EXPECT_EQ(store.GetStringValue("GameCollection"), "next");
}

TEST_F(DataPersistenceTest, TwoStoresSavingOneKeyAtOnceNeverShareATemporaryFile) {
    // Each waits inside its save until the other has written its copy: with one fixed temporary
    // name, the first rename takes the other's file away.
    std::atomic<int> written{0};
    // Counts itself in, then waits at most 2000 steps of a millisecond for the other thread. The
    // limit keeps the test from hanging when the other save fails before it gets here.
    auto waitForBoth = [&written] {
        ++written;
        for (int i = 0; i < 2000 && written.load() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // Each thread writes only the slot of its own number, and the slots are read after both joins,
    // so no lock is needed. The number is captured by value because the loop changes it.
    std::string errors[2];
    std::thread savers[2];
    for (int i = 0; i < 2; ++i)
        savers[i] = std::thread([&, i] {
            DataPersistenceOptions o;
            o.beforeRename = waitForBoth;
            // An exception that leaves a thread's function ends the whole program, so its text is
            // kept and checked later.
            try {
                Store(std::move(o)).SaveKeyValue("CustomData", Value("v" + std::to_string(i)), true);
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        });
    for (std::thread& t : savers) t.join();
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    const std::optional<std::string> value = Store().GetStringValue("CustomData");
    // Either rename may come last, so both values are right; a missing or mixed value is not.
    EXPECT_TRUE(value == "v0" || value == "v1") << value.value_or("(null)");
    EXPECT_TRUE(TempFiles().empty());
}

TEST_F(DataPersistenceTest, RemovingStaleFilesKeepsKeysPicturesAndDamagedCopies) {
    EXPECT_TRUE(DataPersistence::RemoveStaleFiles(base_.string()).removed.empty());  // no folder yet
    EXPECT_TRUE(DataPersistence::RemoveStaleFiles(base_.string()).failures.empty());
    Store().SaveKeyValue("CustomData", Value("{}"), true);
    const fs::path dic = base_ / "dic";
    // These count as leftovers: a name followed by ".tmp" alone, or by ".tmp" or ".part" with
    // exactly six letters or digits.
    const std::vector<std::string> stale = {"Q3VZDG9TRG.tmpAb12Cd", "Q3VZDG9TRG.tmp", "a1b2c3.partXy9Z01"};
    // The later names each miss the pattern in one way: two characters after ".part", seven
    // characters, a damaged copy that merely ends like a temporary file, nothing before ".tmp",
    // and a dash among the six.
    const std::vector<std::string> kept = {"Q3VZDG9TRG",
                                           "a1b2c3",
                                           "Q3VZDG9TRG.damaged-20261229T203826.123Z",
                                           "a1b2c3.part12",
                                           "a1b2c3.partXy9Z01x",
                                           "Q3VZDG9TRG.damaged-1.tmpAb12Cd",
                                           ".tmpAb12Cd",
                                           "R2FTZUNVBG.tmp-Ab12C"};
    // Existing files are skipped because the store's own "Q3VZDG9TRG" is on the list, and writing
    // "x" over it would spoil the value read at the end.
    for (const std::vector<std::string>* names : {&stale, &kept})
        for (const std::string& name : *names)
            if (!fs::exists(dic / name)) std::ofstream(dic / name) << "x";
    fs::create_directory(dic / "sub.tmpAAAAAA");  // not a file the store or a download makes

    StaleFileSweep sweep = DataPersistence::RemoveStaleFiles(base_.string());
    // A folder is listed in no fixed order, so both lists are sorted before they are compared.
    std::sort(sweep.removed.begin(), sweep.removed.end());
    std::vector<std::string> expected;
    for (const std::string& name : stale) expected.push_back((dic / name).string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sweep.removed, expected);
    EXPECT_TRUE(sweep.failures.empty());
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dic / name)) << name;
    EXPECT_TRUE(fs::is_directory(dic / "sub.tmpAAAAAA"));
    EXPECT_EQ(Store().GetStringValue("CustomData"), "{}");
}

TEST_F(DataPersistenceTest, NamesPicturesByTheirAddressDigest) {
    DataPersistence store = Store();
    EXPECT_EQ(store.getFileNameByUrl(""), std::nullopt);
    EXPECT_FALSE(store.checkFileByUrl(""));
    // MD5 0a11cdd7...: the first byte gives the single digit "a".
    const std::string url = "http://img.test/51.png";
    // The name has 30 characters and not the usual 32 of an MD5 text, because bytes below 10 hex
    // are written as one digit. The length of such names therefore varies with the address.
    EXPECT_EQ(DataPersistence::getMd5(url), "a11cdd7553293933594ff9dde19081");
    const std::string path = *store.getFileNameByUrl(url);
    EXPECT_EQ(path, (base_ / "dic" / "a11cdd7553293933594ff9dde19081").string());
    EXPECT_FALSE(store.checkFileByUrl(url));
    fs::create_directories(base_ / "dic");
    // An empty file is made first: being present isn't enough, a picture counts as stored only
    // once it has content.
    std::ofstream(path, std::ios::binary).flush();
    EXPECT_FALSE(store.checkFileByUrl(url));  // empty
    std::ofstream(path, std::ios::binary) << "png";
    EXPECT_TRUE(store.checkFileByUrl(url));
}

TEST_F(DataPersistenceTest, EncodesTextsAsBase64) {
    DataPersistence store = Store();
    // The text is 4 bytes, three for the first character and one for "!". The first three fill
    // "5aW9", and the single byte left over gives "IQ==".
    EXPECT_EQ(store.EncodeString("\xe5\xa5\xbd!"), "5aW9IQ==");
    EXPECT_EQ(store.DecodeString("5aW9IQ=="), "\xe5\xa5\xbd!");
    EXPECT_EQ(store.EncodeString(""), std::nullopt);
    EXPECT_EQ(store.DecodeString(""), std::nullopt);
    // Malformed text gives null and no exception, so callers must test the result before using it.
    EXPECT_EQ(store.DecodeString("not base64"), std::nullopt);
}

}  // namespace
