#pragma once
// What the login benchmarks share: the loopback servers (started once, a first login already
// made on them), the bounded frame pump, and the design data's pictures marked as fetched.
#include <cstdint>
#include <functional>
#include <string>

namespace Platform {
class HeadlessStepper;
namespace Testing {
class LoopbackProcess;
}
}  // namespace Platform
namespace Zentro::Glimmark::DataEngine {
class DataManage;
}

namespace LoopbackLogin {

// The servers of the login chain benchmarks; null, with `error` set, when they could not be set up.
Platform::Testing::LoopbackProcess* Servers(std::string& error);

// Frames of `stepper` with no wait until `done` holds, bounded in count and in real time; each
// frame adds one to `frames`.
bool Pump(Platform::HeadlessStepper& stepper, const std::function<bool()>& done, int64_t& frames);

// The design data's pictures as a later start finds them: already in `manager`'s store, so the
// login chain fetches none (the fixture's addresses lead nowhere).
void MarkPicturesFetched(Zentro::Glimmark::DataEngine::DataManage& manager);

}  // namespace LoopbackLogin
