#include "model/data/ClientException.h"

#include <mutex>

#include "model/core/Format.h"
#include "model/data/IDeviceInfo.h"

namespace Zentro::Glimmark::Model {

namespace {
std::mutex g_deviceMutex;
std::shared_ptr<const IDeviceInfo> g_device;
}  // namespace

void SetDeviceInfo(std::shared_ptr<const IDeviceInfo> source) {
    std::lock_guard lock(g_deviceMutex);
    g_device = std::move(source);
}

std::shared_ptr<const IDeviceInfo> GetDeviceInfo() {
    std::lock_guard lock(g_deviceMutex);  // the log hook runs on any thread
    return g_device;
}

void ClientException::LoadSystemInfo() const {
    if (!systemInfo_.empty()) return;
    auto source = GetDeviceInfo();
    std::optional<DeviceDescription> d = source ? source->Describe() : std::nullopt;
    if (!d) return;
    systemInfo_ =
        Format("{0} {1} {2} {3}\n", d->deviceModel, d->deviceName, d->deviceType, d->deviceUniqueIdentifier) +
        Format("{0}, {1}, {2}x{3}\n", d->operatingSystem, d->systemMemorySize, d->processorCount, d->processorType) +
        Format("{0} {1}dpi, {2}, {3} vmem: {4} Fill: ", d->currentResolution, d->screenDpi, d->graphicsDeviceName,
               d->graphicsDeviceVendor, d->graphicsMemorySize) +
        Format("{0} Max Texture: {1}\n", d->graphicsPixelFillrate, d->maxTextureSize) +
        Format("Scene {0}, {1} Version {2}", d->loadedScene, d->productName, d->engineVersion);
    isIde_ = d->isEditor;
}

const std::string& ClientException::SystemInfo() const {
    LoadSystemInfo();
    return systemInfo_;
}

int32_t ClientException::IsIde() const {
    LoadSystemInfo();
    return isIde_.value_or(false) ? 1 : 0;
}

}  // namespace Zentro::Glimmark::Model
