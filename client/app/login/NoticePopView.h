#pragma once
// The game notice shown after a login: one text, shown and closed with the animations, closed by a
// tap beside it. Its template is "PopView/NoticePopView".
#include <string>

#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Text.h"

class NoticePopView : public PopView {
    GLIM_COMPONENT(NoticePopView)

public:
    static constexpr const char* Name = "NoticePopView";
    static void RegisterTemplate(Platform::Resources& resources);

    Platform::Ref<Platform::Text> NoticeText;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(NoticeText);
    }

    void Setup(const std::string& noticeText);
};
