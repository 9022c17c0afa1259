#pragma once
// A hero head of the result views with the experience the battle gave it: its bar counts up when
// the view animates, and each level reached floats a level-up text over the head once.
#include <memory>

#include "client/app/standins/CardHead.h"
// CardHead.h only declares it; its handle is copied here.
#include "client/ui/widgets/StarList.h"
#include "client/ui/bars/ExpProgress.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

class ExpCardHead : public CardHead {
    GLIM_COMPONENT(ExpCardHead)

public:
    ExpCardHead() = default;
    // Settings only: a copy has its own subscription and no running level-up text.
    ExpCardHead(const ExpCardHead& o)
        : CardHead(o), ExpProgress(o.ExpProgress), Exp(o.Exp), LevelUpText(o.LevelUpText) {}

    Platform::Ref<::ExpProgress> ExpProgress;
    Platform::Ref<Platform::Text> Exp;
    // Inactive until a level-up.
    Platform::Ref<Platform::Text> LevelUpText;

    void RemapRefs(const Platform::CloneMap& m) override {
        CardHead::RemapRefs(m);
        m.Remap(ExpProgress);
        m.Remap(Exp);
        m.Remap(LevelUpText);
    }

    // A BattleCard shows the experience it gained, a UserCard no gain; any other card, or none,
    // leaves the head as it was.
    void Setup(std::shared_ptr<Zentro::Glimmark::Model::ICard> card) override;
    // Starts the bar's count; the result views may wait on it.
    Platform::RoutineHandle AnimateExp();

    // The head's template, 112 x 170, built under `parent` (a hidden part of a view's
    // template, which instantiates copies of it).
    static ExpCardHead& BuildTemplate(Platform::Engine& engine, Platform::Node& parent);

protected:
    void OnDestroyed() override;

private:
    void Subscribe();
    void ShowLevelUp();

    Platform::Ref<::ExpProgress> subscribedTo_;
    Platform::SubscriptionId levelUp_ = 0;
};
