#pragma once
// What the windowed and the headless client share when they run on this machine: the data
// folder taken for one client only, the loopback servers started beside the program, and the
// identity the build sends (version, channel, bundle).
#include <chrono>
#include <memory>
#include <ostream>
#include <string>

class DataFolderLock;

namespace Platform::Testing {
class LoopbackProcess;
}

namespace Zentro::Glimmark::Apps {

struct ClientIdentity {
    // The application version that the request envelope carries.
    static constexpr const char* AppVersion = "1.0.1";
    // The build's distribution channel (the name of its channel code) and bundle identifier.
    static constexpr const char* Channel = "AGPF";
    static constexpr const char* Package = "com.zentros.glimmark";
};

class LocalHost {
public:
    enum class Folder { Taken, InUse, Failed };

    // Takes the data folder's lock and clears what a killed client left there, naming each
    // removal on `err` with the program's name. The lock stays in `lock` while the client runs.
    static Folder TakeDataFolder(const std::string& dataDir, const std::string& program,
                                 std::unique_ptr<DataFolderLock>& lock, std::ostream& err);

    // A program built into the same folder as this one; `fallback` (the build's own path) for
    // a program that was moved.
    static std::string Beside(const std::string& name, const std::string& fallback);
    // The folder this program's folder ("bin") lies in.
    static std::string ProgramRoot();

    // The loopback servers on free 127.0.0.1 ports; they stop with the returned handle and
    // with this process. Throws when they do not start within `timeout`.
    static std::unique_ptr<Platform::Testing::LoopbackProcess> StartServers(
        const std::string& devserverPath, std::chrono::milliseconds timeout = std::chrono::seconds(15));
};

}  // namespace Zentro::Glimmark::Apps
