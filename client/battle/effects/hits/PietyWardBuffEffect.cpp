#include "client/battle/effects/hits/PietyWardBuffEffect.h"

#include "battle/actions/BuffAction.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/hits/HitPictures.h"
#include "client/ui/animation/ScaleEaseAnimation.h"

namespace Zentro::Glimmark::Effects {

void PietyWardBuffEffect::DoAttachAnimation() { Start(Routine(Self())); }

Platform::Routine PietyWardBuffEffect::Routine(Keep) {
    EffectFactory::PlaySound("SD_PietyWard2");
    Platform::Ref<ScaleEaseAnimation> ward =
        HitPictures::AsScaleEase(TakeAtUnit("PietyWard2", GetUnit(Action()->Target())));
    if (ScaleEaseAnimation* a = ward.Get()) a->Play();
    co_await Platform::WaitSeconds{HoldSeconds};
    if (ScaleEaseAnimation* a = ward.Get()) a->PlayOut(OutSeconds);
    co_await Platform::WaitSeconds{OutSeconds};
    HitPictures::HandBack(ward);
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
