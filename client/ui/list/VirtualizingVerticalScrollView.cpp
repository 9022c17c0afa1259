/*
 * Turns a data source into positioned row visuals. ReloadData empties the storage, computes the
 * grid with GetLayout and sizes the content; FillItems then turns the scroll offset into an index
 * range, gets the items from the storage and places those not yet laid out. Scroll events run
 * FillItems alone, on the layout kept from the last reload. Nothing loads until OnFirstFrame has
 * made the storage; a source set earlier is only remembered.
 */
#include "client/ui/list/VirtualizingVerticalScrollView.h"

#include <cmath>

#include "client/ui/animation/UIExtensions.h"
#include "client/ui/list/IVirtualizingDataSource.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"

using namespace Platform;

void VirtualizingVerticalScrollView::OnCreate() {
    // The address serves as a key of its own for a list that was given none.
    if (PoolItemKey.empty()) PoolItemKey = std::to_string(reinterpret_cast<uintptr_t>(this));
    if (RectTransform* item = Item.Get()) PoolManager::Pool().RegisterPrefab(PoolItemKey, *item);
}

void VirtualizingVerticalScrollView::OnFirstFrame() {
    scrollRect_ = GetNode().GetComponent<Platform::ScrollRect>();
    storage_ = std::make_unique<VirtualingItemStorage>(*this);
    // The storage exists by now, so a source set in OnStart loads at once. The listener comes
    // last, after the first reload has filled the list.
    OnStart();
    ReloadData();
    if (Platform::ScrollRect* scroll = scrollRect_.Get()) scroll->onValueChanged.AddListener([this](Vec2) { FillItems(); });
}

