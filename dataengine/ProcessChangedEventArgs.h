#pragma once
// One progress report of the login and loading sequence.
#include <cstdint>
#include <functional>

namespace Zentro::Glimmark::DataEngine {

struct ProcessChangedEventArgs {
    int32_t total = 100;
    int32_t process = 0;
    int32_t Percent() const { return total > 0 ? process * 100 / total : 0; }
};

// Sender (the API object or the data manager), the report.
using ProcessChangedEventHandler = std::function<void(const void* sender, const ProcessChangedEventArgs&)>;

}  // namespace Zentro::Glimmark::DataEngine
