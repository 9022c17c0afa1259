#pragma once
// What the energy and bread tooltips share: a countdown text, refreshed when the tooltip starts
// and every frame, read from a timer manager (the shared one unless a test gives its own).
#include <cstdint>
#include <string>

#include "client/ui/views/ToolTip.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/ui/Text.h"

namespace Zentro::Glimmark::DataEngine {
class TimerManager;
}

class CountDownToolTip : public ToolTip {
public:
    Platform::Ref<Platform::Text> CountDownText;
    // Null: the shared manager.
    const Zentro::Glimmark::DataEngine::TimerManager* Timers = nullptr;

    void RemapRefs(const Platform::CloneMap& m) override {
        ToolTip::RemapRefs(m);
        m.Remap(CountDownText);
    }

    void Refresh();
    virtual std::string CountDown() const = 0;

protected:
    // Ms left of the next point of that kind (a LastTimeType), source 0.
    int64_t LastTime(int32_t lastTimeType) const;
    // The text of `key` (default `defaultText`) with the minutes and the seconds in two digits.
    static std::string Span(const std::string& key, const std::string& defaultText, int64_t minutes, int64_t seconds);
    void OnStart() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    // "ToolTips/{name}": a small panel with the countdown text, the tooltip `T`.
    template <class T>
    static void RegisterTemplate(Platform::Resources& resources, const std::string& name) {
        resources.AddTemplate("ToolTips/" + name,
                              [](Platform::Engine& engine, Platform::Node& root) { BuildParts(engine, root, root.AddComponent<T>()); });
    }

private:
    static void BuildParts(Platform::Engine& engine, Platform::Node& root, CountDownToolTip& tip);
};
