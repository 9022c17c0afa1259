// Any bytes as requests to the loopback servers' operations, played through the op table on a fresh
// world as the HTTP front hands them over: up to eight records "<operation>\n<payload>" separated
// by NUL bytes, all for one player, so later operations meet the state that earlier ones left. An
// operation may refuse a payload (the front answers the refusal); it must not crash or hang.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/SilentLog.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/OpTable.h"

namespace {

using namespace Zentro::Glimmark;

Model::Ptr<Model::GameDictionary> Design() {
    std::ifstream in(GLIM_TESTDATA "/design/GameDictionary.json", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto design = Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::GameDictionary>>(text, true);
    if (!design) std::terminate();
    return design;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Zentro::Glimmark::DevServer;
    static const Model::Ptr<Model::GameDictionary> design = Design();
    World world(design, [] { return int64_t{1700000000000}; });
    Player& player = world.NewPlayer(1);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int record = 0; record < 8 && !input.empty(); ++record) {
        const size_t end = std::min(input.find('\0'), input.size());
        std::string_view text = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const size_t newline = std::min(text.find('\n'), text.size());
        const OpTable::Op* op = OpTable::All().Find(std::string(text.substr(0, newline)));
        if (!op) continue;
        WireRequest request;
        request.device = std::make_shared<Model::DeviceModel>();
        request.device->userId(player.userId);
        if (newline < text.size()) request.payload = std::string(text.substr(newline + 1));
        // Refusals the servers answer as such (GameWorld::Handle).
        try {
            if (op->center) {
                op->center(world, request);
            } else {
                op->game(world, player, request);
            }
        } catch (const std::exception&) {
        }
    }
    return 0;
}
