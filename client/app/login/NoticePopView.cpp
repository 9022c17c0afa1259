/*
 * Registers the notice's template and fills in its text. The registered function builds the
 * background, panel, title and an empty text, and leaves that text in NoticeText, through which
 * Setup writes on the view shown.
 */
#include "client/app/login/NoticePopView.h"

#include "client/app/login/LoginTemplates.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

// Does nothing when the text is gone or was never set.
void NoticePopView::Setup(const std::string& noticeText) {
    if (Text* text = NoticeText.Get()) text->text(noticeText);
}

void NoticePopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.6f);
        NoticePopView& view = root.AddComponent<NoticePopView>();
        view.ViewName = Name;
        view.UseShowAnimation = true;
        view.UseCloseAnimation = true;
        view.CloseByTouchBlank = true;
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {540, 680});
        view.Content = RectTransform::Of(panel);
        LoginTemplates::Title(engine, panel, "Account.Notice.Title", "公告", 50);
        Text& text = ViewTemplates::Label(engine, panel, "NoticeText", "", 24);
        text.alignment(TextAnchor::UpperLeft);
        text.lineSpacing(1.2f);
        // Relative to the 540 by 680 panel this gives a text of 480 by 460, centred 70 below the
        // middle. It covers 180 to 640 from the top, leaving room for the title.
        RectTransform::Of(text.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, -220}, {0, -70});
        view.NoticeText = text;
    });
}
