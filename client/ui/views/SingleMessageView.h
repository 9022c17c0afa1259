#pragma once
// A pop view with one text; the base of the toast and the connecting view. It closes neither by a
// blank tap nor by Escape: its owner (or its own timing) closes it.
#include <string>

#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Text.h"

class SingleMessageView : public PopView {
    GLIM_COMPONENT(SingleMessageView)

public:
    SingleMessageView() { CloseByTouchBlank = false; }
    SingleMessageView(const SingleMessageView& o) : PopView(o), MessageText(o.MessageText) {}

    Platform::Ref<Platform::Text> MessageText;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(MessageText);
    }

    void Setup(const std::string& message);

    // The shared layout of a one-text template: `T` on the root, a panel `Content` with
    // `MessageText` in it, no show or close animation.
    template <class T>
    static T& BuildTemplate(Platform::Engine& engine, Platform::Node& root, float dim, Platform::Vec2 panelSize) {
        T& view = root.AddComponent<T>();
        BuildParts(engine, root, view, dim, panelSize);
        return view;
    }

private:
    static void BuildParts(Platform::Engine& engine, Platform::Node& root, SingleMessageView& view, float dim,
                           Platform::Vec2 panelSize);
};
