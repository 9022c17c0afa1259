/*
 * Keeps the items of the current index range in virtualizedItems and the hidden ones in
 * unusedItems, and moves them between the two as the range changes. CreateItems marks the live
 * items dirty, clears the mark on those still wanted, retires the rest and only then fills the
 * gaps through CreateUnvirtualizedItem. The view supplies the data source, the prefab and the
 * parent for new visuals.
 */
#include "client/ui/list/VirtualingItemStorage.h"

#include "client/ui/animation/UIExtensions.h"
#include "client/ui/list/IVirtualizingDataSource.h"
#include "client/ui/list/VirtualizingVerticalScrollView.h"
#include "platform/engine/Engine.h"

using namespace Platform;

const std::vector<std::shared_ptr<VirtualizedItem>>& VirtualingItemStorage::CreateItems(int32_t begin, int32_t count) {
    // The key is the range alone, so a source with changed records needs Clear first, which sets
    // both values to -1.
    if (begin == cachedBegin && count == cachedCount) return virtualizedItems;
    IVirtualizingDataSource* source = scrollView->DataSource();
    const int32_t total = source ? source->Count() : 0;
    for (auto& item : virtualizedItems) item->IsDirty = true;
    std::vector<int32_t> missing;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = begin + i;
        if (index < 0) continue;
        if (index >= total) break;
        if (!SetDirtyFlag(index, false)) missing.push_back(index);
    }
    // Retiring comes before creating, so what leaves can serve what enters: going from records 0-9
    // to 1-10, the item of record 0 becomes record 10. Walking backwards keeps the positions still
    // to be visited valid after an erase.
    for (size_t i = virtualizedItems.size(); i-- > 0;) {
        if (!virtualizedItems[i]->IsDirty) continue;
        if (RectTransform* v = virtualizedItems[i]->Visual.Get()) UIExtensions::SetActive(v->GetNode(), false);
        unusedItems.push_back(virtualizedItems[i]);
        virtualizedItems.erase(virtualizedItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (int32_t index : missing) virtualizedItems.push_back(CreateUnvirtualizedItem(index));
    cachedBegin = begin;
    cachedCount = count;
    return virtualizedItems;
}

void VirtualingItemStorage::Clear() {
    for (size_t i = virtualizedItems.size(); i-- > 0;) {
        if (RectTransform* v = virtualizedItems[i]->Visual.Get()) UIExtensions::SetActive(v->GetNode(), false);
        unusedItems.push_back(virtualizedItems[i]);
    }
    virtualizedItems.clear();
    cachedBegin = -1;
    cachedCount = -1;
}

VirtualizedItem* VirtualingItemStorage::GetItem(int32_t index) const {
    for (const auto& item : virtualizedItems)
        if (item->Index == index) return item.get();
    return nullptr;
}

VirtualizedItem* VirtualingItemStorage::SetDirtyFlag(int32_t index, bool isDirty) {
    VirtualizedItem* item = GetItem(index);
    if (item) item->IsDirty = isDirty;
    return item;
}

std::shared_ptr<VirtualizedItem> VirtualingItemStorage::CreateUnvirtualizedItem(int32_t index) {
    IVirtualizingDataSource* source = scrollView->DataSource();
    if (unusedItems.empty()) {
        auto item = std::make_shared<VirtualizedItem>();
        item->Index = index;
        if (RectTransform* prefab = scrollView->Item.Get()) {
            RectTransform* content = scrollView->Content();
            Node& copy = scrollView->GetEngine().Instantiate(prefab->GetNode(), content ? &content->GetNode() : nullptr);
            RectTransform& visual = RectTransform::Of(copy);
            if (source) source->SetupVirtualItem(visual, index);
            item->Visual = visual;
        }
        return item;
    }
    // The spare that has waited longest goes first. It still shows its former record, so it is
    // filled before it is made visible.
    std::shared_ptr<VirtualizedItem> item = unusedItems.front();
    unusedItems.erase(unusedItems.begin());
    item->Index = index;
    item->IsDirty = false;
    // Makes the next FillItems place the visual, which still stands at its former row.
    item->IsLayout = false;
    if (RectTransform* v = item->Visual.Get()) {
        if (source) source->SetupVirtualItem(*v, index);
        UIExtensions::SetActive(v->GetNode(), true);
    }
    return item;
}
