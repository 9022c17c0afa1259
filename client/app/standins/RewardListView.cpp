/*
 * Turns a reward list into text rows under one "Rows" node and sizes the panel to fit them. Load
 * clears the earlier rows, adds one for each reward that is not null with the text from RowText,
 * and takes the panel's height from the number of rows added.
 */
#include "client/app/standins/RewardListView.h"

#include <algorithm>

#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataEngineExtentions.h"
#include "model/core/Format.h"

using namespace Platform;
namespace DataEngine = Zentro::Glimmark::DataEngine;

std::string RewardListView::RowText(const Zentro::Glimmark::Model::IItemInfo& item) {
    const auto info = DataEngine::DataEngineExtentions::GetItemInfo(item.itemId());
    const std::string name = info && !info->itemName().empty() ? info->itemName() : std::to_string(item.itemId());
    return Zentro::Glimmark::Model::Format("{0} x{1}{2}", name, item.itemCount(), item.isNewCard() ? " (新)" : "");
}

void RewardListView::Load(const Rewards& rewards) {
    if (!Content) return;
    // Looked up first, so a second Load reuses the node instead of adding another beside it.
    Node* rows = Content->GetNode().Find("Rows");
    if (!rows) {
        rows = &GetEngine().CreateNode("Rows", &Content->GetNode());
        RectTransform::Of(*rows).Set({0, 1}, {1, 1}, {0.5f, 1}, {-40, 0}, {0, -110});
    }
    LayoutExtentions::DestroyAllChildren(RectTransform::Of(*rows));
    constexpr float RowHeight = 40;
    int index = 0;
    for (const auto& reward : rewards) {
        // A null reward does not advance the index, so it leaves no gap in the names or positions.
        if (!reward) continue;
        Text& row = ViewTemplates::Label(GetEngine(), *rows, "Row" + std::to_string(index), RowText(*reward), 26);
        RectTransform::Of(row.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, RowHeight}, {0, -RowHeight * index});
        row.raycastTarget = false;
        ++index;
    }
    // Room for the title, the rows and the close button.
    const Vec2 size = Content->sizeDelta();
    // Three rows give 200 + 3 * 40 = 320; none or one would give 200 or 240, so the minimum of 260
    // holds.
    Content->sizeDelta({size.x, std::max(260.0f, 200 + RowHeight * static_cast<float>(index))});
}
