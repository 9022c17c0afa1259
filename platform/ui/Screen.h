#pragma once
// The screen of the process: its size in pixels (settable; the display follows it) and the sleep
// time-out. Main thread only.
namespace Platform {

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width() { return width_; }
    static int height() { return height_; }
    static void SetResolution(int width, int height);
    static int sleepTimeout() { return sleepTimeout_; }
    static void sleepTimeout(int t) { sleepTimeout_ = t; }

private:
    static inline int width_ = 640;
    static inline int height_ = 1136;
    static inline int sleepTimeout_ = SystemSetting;
};

inline void Screen::SetResolution(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

}  // namespace Platform
