#pragma once
// Chooses and makes the effect of an attack, a hit or a buff action by the spell's or buff's name,
// through a registry from the classes' dotted full names ("Zentro.Glimmark.Effects.FireBallEffect")
// to constructors with the kind's arguments; names not registered fall back to the generic
// classes. Also hands out the pooled effect templates and plays effect sounds.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "battle/AnimationController.h"
#include "battle/AttackAnimationController.h"
#include "model/core/Reflection.h"

class TweenAnimation;

namespace Zentro::Glimmark {
class AttackDamage;
class BuffAction;
}  // namespace Zentro::Glimmark

namespace Zentro::Glimmark::Effects {

class AttackEffect;
class BeatenEffect;
class BuffEffect;

class EffectFactory {
public:
    static constexpr const char* Namespace = "Zentro.Glimmark.Effects.";

    using AttackConstructor = std::function<Model::Ptr<AttackEffect>(Model::Ptr<AttackAnimationController>)>;
    using BeatenConstructor =
        std::function<Model::Ptr<BeatenEffect>(Model::Ptr<AttackDamage>, Model::Ptr<AnimationController>)>;
    using BuffConstructor =
        std::function<Model::Ptr<BuffEffect>(Model::Ptr<BuffAction>, Model::Ptr<AnimationController>)>;

    // Made on first use and kept for the process, with this family's classes registered.
    static EffectFactory& Instance();

    // A full name registered again keeps its first constructor.
    void RegisterAttackEffect(const std::string& fullName, AttackConstructor make);
    void RegisterBeatenEffect(const std::string& fullName, BeatenConstructor make);
    void RegisterBuffEffect(const std::string& fullName, BuffConstructor make);
    // The class T under its short name ("ChainFrostEffect"), made with the kind's arguments.
    template <class T>
    void AddAttack(const char* shortName) {
        RegisterAttackEffect(Namespace + std::string(shortName),
                             [](Model::Ptr<AttackAnimationController> c) -> Model::Ptr<AttackEffect> {
                                 return std::make_shared<T>(std::move(c));
                             });
    }
    template <class T>
    void AddBeaten(const char* shortName) {
        RegisterBeatenEffect(Namespace + std::string(shortName),
                             [](Model::Ptr<AttackDamage> d, Model::Ptr<AnimationController> c) -> Model::Ptr<BeatenEffect> {
                                 return std::make_shared<T>(std::move(d), std::move(c));
                             });
    }
    template <class T>
    void AddBuff(const char* shortName) {
        RegisterBuffEffect(Namespace + std::string(shortName),
                           [](Model::Ptr<BuffAction> a, Model::Ptr<AnimationController> c) -> Model::Ptr<BuffEffect> {
                               return std::make_shared<T>(std::move(a), std::move(c));
                           });
    }

    enum class Kind { Attack, Beaten, Buff };
    // The full names registered for the kind, sorted.
    std::vector<std::string> Names(Kind kind) const;

    Model::Ptr<AttackEffect> CreateAttackEffect(const Model::Ptr<AttackAnimationController>& controller) const;
    Model::Ptr<BeatenEffect> CreateBeatenEffect(const Model::Ptr<AttackDamage>& damage,
                                                const Model::Ptr<AnimationController>& controller) const;
    Model::Ptr<BuffEffect> CreateBuffEffect(const Model::Ptr<BuffAction>& action,
                                            const Model::Ptr<AnimationController>& controller) const;

    // A pooled instance of the effect template of that name (registered with the pool on first
    // use), or null when neither the pool nor the resources know it.
    static TweenAnimation* CreateAnimation(const std::string& key);
    // How many instances CreateAnimation has handed out in this process: the benchmarks tell the
    // frames that take templates by it.
    static uint64_t AnimationsTaken();
    // The clip of exactly that name at volume 1; a missing clip plays nothing.
    static void PlaySound(const std::string& name);

private:
    EffectFactory();

    using Constructor = std::variant<AttackConstructor, BeatenConstructor, BuffConstructor>;
    template <class C>
    const C* Find(const std::string& fullName) const;

    std::unordered_map<std::string, Constructor> registry_;
};

}  // namespace Zentro::Glimmark::Effects
