#pragma once
// The skill-promotion batch. Only its in-flight flag lives here so far: the user-detail refresh
// must not overwrite upgrades that a batch has applied locally but not yet sent.
#include <atomic>

namespace Zentro::Glimmark::DataEngine {

class HttpUserSkill {
public:
    // True while a batch is being submitted. Written on the main thread.
    static inline std::atomic<bool> _isSubmiss{false};
};

}  // namespace Zentro::Glimmark::DataEngine
