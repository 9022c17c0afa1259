#pragma once
// One progress report of the login and loading sequence.
#include <cstdint>
#include <functional>

namespace Zentro::Glimmark::DataEngine {

class ProcessChangedEventArgs {
public:
    ProcessChangedEventArgs(int32_t total, int32_t process) : total_(total), process_(process) {}

    int32_t Total() const { return total_; }
    int32_t Process() const { return process_; }
    // The part done as a fraction; 0 when there is no whole to measure against.
    float Percent() const { return total_ > 0 ? static_cast<float>(process_) / static_cast<float>(total_) : 0.0f; }

private:
    int32_t total_;
    int32_t process_;
};

// Sender (the API object or the data manager), the report.
using ProcessChangedEventHandler = std::function<void(const void* sender, const ProcessChangedEventArgs&)>;

}  // namespace Zentro::Glimmark::DataEngine
