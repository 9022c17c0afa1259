#pragma once
// The shared design fixture and account (testdata/) loaded into the data engine's data manager,
// so a battle can be played without the servers, with the battle reading its constants, system
// configs and VIP level there as in the client; all of it is cleared again when it goes.
#include <string>

namespace Zentro::Glimmark::Model {
class IDataManage;
}

namespace Zentro::Glimmark::Apps {

class FixtureData {
public:
    // Throws std::runtime_error naming the file that cannot be read or is no design dictionary.
    explicit FixtureData(const std::string& testdataDir);
    ~FixtureData();
    FixtureData(const FixtureData&) = delete;
    FixtureData& operator=(const FixtureData&) = delete;

private:
    Model::IDataManage* savedData_ = nullptr;
};

}  // namespace Zentro::Glimmark::Apps
