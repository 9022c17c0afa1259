// shipdata <read-only folder> <design tables>: writes the shipped files of the read-only folder
// besides the bundles: the design data, the tables as a design collection of version 1 (the
// loopback servers' first) in the local store's file of the key "GameCollection", as the client
// saves a downloaded update (a first start copies it and then finds its design data current), and
// the application icon, drawn with the generated art's painter.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "client/app/store/DataPersistence.h"
#include "dataengine/HttpGameData.h"
#include "model/core/LitConverter.h"
#include "model/data/GameCollection.h"
#include "model/data/GameDictionary.h"
#include "model/data/GameVersion.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Texture.h"
#include "tools/artgen/Painter.h"

namespace fs = std::filesystem;
namespace Model = Zentro::Glimmark::Model;

namespace {

// A gem on a round tile, in the colours of the generated art.
void WriteIcon(const fs::path& file) {
    Platform::Texture icon("AppIcon", 128, 128);
    ArtGen::Painter p(icon);
    p.Fill({0, 0, 0, 0});
    p.RoundRect(0, 0, 128, 128, 24, {40, 52, 96});
    p.RoundFrame(0, 0, 128, 128, 24, 6, {250, 214, 72});
    p.Diamond(64, 64, 38, 46, {120, 200, 255}, {40, 90, 200});
    const std::vector<uint8_t> png = Platform::PictureCodec::EncodePng(icon);
    if (png.empty()) throw std::runtime_error("cannot encode the icon");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: shipdata <read-only folder> <design tables>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    try {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto dic = Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::GameDictionary>>(text, true);

        auto version = std::make_shared<Model::GameVersion>();
        version->versionId(1);
        version->versionName("1");
        Model::GameCollection collection;
        collection.MergeData(1, version, dic);
        if (!collection.version() || collection.version()->versionId() != 1)
            throw std::runtime_error(std::string("the tables of ") + argv[2] + " do not merge");

        // The store writes <base>/dic/<file name>; a folder of its own keeps a cut run out of the
        // read-only folder's own files.
        const fs::path base = folder / ".shipdata";
        fs::remove_all(base);
        DataPersistence store(base.string(), "", "");
        Zentro::Glimmark::DataEngine::HttpGameData::SaveGameInfo(&store, &collection, std::string());
        const std::string name = *DataPersistence::GetFileName(Zentro::Glimmark::DataEngine::HttpGameData::localKey);
        fs::rename(store.getDataPath() / name, folder / name);
        // The store makes its files for the user alone; a shipped file is for every reader.
        fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                           fs::perms::others_read);
        fs::remove_all(base);
        WriteIcon(folder / "AppIcon.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shipdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
