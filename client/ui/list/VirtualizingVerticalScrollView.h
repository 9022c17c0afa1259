#pragma once
// A long list as a vertical grid in a scroll view, with item visuals only for the rows in view
// plus two, reused as the player scrolls. The records stay with the data source.
//
// Content coordinates: x from the content's left edge to the right, y from its top edge
// downwards; the scroll offset is the content's anchored y.
#include <cstdint>
#include <memory>
#include <string>

#include "client/ui/list/IndexRange.h"
#include "client/ui/list/VirtualingItemStorage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class IVirtualizingDataSource;

struct Margins {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
};

class VirtualizingVerticalScrollView : public Platform::Component {
    GLIM_COMPONENT(VirtualizingVerticalScrollView)

public:
    VirtualizingVerticalScrollView() = default;
    VirtualizingVerticalScrollView(const VirtualizingVerticalScrollView& o)
        : Component(o),
          ItemWidth(o.ItemWidth),
          ItemHeight(o.ItemHeight),
          HorizontalSpacing(o.HorizontalSpacing),
          VerticalSpacing(o.VerticalSpacing),
          Margins(o.Margins),
          Item(o.Item),
          PoolItemKey(o.PoolItemKey),
          AlwaysLayout(o.AlwaysLayout) {}

    // --- set per list
    // 0 or less: as wide as the content minus the side margins (written back at the first layout).
    float ItemWidth = 0;
    float ItemHeight = 100;
    float HorizontalSpacing = 0;
    float VerticalSpacing = 0;
    ::Margins Margins;
    Platform::Ref<Platform::RectTransform> Item;
    std::string PoolItemKey;
    bool AlwaysLayout = false;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Item); }

    IVirtualizingDataSource* DataSource() const { return dataSource_; }
    // A different source reloads the list.
    void DataSource(IVirtualizingDataSource* source);
    Platform::ScrollRect* ScrollRect() const { return scrollRect_.Get(); }
    const LayoutInfo& Layout() const { return layout_; }
    Platform::RectTransform* Content() const;
    VirtualingItemStorage* Storage() const { return storage_.get(); }

    void ReloadData();
    void Clear();
    Platform::RectTransform* GetItem(int32_t index) const;
    void ScrollToTop(float duration);
    void RemoveListener();
    // Realises the rows in view (after each reload and on every scroll movement).
    void FillItems();

    // --- in slot order
    virtual void OnStart() {}
    virtual void OnReloadData() {}
    virtual LayoutInfo GetLayout();
    virtual IndexRange VisualInViewport(const LayoutInfo& layout, float top, float viewportHeight);
    virtual Platform::Vec2 LayoutItem(Platform::RectTransform& visual, const LayoutInfo& layout, int32_t column,
                                      int32_t row);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void LayoutItem(VirtualizedItem& item, const LayoutInfo& layout);
    float ViewportHeight() const;
    Platform::Vec2 ViewportSize() const;

    Platform::Ref<Platform::ScrollRect> scrollRect_;
    std::unique_ptr<VirtualingItemStorage> storage_;
    LayoutInfo layout_;
    bool hasLayout_ = false;
    bool isReloading_ = false;
    IVirtualizingDataSource* dataSource_ = nullptr;
};
