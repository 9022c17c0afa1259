#pragma once
// The base of the list dialogs: a pop view with a virtualised list, whose scroll listener goes
// when the view closes.
#include "client/ui/list/VirtualizingVerticalScrollView.h"
#include "client/ui/popview/PopView.h"

class ListPopView : public PopView {
    GLIM_COMPONENT(ListPopView)

public:
    ListPopView() = default;
    ListPopView(const ListPopView& o) : PopView(o), ListView(o.ListView) {}

    Platform::Ref<VirtualizingVerticalScrollView> ListView;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(ListView);
    }

    void OnClosing(TEventArgs<bool>& e) override;
};
