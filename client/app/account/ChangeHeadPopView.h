#pragma once
// The avatar choice: the avatars the player may use in a list, the current one marked; a tap
// moves the mark, Confirm sends the choice (or just closes when it is the current avatar). Its
// template is "PopView/ChangeHeadPopView".
#include <cstdint>
#include <utility>
#include <vector>

#include "client/app/account/HeadItem.h"
#include "client/ui/list/IVirtualizingDataSource.h"
#include "client/ui/popview/ListPopView.h"
#include "model/account/UserHeaderInfo.h"
#include "platform/media/Resources.h"

class ChangeHeadPopView : public ListPopView, public IVirtualizingDataSource {
    GLIM_COMPONENT(ChangeHeadPopView)

public:
    static constexpr const char* Name = "ChangeHeadPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    ChangeHeadPopView() = default;
    // A copy starts with no avatars and no taps of its own.
    ChangeHeadPopView(const ChangeHeadPopView& o) : ListPopView(o) {}

    void OnLoad(LoadCompleted completed) override;
    int32_t Count() override;
    void SetupVirtualItem(Platform::RectTransform& virtualItem, int32_t index) override;
    void HeadItem_Click(Clickable& sender);
    void Confirm();

    int32_t selectedHead() const { return selectedHead_; }

private:
    Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserHeaderInfo>> headList_;
    int32_t selectedHead_ = 0;
    std::vector<std::pair<Platform::Ref<HeadItem>, Clickable::ClickEvent::Scoped>> taps_;
};
