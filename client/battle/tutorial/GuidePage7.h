#pragma once
// The tutorial page about an enemy that is about to attack: it shows that enemy.
#include <memory>

#include "client/battle/tutorial/GuidePage.h"
#include "platform/ui/Text.h"

namespace Zentro::Glimmark {
class Member;
}

class GuidePage7 : public GuidePage {
    GLIM_COMPONENT(GuidePage7)

public:
    GuidePage7() = default;
    GuidePage7(const GuidePage7& o) : GuidePage(o), EnemyName(o.EnemyName) {}

    Platform::Ref<Platform::Text> EnemyName;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(EnemyName); }

    void Setup(const std::shared_ptr<Zentro::Glimmark::Member>& member);
};
