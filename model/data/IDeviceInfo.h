#pragma once
// What the platform layer tells of the device for error reports. The model only declares it; the
// platform sets one at start-up, and without one a report carries no device description.
#include <memory>
#include <optional>
#include <string>

namespace Zentro::Glimmark::Model {

struct DeviceDescription {
    std::string deviceModel, deviceName, deviceType, deviceUniqueIdentifier, operatingSystem;
    std::string systemMemorySize, processorCount, processorType;
    std::string currentResolution, screenDpi;
    std::string graphicsDeviceName, graphicsDeviceVendor, graphicsMemorySize, graphicsPixelFillrate, maxTextureSize;
    std::string loadedScene, productName, engineVersion;
    bool isEditor = false;
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    // Null when the device information cannot be had.
    virtual std::optional<DeviceDescription> Describe() const = 0;
};

// The process-wide source; null (the default) answers nothing.
void SetDeviceInfo(std::shared_ptr<const IDeviceInfo> source);
std::shared_ptr<const IDeviceInfo> GetDeviceInfo();

}  // namespace Zentro::Glimmark::Model
