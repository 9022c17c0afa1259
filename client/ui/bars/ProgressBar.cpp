/*
 * Draws a horizontal fill and its caption from the value and maximum kept in RangeBase. A change
 * of value, maximum or size ends in OnProgressChanged, which lays out the fill and then refreshes
 * the caption; caption setters refresh the caption alone. AnimateValueTo goes through the Progress
 * setter, so animated steps take the same path, overrides in derived bars included.
 */
#include "client/ui/bars/ProgressBar.h"

#include <algorithm>
#include <charconv>

#include "client/ui/language/Language.h"
#include "client/ui/widgets/NumberFormat.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace {

// "{i}" becomes the i-th value in its shortest form, "{i:N0}" rounded with grouped thousands; any
// other text, another form or an index without a value is copied as it stands.
std::string FormatCaption(std::string_view format, float first, float second) {
    const float values[] = {first, second};
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        // A brace that is never closed leaves `inner` empty, which fails the index test below and
        // is copied as text.
        const size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
        const std::string_view inner =
            close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
        const size_t colon = inner.find(':');
        const std::string_view index = inner.substr(0, colon);
        const std::string_view form = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        if (index.size() != 1 || index[0] < '0' || index[0] > '1' || (colon != std::string_view::npos && form != "N0")) {
            // Only one character is copied before scanning resumes, so in "{{0}" the first brace
            // is kept and the "{0}" after it is still replaced.
            out.push_back(format[i++]);
            continue;
        }
        const float v = values[index[0] - '0'];
        if (form == "N0") {
            out += NumberFormat::N0(static_cast<double>(v));
        } else {
            char buf[32];
            // This overload takes the shorter of fixed and scientific notation: 7.5 gives "7.5",
            // 100000 gives "1e+05".
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            out.append(buf, r.ptr);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace

ProgressBar::ProgressBar(const ProgressBar& o)
    : RangeBase(o),
      Text(o.Text),
      Track(o.Track),
      Margin(o.Margin),
      ToolTipLanguageKey(o.ToolTipLanguageKey),
      toolTip(o.toolTip),
      format(o.format) {}

void ProgressBar::ToolTip(const std::string& value) {
    if (value == toolTip) return;
    toolTip = value;
    OnTextChanged();
}

void ProgressBar::Format(const std::string& value) {
    if (value == format) return;
    format = value;
    OnTextChanged();
}

Tween ProgressBar::AnimateValueTo(float value, float duration) {
    // Two live tweens would both write the value. The new one reads its start through Progress(),
    // so it goes on from where the old one stopped.
    tween.Kill();
    tween = Tweens::To<float>([this] { return Progress(); }, [this](float v) { Progress(v); }, value, duration);
    // The bar is the target, so the tween never steps a bar that is gone.
    tween.SetTarget(*this);
    return tween;
}

float ProgressBar::RatioOf(float value) const {
    // Avoids dividing by zero. Otherwise 25 of 100 gives 0.25 and 150 of 100 is held at 1.
    if (max == 0) return 0;
    return std::clamp(value / max, 0.0f, 1.0f);
}

Vec2 ProgressBar::BarSize() const {
    const RectTransform* own = RectTransform::Find(GetNode());
    return own ? own->Size() : Vec2{};
}

void ProgressBar::LayOutFill(RectTransform& target, float ratio) const {
    const Vec2 size = BarSize();
    // Margins wider than the bar give 0, not a negative size. A width of 200 with 10 on both sides
    // leaves 180, so a ratio of 0.25 fills 45 starting at 10.
    const float width = std::max(0.0f, size.x - static_cast<float>(Margin.left + Margin.right));
    const float height = std::max(0.0f, size.y - static_cast<float>(Margin.top + Margin.bottom));
    target.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, static_cast<float>(Margin.left), width * ratio);
    target.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, static_cast<float>(Margin.top), height);
}

void ProgressBar::OnProgressChanged() {
    if (Image* track = Track.Get()) LayOutFill(RectTransform::Of(track->GetNode()), Ratio());
    OnTextChanged();
}

void ProgressBar::OnTextChanged() {
    Platform::Text* caption = Text.Get();
    if (!caption) return;
    // The language key wins over the tooltip, which then serves as its default text; the numbers
    // show only when both are empty. ToolTipLanguageKey is a plain field, so changing it shows at
    // the next caption refresh.
    if (!ToolTipLanguageKey.empty())
        caption->text(Language::Get(ToolTipLanguageKey, toolTip));
    else if (!toolTip.empty())
        caption->text(toolTip);
    else
        caption->text(FormatCaption(format, progress, max));
}
