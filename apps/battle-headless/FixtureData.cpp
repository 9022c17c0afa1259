/*
 * Parses a design dictionary and an account from two JSON files and puts both into the
 * process-wide data manager, then points the battle's hooks at it. Both files are parsed before
 * shared state is touched, so an unreadable file or a null result throws with that state as it
 * was. The destructor detaches the hooks, clears the data and registers the earlier data manager
 * again. Since the state is shared, two fixtures alive at once would overwrite each other's data.
 */
#include "apps/battle-headless/FixtureData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "battle/BattleHooks.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "model/account/ProviderManage.h"
#include "model/core/LitConverter.h"
#include "model/data/GameCollection.h"
#include "model/data/GameConst.h"
#include "model/data/GameDictionary.h"
#include "model/data/GameVersion.h"
#include "model/data/SystemCollection.h"

namespace Zentro::Glimmark::Apps {

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on text, but str() still returns an
    // empty string, so the parser decides what that means.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

FixtureData::FixtureData(const std::string& testdataDir) {
    const std::string designPath = testdataDir + "/design/GameDictionary.json";
    const std::string accountPath = testdataDir + "/account/account.json";
    auto dictionary =
        Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::GameDictionary>>(ReadFile(designPath), true);
    if (!dictionary) throw std::runtime_error(designPath + " holds no design dictionary");
    auto account = Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::AccData>>(ReadFile(accountPath), true);
    if (!account) throw std::runtime_error(accountPath + " holds no account");

    auto version = std::make_shared<Model::GameVersion>();
    version->versionId(1);
    Model::GameCollection collection;
    collection.MergeData(1, version, dictionary);

    DataEngine::DataManage& dm = DataEngine::DataManage::SharedInstance();
    auto* pm = Model::ProviderManage::SharedInstance();
    // Taken before the replacement below, because the destructor hands exactly this pointer back.
    savedData_ = pm->DataManage();
    // The heroes' stats are computed through the registered data manager.
    pm->DataManage(&dm);
    dm.AccInfo()->UpdateAccInfo(account.get());
    dm.GameInfo()->RegenGameData(collection);
    // The constants as a design sync would set them, and the battle reads them as in the client.
    if (collection.System()) dm.GameConfig()->ResetConst(collection.System()->SystemConfigs());
    BattleHooks::UseDataManage();
}

FixtureData::~FixtureData() {
    BattleHooks::GameConfig(nullptr);
    BattleHooks::SystemConfigs(nullptr);
    BattleHooks::VIPLevel(nullptr);
    DataEngine::DataManage& dm = DataEngine::DataManage::SharedInstance();
    dm.GameInfo()->RegenGameData(Model::GameCollection());
    dm.AccInfo()->ClearData();
    Model::ProviderManage::SharedInstance()->DataManage(savedData_);
}

}  // namespace Zentro::Glimmark::Apps
