#pragma once
// The process-wide locator through which the model and the data engine find the services of the
// layers above them, and the home of the account-validity flag.
#include <atomic>
#include <cstdint>
#include <optional>

#include "model/account/IDataManage.h"
#include "model/account/IDataPersistence.h"
#include "model/account/IErrorPathFinder.h"
#include "model/account/IViewSystem.h"

namespace Zentro::Glimmark::Model {

class ProviderManage {
public:
    // The one instance, created on first use; safe from any thread. Never null.
    static ProviderManage* SharedInstance();
    // The instance without creating it: null before the first SharedInstance().
    static ProviderManage* SI();

    ProviderManage(const ProviderManage&) = delete;
    ProviderManage& operator=(const ProviderManage&) = delete;

    // The services are not owned: each lives until the process ends. Registered once at start-up
    // on the main thread and read from the main thread and the pool thread afterwards.
    IDataManage* DataManage() const { return dataManage_.load(std::memory_order_acquire); }
    void DataManage(IDataManage* value) { dataManage_.store(value, std::memory_order_release); }
    IErrorPathFinder* ErrorPathFinder() const { return errorPathFinder_.load(std::memory_order_acquire); }
    void ErrorPathFinder(IErrorPathFinder* value) { errorPathFinder_.store(value, std::memory_order_release); }
    // Null when the process runs without views.
    IViewSystem* ViewSystem() const { return viewSystem_.load(std::memory_order_acquire); }
    void ViewSystem(IViewSystem* value) { viewSystem_.store(value, std::memory_order_release); }
    // Kept for the local store; nothing sets or reads it today.
    IDataPersistence* Persistence() const { return persistence_.load(std::memory_order_acquire); }
    void Persistence(IDataPersistence* value) { persistence_.store(value, std::memory_order_release); }

    // The last verdict on the login: null until known, true after a successful login or
    // registration, false after a reply that demands a new login. Written by reply handlers on
    // the main thread or a pool thread.
    std::optional<bool> IsAccountValid() const;
    void IsAccountValid(std::optional<bool> value);

private:
    ProviderManage() = default;

    enum class Validity : int8_t { Unknown, Valid, Invalid };

    std::atomic<IDataManage*> dataManage_{nullptr};
    std::atomic<IErrorPathFinder*> errorPathFinder_{nullptr};
    std::atomic<IViewSystem*> viewSystem_{nullptr};
    std::atomic<IDataPersistence*> persistence_{nullptr};
    std::atomic<Validity> isAccountValid_{Validity::Unknown};
};

}  // namespace Zentro::Glimmark::Model
