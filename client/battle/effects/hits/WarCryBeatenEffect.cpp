#include "client/battle/effects/hits/WarCryBeatenEffect.h"

#include "battle/units/AttackDamage.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/hits/HitPictures.h"
#include "client/ui/animation/ScaleEaseAnimation.h"

namespace Zentro::Glimmark::Effects {

void WarCryBeatenEffect::Play() { Start(Routine(Self())); }

Platform::Routine WarCryBeatenEffect::Routine(Keep) {
    EffectFactory::PlaySound("SD_WarCry2");
    Platform::Ref<ScaleEaseAnimation> burst =
        HitPictures::AsScaleEase(TakeAtUnit("WarCry2", GetUnit(Damage()->Target())));
    if (ScaleEaseAnimation* a = burst.Get()) a->Play();
    co_await Platform::WaitSeconds{HoldSeconds};
    if (ScaleEaseAnimation* a = burst.Get()) a->PlayOut(OutSeconds);
    co_await Platform::WaitSeconds{OutSeconds};
    HitPictures::HandBack(burst.Get());
    ShowDamage();
}

}  // namespace Zentro::Glimmark::Effects
