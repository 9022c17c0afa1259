#pragma once
// A pop-up that is only a title and a close button, for the pop-ups whose screens come later.
#include <string>

#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class StandInPopView : public PopView {
    GLIM_COMPONENT(StandInPopView)

public:
    StandInPopView() = default;
    StandInPopView(const StandInPopView& o) : PopView(o), Title(o.Title), CloseButton(o.CloseButton) {}

    Platform::Ref<Platform::Text> Title;
    Platform::Ref<Platform::Button> CloseButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(Title);
        m.Remap(CloseButton);
    }

    // "PopView/{name}": the view `T` named `name`, its title and a close button that closes it.
    template <class T>
    static void RegisterTemplate(Platform::Resources& resources, const std::string& name, const std::string& title) {
        resources.AddTemplate("PopView/" + name, [name, title](Platform::Engine& engine, Platform::Node& root) {
            BuildParts(engine, root, root.AddComponent<T>(), name, title);
        });
    }

private:
    static void BuildParts(Platform::Engine& engine, Platform::Node& root, StandInPopView& view,
                           const std::string& name, const std::string& title);
};
