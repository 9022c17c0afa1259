#include "client/battle/tutorial/GuidePage7.h"

#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"

void GuidePage7::Setup(const std::shared_ptr<Zentro::Glimmark::Member>& member) {
    Platform::Text* name = EnemyName.Get();
    if (!name) return;
    const Zentro::Glimmark::MonsterInfo* monster = member ? member->Monster().get() : nullptr;
    name->text(monster ? monster->Name() : std::string());
}
