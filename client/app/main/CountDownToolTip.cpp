/*
 * Builds the shared countdown panel and keeps its text current. Refresh asks the subclass for
 * CountDown, which in turn can use LastTime for the milliseconds left and Span for the wording.
 */
#include "client/app/main/CountDownToolTip.h"

#include "client/ui/language/Language.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/TimerManager.h"
#include "model/core/Format.h"
#include "platform/ui/Image.h"

using namespace Platform;

int64_t CountDownToolTip::LastTime(int32_t lastTimeType) const {
    namespace DataEngine = Zentro::Glimmark::DataEngine;
    const DataEngine::TimerManager& timers = Timers ? *Timers : DataEngine::TimerManager::SharedInstance();
    return timers.GetLastTime(static_cast<DataEngine::LastTimeType>(lastTimeType), 0);
}

// Only the seconds are padded: 2 minutes and 5 seconds fill {0} with 2 and {1} with "05".
std::string CountDownToolTip::Span(const std::string& key, const std::string& defaultText, int64_t minutes,
                                   int64_t seconds) {
    const std::string two = (seconds < 10 ? "0" : "") + std::to_string(seconds);
    return Zentro::Glimmark::Model::Format(Language::Get(key, defaultText), minutes, two);
}

void CountDownToolTip::Refresh() {
    if (!CountDownText) return;
    const std::string text = CountDown();
    // Every frame: the text is set only when it changes, so an idle frame lays nothing out.
    if (CountDownText->text() != text) CountDownText->text(text);
}

void CountDownToolTip::BuildParts(Engine& engine, Node& root, CountDownToolTip& tip) {
    RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 96}, {0, 0});
    Image& back = root.AddComponent<Image>();
    back.sprite(Resources::Instance().Load<Sprite>("Resource/Panel"));
    // Without the panel sprite a dark, nearly opaque colour keeps the text readable.
    if (!back.sprite()) back.color = {0.14f, 0.16f, 0.22f, 0.95f};
    // Neither the panel nor its text is a raycast target, so the tooltip does not catch taps meant
    // for what lies under it.
    back.raycastTarget = false;
    Text& text = ViewTemplates::Label(engine, root, "CountDownText", "", 24);
    // Stretched over the 320 by 96 panel and shrunk by 24 and 12, which leaves 296 by 84 for the
    // text.
    RectTransform::Of(text.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, -12}, {0, 0});
    text.raycastTarget = false;
    tip.CountDownText = text;
}
