// The data manager's custom values over real store files that were damaged between two runs: the
// device id survives, or the damaged file is kept aside before fresh values are saved.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "client/app/store/DataPersistence.h"
#include "dataengine/DataManage.h"
#include "dataengine/ParamHelper.h"
#include "model/core/LitConverter.h"
#include "platform/engine/EngineLog.h"

namespace {

namespace fs = std::filesystem;
using Zentro::Glimmark::DataEngine::DataManage;
using Zentro::Glimmark::DataEngine::ParamHelper;
using Zentro::Glimmark::Model::StoredRead;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is flushed and closed at the end of the statement, so a read straight after
// it sees the new bytes. It overwrites the file in place, past the store's own atomic save.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class CustomValuesOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::EngineLog::SetEcho(false);
        std::string pattern = (fs::temp_directory_path() / "glim-custom-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
    }
    void TearDown() override {
        // The id is a static that outlives the manager, so it would carry over into the next test.
        ParamHelper::ClientDeviceId = 0;
        std::error_code ec;
        // The error code absorbs a missing file, so a test that stopped early still gets its
        // folder removed.
        fs::permissions(file(), fs::perms::owner_all, ec);
        fs::remove_all(base_, ec);
        Platform::EngineLog::SetEcho(true);
    }
    // Builds a new store on the same folder for each call, so no store object is carried from one
    // start to the next.
    std::shared_ptr<DataPersistence> Store() const { return std::make_shared<DataPersistence>(base_.string(), "", ""); }
    fs::path file() const { return base_ / "dic" / *DataPersistence::GetFileName(DataManage::CustomDataKey); }
    // One client start on the folder; the device id it goes on with.
    int64_t Start() const {
        DataManage manager;
        manager.StartManager(Store(), 2, std::nullopt, std::nullopt, std::nullopt);
        return ParamHelper::ClientDeviceId;
    }
    // Throws when dic does not exist, so a save has to come first.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const fs::directory_entry& e : fs::directory_iterator(base_ / "dic"))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) kept.push_back(e.path());
        return kept;
    }

    fs::path base_;
};

TEST_F(CustomValuesOnDiskTest, ADamagedFileIsKeptAsideAndNeverSavedOver) {
    const std::string values = R"({"ClientDidKey":17,"CACHED_GCID":"g1"})";
    struct Case {
        const char* what;
        std::function<void(const fs::path&, const std::string&)> damage;
    };
    const auto flip = [](size_t at) {
        return [at](const fs::path& path, const std::string& whole) {
            std::string bytes = whole;
            // An offset past the end picks the last byte: npos on a 100-byte file gives index 99.
            // The file must not be empty, or size() - 1 would wrap.
            const size_t i = at < bytes.size() ? at : bytes.size() - 1;
            // Flipping one bit is sure to change the byte and keeps the length: 'a' (0x61) becomes
            // 'A' (0x41).
            bytes[i] = static_cast<char>(bytes[i] ^ 0x20);
            WriteAll(path, bytes);
        };
    };
    // The emptied file still exists, so its zero bytes go to Decode instead of counting as Absent.
    const Case cases[] = {
        {"truncated",
         [](const fs::path& path, const std::string& whole) { WriteAll(path, whole.substr(0, whole.size() / 2)); }},
        {"emptied", [](const fs::path& path, const std::string&) { WriteAll(path, ""); }},
        {"tag flipped", flip(1)},
        {"value flipped", flip(15 + 16 + 14)},  // inside the gzip stream, past its header
        {"index flipped", flip(std::string::npos)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy kept by the previous case would make the count below 2 instead of 1.
        fs::remove_all(base_ / "dic");
        Store()->SaveKeyValue(DataManage::CustomDataKey, Zentro::Glimmark::Model::Value(values), true);
        // The undamaged file must yield its id first, so that a different id later can be put down
        // to the damage.
        ASSERT_EQ(Start(), 17);
        const std::string whole = ReadAll(file());
        c.damage(file(), whole);
        const std::string damaged = ReadAll(file());

        const int64_t did = Start();
        const std::vector<fs::path> kept = KeptAside();
        // Stops the test here, since kept[0] must not be read from an empty vector.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadAll(kept[0]), damaged);
        // The fresh values stand beside the kept copy, and the next start keeps them.
        const StoredRead fresh = Store()->ReadDictionaryValue(DataManage::CustomDataKey);
        ASSERT_EQ(fresh.state, StoredRead::State::Found);
        EXPECT_NE(did, 17);
        // This start finds the readable file left by the one before, so the id repeats and no
        // second copy is set aside.
        EXPECT_EQ(Start(), did);
        EXPECT_EQ(KeptAside().size(), 1u);
    }
}

// The store's file read leaves the result Absent only for ENOENT. Mode 000 fails at open with
// EACCES and a folder is refused after fstat with EISDIR, so both come back as Unreadable.
TEST_F(CustomValuesOnDiskTest, AFileTheProcessMayNotReadIsNotTakenForAMissingOne) {
    Store()->SaveKeyValue(DataManage::CustomDataKey,
                          Zentro::Glimmark::Model::Value(std::string(R"({"ClientDidKey":17})")), true);
    const std::string whole = ReadAll(file());
    if (::geteuid() == 0) {
        // Mode 000 does not stop root; a folder in the file's place fails every reader alike.
        fs::remove(file());
        fs::create_directory(file());
    } else {
        fs::permissions(file(), fs::perms::none);
    }
    const int64_t did = Start();
    EXPECT_NE(did, 17);
    // Setting aside is a rename, which needs write access to the parent folder but no read access
    // to the file, and it moves a folder as well.
    const std::vector<fs::path> kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    // The rename keeps mode 000, so the copy needs read permission before its bytes can be
    // compared. For root the copy is an empty folder with no bytes.
    if (::geteuid() != 0) {
        fs::permissions(kept[0], fs::perms::owner_read);
        EXPECT_EQ(ReadAll(kept[0]), whole);  // the guest's id is still there to recover
    }
    EXPECT_EQ(Store()->ReadDictionaryValue(DataManage::CustomDataKey).state, StoredRead::State::Found);
    EXPECT_EQ(Start(), did);
}

}  // namespace
