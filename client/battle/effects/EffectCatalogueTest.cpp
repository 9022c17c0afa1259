// The effects' content against what they take by name: every template the effects play is
// registered and loads as an animation carrying the components its effect touches, and every
// effect sound is in the built-in bundle (a missing one would only warn, and play nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/battle/effectlayer/ParticleAutoDestroy.h"
#include "client/battle/effectlayer/ParticleCollision.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTestScene.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/ui/animation/ScaleEaseAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TrailRenderer.h"

namespace {

using namespace EffectTesting;
using Zentro::Glimmark::Effects::EffectFactory;

// Every template the attack, hit and buff effects take by name.
const std::vector<std::string>& EffectTemplateNames() {
    // Kept by hand, apart from EffectTemplates::Names(), so a template dropped from the
    // registration is still asked for here. Nothing collects the names from the effects: one that
    // starts taking a new template needs its name added to this list.
    static const std::vector<std::string> names = {
        "Rune", "SpellLaunchEffect", "SpellBullet", "AimEffect", "EnemyEffect", "EnemyEffect1", "Hit1Effect",
        "Hit2Effect", "Hit3Effect", "Hit4Effect", "Hit5Effect",
        // Hits and buffs.
        "BloodSacrifice1", "BloodSacrifice2", "BloodSacrifice3", "BloodSacrifice4", "BloodSacrifice5", "ChainFrost3",
        "Death2", "DieoutAxe2", "GodEclipse2", "IcePath", "OpenFire2", "Petrify2", "PoisonousBite", "Pyroblast2",
        "RandomShot1", "Requiem4", "Snipe", "SpikeRaid", "StrongShock2", "TacticalNuke3", "ThunderRun2",
        "Flashburst3", "FlyHammer2", "Resuscitation2", "SilentArea1", "SilentArea2", "WarCry2", "LightEcho3",
        "LivingArmor", "PietyWard2",
        // One-stage spells.
        "ChainFrost1", "ChainFrost2", "FlyHammer1", "GodEclipse1", "ThunderRun1", "Pyroblast1", "Petrify1",
        "PietyWard1", "WarCry1",
        // Shots, waves, sights and volleys.
        "OpenFire1", "RandomShootEffect", "StrongShock1", "Snipe1", "Snipe2", "SirenSong1", "SirenSong2",
        "Starfall1", "Starfall2",
        // Staged spells.
        "TacticalNuke1", "TacticalNuke2", "DieoutAxe1", "Requiem1", "Requiem2", "Requiem3", "Death1", "Flashburst1",
        "Flashburst2", "ScorchedEarth1", "ScorchedEarth2", "ScorchedEarth3", "DeathPact1", "DeathPact2",
        "LightEcho1", "LightEcho2", "Resuscitation1", "Sprint",
        // The enemies' casts of the spells.
        "E001", "E002", "E003", "E004", "E005", "E006", "E008", "E009", "E011", "E012"};
    return names;
}

// Runs every catalogue test in a full effect scene with the battle scene's own templates added,
// since the names under test come from both sets.
class EffectCatalogueTest : public EffectScene {
protected:
    void SetUp() override {
        EffectScene::SetUp();
        // The enemies' cast flashes come with the scene's tool bar templates.
        BattleScenes::Register(t.GetEngine());
    }
};

TEST_F(EffectCatalogueTest, EveryEffectTemplateIsRegisteredAndLoadsAsAnAnimation) {
    const std::vector<std::string>& registered = EffectTemplates::Names();
    // A set drops repeats, so the two sizes differ exactly when a name occurs twice: three names
    // with one repeated leave a set of two. The set also answers the membership checks below.
    const std::set<std::string> once(registered.begin(), registered.end());
    EXPECT_EQ(once.size(), registered.size()) << "a name registered twice: the second builder shadows the first";
    for (const std::string& name : EffectTemplateNames()) {
        SCOPED_TRACE(name);
        // The enemies' cast flashes are the tool bar's templates, not the effects'.
        if (name[0] != 'E' || !std::isdigit(static_cast<unsigned char>(name[1]))) {
            // Only an E followed by a digit is let off, so "E001" skips this check while
            // "EnemyEffect", with a letter in second place, must pass it. The cast to unsigned
            // char is needed because std::isdigit is undefined for negative values.
            EXPECT_TRUE(once.count(name)) << "not among the effect templates";
        }
    }
    // Joining the lists covers both directions: registered templates that the hand-kept list does
    // not name, and the cast flashes that the check above let through. A name in both lists is
    // simply loaded twice.
    std::vector<std::string> all = registered;
    all.insert(all.end(), EffectTemplateNames().begin(), EffectTemplateNames().end());
    for (const std::string& name : all) {
        SCOPED_TRACE(name);
        // An expectation rather than an assertion, so one run reports every template that fails to
        // load.
        EXPECT_NE(ResourceLoader::Load<TweenAnimation>(name), nullptr) << "no template with an animation";
    }
}

// What each effect reaches for in its template beyond the animation.
TEST_F(EffectCatalogueTest, EachTemplateCarriesWhatItsEffectTouches) {
    using Check = std::function<bool(const Platform::Node&)>;
    // Makes a check for at least n images; a template with three still passes images(2). The inner
    // lambda copies n because the check is called long after this call has returned.
    const auto images = [](size_t n) -> Check {
        return [n](const Platform::Node& root) {
            return root.GetComponentsInChildren<Platform::Image>(true).size() >= n;
        };
    };
    // Makes a check for one component of type T. The type cannot be written in angle brackets when
    // calling a generic lambda like this, so callers pass a null pointer of the wanted type and T
    // is deduced from it. The pointer itself is never read.
    const auto has = []<class T>(T*) -> Check {
        return [](const Platform::Node& root) { return root.GetComponentInChildren<T>(true) != nullptr; };
    };
    const Check canvasGroup = has(static_cast<Platform::CanvasGroup*>(nullptr));
    // Both components have to be found; a template with only one of them fails.
    const Check volley = [&](const Platform::Node& root) {
        return root.GetComponentInChildren<ParticleAutoDestroy>(true) && root.GetComponentInChildren<ParticleCollision>(true);
    };
    // Unlike the checks above, this asks the template's own node and does not search its children,
    // so the animation has to sit on the root.
    const Check scaleEase = [](const Platform::Node& root) { return root.GetComponent<ScaleEaseAnimation>() != nullptr; };
    struct Row {
        const char* name;
        const char* what;
        Check check;
    };
    // To cover another template, add a row with what its effect touches. The middle text only
    // serves as the message when the check fails.
    const std::vector<Row> rows = {
        {"AimEffect", "two bracket images", images(2)},
        {"Rune", "an image to tint", images(1)},
        {"SpellBullet", "an image to tint", images(1)},
        {"BloodSacrifice1", "an image to fade", images(1)},
        {"BloodSacrifice2", "an image to fade", images(1)},
        {"BloodSacrifice5", "a canvas group to fade", canvasGroup},
        {"LightEcho2", "a canvas group to fade", canvasGroup},
        {"Sprint", "the armour image after the figure", images(2)},
        {"SirenSong1", "particles that hand themselves back and report collisions", volley},
        {"Starfall1", "particles that hand themselves back and report collisions", volley},
        {"RandomShootEffect", "a trail", has(static_cast<Platform::TrailRenderer*>(nullptr))},
        {"WarCry2", "a scale-ease animation", scaleEase},
        {"PietyWard2", "a scale-ease animation", scaleEase},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TweenAnimation* prefab = ResourceLoader::Load<TweenAnimation>(row.name);
        // This must be an assertion, as the next line dereferences the prefab. A missing template
        // therefore ends the test and the later rows are not tried, whereas a failed check lets
        // the loop go on.
        ASSERT_NE(prefab, nullptr);
        EXPECT_TRUE(row.check(prefab->GetNode())) << row.what;
    }
}

TEST_F(EffectCatalogueTest, EveryEffectSoundIsInTheBuiltInBundle) {
    // EffectFactory::PlaySound returns quietly when a clip does not load, so a wrong name would
    // not show up in the effects' own behaviour. A sound newly used by an effect has to be added
    // here by hand.
    for (const char* name : {"SD_ATTACK_FOCUS", "SD_RUNE", "SD_SPELL_LAUNCH", "SD_BloodSacrifice", "SD_ChainFrost",
                             "SD_Flashburst", "SD_LightEcho", "SD_LivingArmor", "SD_PietyWard2", "SD_Requiem",
                             "SD_SilentArea", "SD_SirenSong1", "SD_Snipe", "SD_Starfall1", "SD_TacticalNuke",
                             "SD_WarCry2"}) {
        EXPECT_NE(ResourceLoader::Load<Platform::AudioClip>(name), nullptr) << name;
    }
}

// The registry the benchmarks walk: every family's classes, each kind apart.
TEST_F(EffectCatalogueTest, TheFactoryListsItsClassesByKind) {
    const EffectFactory& factory = EffectFactory::Instance();
    const auto attacks = factory.Names(EffectFactory::Kind::Attack);
    const auto hits = factory.Names(EffectFactory::Kind::Beaten);
    const auto buffs = factory.Names(EffectFactory::Kind::Buff);
    // The factory lists full names, so the namespace prefix is put before the short name:
    // "EnemyEffect" is looked up as EffectFactory::Namespace followed by "EnemyEffect".
    const auto in = [](const std::vector<std::string>& names, const std::string& shortName) {
        return std::find(names.begin(), names.end(), EffectFactory::Namespace + shortName) != names.end();
    };
    // The absent names matter as much as the present ones. Names() compares the Kind value with
    // the constructor variant's index, so if the two orders drifted apart, hit classes such as
    // "BeatenEffect" would turn up among the attacks and these checks would fail.
    EXPECT_TRUE(in(attacks, "DefaultAttackEffect"));
    EXPECT_TRUE(in(attacks, "EnemyEffect"));
    EXPECT_FALSE(in(attacks, "BeatenEffect"));
    EXPECT_TRUE(in(hits, "EnemyDefaultBeatenEffect"));
    EXPECT_FALSE(in(hits, "BuffEffect"));
    EXPECT_TRUE(in(buffs, "BuffEffect"));
    EXPECT_TRUE(std::is_sorted(attacks.begin(), attacks.end()));
}

}  // namespace
