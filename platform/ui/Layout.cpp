/*
 * Computes the sizes of layout groups and places their children in two phases.
 * CalculateLayoutInput runs on the deepest groups first, since a parent reads its children's
 * preferred sizes; SetLayout then runs from the top, since a child group needs its final rectangle
 * before it can divide it. LayoutRebuilder drives both phases, either over one subtree or over the
 * groups of an engine, and LayoutUtility answers what size a child asks for.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Raycaster.h"

namespace Platform {
namespace {

// Takes the anchors to be numbered row by row, three to a row: 5 gives 5 % 3 = 2, so 1.0 across,
// and 5 / 3 = 1, so 0.5 down.
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// Children come before the node itself, so nested groups have their preferred sizes ready. An
// inactive node ends the walk for its whole subtree.
void Calculate(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.ChildCount(); ++i) Calculate(node.Child(i));
    if (auto* g = node.GetComponent<LayoutGroup>(); g && g->IsActiveAndEnabled()) g->CalculateLayoutInput();
}

// The node comes before its children here, so a nested group sees the size its parent has just
// given it.
void Apply(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* g = node.GetComponent<LayoutGroup>(); g && g->IsActiveAndEnabled()) g->SetLayout();
    for (size_t i = 0; i < node.ChildCount(); ++i) Apply(node.Child(i));
}

}  // namespace

bool LayoutUtility::Ignores(const Node& node) {
    auto* e = node.GetComponent<LayoutElement>();
    return e && e->IsEnabled() && e->ignoreLayout;
}

float LayoutUtility::GetPreferredWidth(RectTransform& rt) {
    Node& n = rt.GetNode();
    // A negative preferred width counts as unset and falls through to the next source, so a
    // minimum alone has no effect. An unset minimum of -1 never wins the max.
    if (auto* e = n.GetComponent<LayoutElement>(); e && e->IsEnabled() && e->preferredWidth >= 0)
        return std::max(e->preferredWidth, e->minWidth);
    // This is the value stored by the group's last CalculateLayoutInput, not a fresh computation.
    if (auto* g = n.GetComponent<LayoutGroup>(); g && g->IsEnabled()) return g->preferredWidth();
    if (auto* g = n.GetComponent<Graphic>(); g && g->IsEnabled()) return g->PreferredWidth();
    return rt.Size().x;
}

float LayoutUtility::GetPreferredHeight(RectTransform& rt) {
    Node& n = rt.GetNode();
    if (auto* e = n.GetComponent<LayoutElement>(); e && e->IsEnabled() && e->preferredHeight >= 0)
        return std::max(e->preferredHeight, e->minHeight);
    if (auto* g = n.GetComponent<LayoutGroup>(); g && g->IsEnabled()) return g->preferredHeight();
    if (auto* g = n.GetComponent<Graphic>(); g && g->IsEnabled()) return g->PreferredHeight();
    return rt.Size().y;
}

// The returned reference is to this group's own buffer and is refilled by the next call on the
// same group. Nested groups have their own buffers, so they don't disturb it.
const std::vector<RectTransform*>& LayoutGroup::Children() {
    children_.clear();
    Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& c = node.Child(i);
        if (!c.ActiveSelf() || LayoutUtility::Ignores(c)) continue;
        if (auto* rt = c.GetComponent<RectTransform>()) children_.push_back(rt);
    }
    return children_;
}

void VerticalLayoutGroup::CalculateLayoutInput() {
    const auto& kids = Children();
    float w = 0, h = 0;
    for (RectTransform* c : kids) {
        w = std::max(w, childControlWidth ? LayoutUtility::GetPreferredWidth(*c) : c->Size().x);
        h += childControlHeight ? LayoutUtility::GetPreferredHeight(*c) : c->Size().y;
    }
    // The check for no children matters because size() - 1 would wrap around on zero. Children of
    // 10 and 30 with spacing 2 give 42.
    if (!kids.empty()) h += spacing * static_cast<float>(kids.size() - 1);
    preferredWidth_ = w + static_cast<float>(padding.left + padding.right);
    preferredHeight_ = h + static_cast<float>(padding.top + padding.bottom);
}

void VerticalLayoutGroup::SetLayout() {
    const auto& kids = Children();
    const Vec2 size = RectTransform::Of(GetNode()).Size();
    // Padding wider than the rectangle leaves no room, not a negative width.
    const float innerW = std::max(0.0f, size.x - static_cast<float>(padding.left + padding.right));
    // Negative when the content is taller than the group; the children then start at the top
    // padding and run past the bottom.
    const float extra = size.y - preferredHeight_;
    float y = static_cast<float>(padding.top);
    float share = 0;
    if (extra > 0) {
        // Expanding uses up the whole surplus, so vertical alignment counts only in the other
        // branch. A surplus of 60 over two children adds 30 to each.
        if (childForceExpandHeight && childControlHeight && !kids.empty())
            share = extra / static_cast<float>(kids.size());
        else
            y += extra * AlignY(childAlignment);
    }
    for (RectTransform* c : kids) {
        const float h = (childControlHeight ? LayoutUtility::GetPreferredHeight(*c) : c->Size().y) + share;
        float w = c->Size().x;
        // Without expansion the child keeps its preferred width, capped at the inner width.
        if (childControlWidth)
            w = childForceExpandWidth ? innerW : std::min(LayoutUtility::GetPreferredWidth(*c), innerW);
        const float x = static_cast<float>(padding.left) + (innerW - w) * AlignX(childAlignment);
        c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, x, w);
        c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, h);
        y += h + spacing;
    }
}

// The result is at least 1, which lets callers divide by it.
int GridLayoutGroup::Columns(size_t count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
        return std::max(1, static_cast<int>((count + static_cast<size_t>(rows) - 1) / static_cast<size_t>(rows)));
    }
    const float w = RectTransform::Of(GetNode()).Size().x - static_cast<float>(padding.left + padding.right);
    // n cells have only n - 1 gaps, so one spacing is added to the width: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps a rounding error from losing
    // a column that fits exactly.
    const int fit = static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

void GridLayoutGroup::CalculateLayoutInput() {
    const auto& kids = Children();
    const int cols = Columns(kids.size());
    const int rows =
        kids.empty() ? 0 : static_cast<int>((kids.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
    // With fewer children than columns only the filled columns count towards the width.
    const int usedCols = std::min(cols, static_cast<int>(kids.size()));
    preferredWidth_ = static_cast<float>(padding.left + padding.right) + static_cast<float>(usedCols) * cellSize.x +
                      static_cast<float>(std::max(usedCols - 1, 0)) * spacing.x;
    preferredHeight_ = static_cast<float>(padding.top + padding.bottom) + static_cast<float>(rows) * cellSize.y +
                       static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
    const auto& kids = Children();
    const int cols = Columns(kids.size());
    const int usedCols = std::min(cols, static_cast<int>(kids.size()));
    const Vec2 size = RectTransform::Of(GetNode()).Size();
    const float gridW =
        static_cast<float>(usedCols) * cellSize.x + static_cast<float>(std::max(usedCols - 1, 0)) * spacing.x;
    // The spare room is clamped at zero, so a grid wider than the group starts at the left padding
    // whatever the alignment.
    const float x0 =
        static_cast<float>(padding.left) +
        std::max(0.0f, size.x - static_cast<float>(padding.left + padding.right) - gridW) * AlignX(childAlignment);
    const float y0 =
        static_cast<float>(padding.top) + std::max(0.0f, size.y - preferredHeight_) * AlignY(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        // Cells fill row by row: with 3 columns, child 4 lands in column 1 of row 1.
        const int col = static_cast<int>(i % static_cast<size_t>(cols)),
                  row = static_cast<int>(i / static_cast<size_t>(cols));
        kids[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                               x0 + static_cast<float>(col) * (cellSize.x + spacing.x), cellSize.x);
        kids[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top,
                                               y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

// Covers only the given node and what lies below it; groups further up are not recalculated.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Calculate(root.GetNode());
    Apply(root.GetNode());
}

void LayoutRebuilder::RunFramePass(Engine& engine) {
    static std::vector<Canvas*> canvases;
    Raycaster::CollectCanvases(engine, canvases);
    // Canvases are updated before any group reads a size.
    for (Canvas* c : canvases) c->UpdateCanvas();

    // The groups under a running canvas of this engine, by depth: sizes are gathered from the
    // deepest up and set from the shallowest down, as a walk of each canvas would do them. Groups
    // of one depth lie in different subtrees, so their order among themselves does not matter.
    struct Entry {
        LayoutGroup* group;
        // Number of nodes from the group up to its root, both included, so a group on a root node
        // has 1.
        int depth;
    };
    // Kept across frames with room ahead, so a frame with a few more groups than the last allocates
    // nothing.
    static std::vector<Entry> groups = [] {
        std::vector<Entry> v;
        v.reserve(64);
        return v;
    }();
    groups.clear();
    for (LayoutGroup* g : LayoutGroup::All()) {
        // The list of running groups is shared by all engines in the process.
        if (&g->GetEngine() != &engine) continue;
        int depth = 0;
        bool underCanvas = false;
        // The climb goes on to the root after a canvas is found, because the depth must be
        // complete to compare groups.
        for (const Node* n = &g->GetNode(); n; n = n->Parent(), ++depth)
            if (!underCanvas)
                if (auto* c = n->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) underCanvas = true;
        if (underCanvas) groups.push_back({g, depth});
    }
    // A stable insertion sort: there are few groups, and std::stable_sort takes a heap buffer.
    for (size_t i = 1; i < groups.size(); ++i)
        for (size_t k = i; k > 0 && groups[k].depth < groups[k - 1].depth; --k) std::swap(groups[k], groups[k - 1]);
    // A group stopped by an earlier one's layout (objects go only at the end of the frame) is left.
    for (size_t i = groups.size(); i-- > 0;)
        if (groups[i].group->IsActiveAndEnabled()) groups[i].group->CalculateLayoutInput();
    // Ascending depth puts outer groups first, so the inner ones divide rectangles that are
    // already final.
    for (const Entry& e : groups)
        if (e.group->IsActiveAndEnabled()) e.group->SetLayout();
}

}  // namespace Platform