RectTransform* VirtualizingVerticalScrollView::Content() const {
    Platform::ScrollRect* scroll = scrollRect_.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

void VirtualizingVerticalScrollView::DataSource(IVirtualizingDataSource* source) {
    if (source == dataSource_) return;
    dataSource_ = source;
    ReloadData();
}

void VirtualizingVerticalScrollView::ReloadData() {
    // Covers a reload asked for from within a reload, for instance by OnReloadData, and one asked
    // for before the first frame. The guard below resets the flag on each of the early returns.
    if (isReloading_ || !storage_) return;
    isReloading_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{isReloading_};
    RectTransform* content = Content();
    if (!content) return;
    // The width read next must be that of the current layout. With no width yet the method leaves
    // before Clear, so the items already shown stay.
    LayoutRebuilder::RunFramePass(GetEngine());
    if (content->Size().x <= 0) return;
    storage_->Clear();
    OnReloadData();
    // Keeps FillItems from working on the old layout until the new one is ready; without a source
    // it stays off.
    hasLayout_ = false;
    if (!dataSource_) return;
    LayoutRebuilder::RunFramePass(GetEngine());
    layout_ = GetLayout();
    hasLayout_ = true;
    // The height changes, the anchors stay.
    const Vec2 size = content->Size();
    const Vec2 delta = content->sizeDelta();
    // Adding the difference works for any vertical anchors. With size 500, delta -100 and a wanted
    // height of 900, the delta becomes 300: the anchors give 600, and 600 + 300 = 900.
    content->sizeDelta({delta.x, delta.y + (layout_.Height - size.y)});
    FillItems();
}

void VirtualizingVerticalScrollView::Clear() {
    if (!dataSource_) return;
    dataSource_ = nullptr;
    // With no source the reload retires the items and stops before the sizing, so the content
    // keeps its height.
    ReloadData();
}

RectTransform* VirtualizingVerticalScrollView::GetItem(int32_t index) const {
    VirtualizedItem* item = storage_ ? storage_->GetItem(index) : nullptr;
    return item ? item->Visual.Get() : nullptr;
}

void VirtualizingVerticalScrollView::ScrollToTop(float duration) {
    Platform::ScrollRect* scroll = scrollRect_.Get();
    if (!scroll) return;
    // The scroll view is the tween's id, so a second call replaces a running scroll instead of
    // competing with it for the position.
    Tweens::Kill(TweenId{static_cast<const void*>(scroll)});
    Tweens::To<float>([scroll] { return scroll->verticalNormalizedPosition(); },
                      [scroll](float v) { scroll->verticalNormalizedPosition(v); }, 1.f, duration)
        .SetId(static_cast<const void*>(scroll))
        .SetTarget(*scroll);
}

void VirtualizingVerticalScrollView::RemoveListener() {
    // Other listeners of the scroll view go too. Afterwards scrolling no longer calls FillItems,
    // since the list subscribes only on its first frame.
    if (Platform::ScrollRect* scroll = scrollRect_.Get()) scroll->onValueChanged.RemoveAllListeners();
}

LayoutInfo VirtualizingVerticalScrollView::GetLayout() {
    RectTransform* content = Content();
    const float width = content ? content->Size().x : 0;
    const float usable = width - static_cast<float>(Margins.left + Margins.right);
    // Once written back, the width counts as set, and later reloads keep it even if the content's
    // width changes.
    if (ItemWidth <= 0) ItemWidth = usable;
    LayoutInfo info;
    // A grid needs one column even when an item is wider than the room for it.
    const float cell = ItemWidth + HorizontalSpacing;
    // Each column carries a full spacing, half on either side: 600 / (100 + 20) gives 5 columns.
    info.Columns = cell > 0 && usable > 0 ? static_cast<int32_t>(usable / cell) : 0;
    if (info.Columns < 1) info.Columns = 1;
    const int32_t count = dataSource_ ? dataSource_->Count() : 0;
    // Rounds up for a part-filled last row: 11 records in 5 columns make 2 + 1 = 3 rows.
    info.Rows = count / info.Columns + (count % info.Columns != 0 ? 1 : 0);
    info.Height = static_cast<float>(info.Rows) * (ItemHeight + VerticalSpacing) +
                  static_cast<float>(Margins.top + Margins.bottom);
    info.ItemBoundaryHeight = ItemHeight + VerticalSpacing;
    return info;
}

// Finds the rows that show between the offset and the viewport's lower edge and returns them as
// record indices. Row k's visual spans from k * h + vs / 2 to (k + 1) * h - vs / 2, because the
// spacing is split above and below it. The range may start below zero when the content is pulled
// far down, or run past the last record; CreateItems cuts both ends.
IndexRange VirtualizingVerticalScrollView::VisualInViewport(const LayoutInfo& layout, float top, float viewportHeight) {
    const float h = layout.ItemBoundaryHeight;
    if (h <= 0 || layout.Columns < 1) return {};
    const float vs = VerticalSpacing;
    const float offset = top - static_cast<float>(Margins.top);
    const int32_t k = static_cast<int32_t>(std::trunc(offset / h));
    // With h 100 and vs 10, row 0 ends at 95: at offset 94 it is the first row, at 95 the first is
    // row 1.
    const int32_t first = h * static_cast<float>(k + 1) - vs / 2 > offset ? k : k + 1;
    // The two extra rows allow for one cut at each edge; the loop below takes back those that
    // start beyond the view.
    const int32_t n = static_cast<int32_t>(viewportHeight / h + 2);
    int32_t end = first + n;
    while (end > first && static_cast<float>(end - 1) * h + vs / 2 >= viewportHeight + offset) --end;
    return {first * layout.Columns, (end - first) * layout.Columns};
}

Vec2 VirtualizingVerticalScrollView::LayoutItem(RectTransform&, const LayoutInfo&, int32_t column, int32_t row) {
    // With left margin 10, spacing 20 and width 100, column 1 starts at 10 + 10 + 120 = 140.
    return {static_cast<float>(Margins.left) + HorizontalSpacing / 2 +
                static_cast<float>(column) * (HorizontalSpacing + ItemWidth),
            static_cast<float>(Margins.top) + VerticalSpacing / 2 +
                static_cast<float>(row) * (VerticalSpacing + ItemHeight)};
}

float VirtualizingVerticalScrollView::ViewportHeight() const { return ViewportSize().y; }

Vec2 VirtualizingVerticalScrollView::ViewportSize() const {
    Platform::ScrollRect* scroll = scrollRect_.Get();
    if (!scroll) return {};
    if (RectTransform* viewport = scroll->viewport.Get()) return viewport->Size();
    return RectTransform::Of(scroll->GetNode()).Size();
}

void VirtualizingVerticalScrollView::FillItems() {
    RectTransform* content = Content();
    if (!dataSource_ || !hasLayout_ || !content || !storage_) return;
    const float top = content->anchoredPosition().y;
    const IndexRange range = VisualInViewport(layout_, top, ViewportHeight());
    // An item that was out of view when placed has IsLayout false and is tried again on the next
    // call.
    for (const auto& item : storage_->CreateItems(range.Begin, range.Count))
        if (!item->IsLayout || AlwaysLayout) LayoutItem(*item, layout_);
}

void VirtualizingVerticalScrollView::LayoutItem(VirtualizedItem& item, const LayoutInfo& layout) {
    RectTransform* visual = item.Visual.Get();
    RectTransform* content = Content();
    if (!visual || !content || layout.Columns < 1) return;
    const int32_t row = item.Index / layout.Columns, column = item.Index % layout.Columns;
    LayoutExtentions::SetParentEx(*visual, *content);
    visual->localScale({1, 1, 1});
    const Vec2 at = LayoutItem(*visual, layout, column, row);
    const Vec2 view = ViewportSize();
    // The view in content coordinates. It starts at x 0, so a column beyond the viewport's width
    // is hidden below.
    const Rect viewRect{0, content->anchoredPosition().y, view.x, view.y};
    const Rect itemRect{at.x, at.y, ItemWidth, ItemHeight};
    if (!LayoutExtentions::IntersectsWith(viewRect, itemRect) && !LayoutExtentions::Contains(viewRect, itemRect)) {
        UIExtensions::SetActive(visual->GetNode(), false);
        visual->localScale({0, 0, 0});
        item.IsLayout = false;
        return;
    }
    UIExtensions::SetActive(visual->GetNode(), true);
    // The layout counts y downwards while the anchored position counts upwards, hence the minus
    // sign; anchors and pivot are all at the top left.
    visual->Set({0, 1}, {0, 1}, {0, 1}, {ItemWidth, ItemHeight}, {at.x, -at.y});
    item.IsLayout = true;
}
