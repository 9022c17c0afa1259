#pragma once
// The rules of a game function: a picture downloaded from the function's address, shown at its
// native size, with a connecting view while it comes.
#include "client/ui/popview/PopView.h"
#include "model/game/SystemRecords.h"
#include "platform/ui/Image.h"

class RulePopView : public PopView {
    GLIM_COMPONENT(RulePopView)

public:
    RulePopView() = default;
    RulePopView(const RulePopView& o) : PopView(o), Image(o.Image) {}

    Platform::Ref<Platform::Image> Image;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(Image);
    }

    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::FunctionPath> function);
    void OnShowed() override;
    // Puts the picture stored in `file` into Image; an empty or unreadable file leaves it empty.
    void LoadImage(const std::string& file);

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::FunctionPath> function_;
};
