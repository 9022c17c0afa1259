/*
 * Builds tweens for plain values, colours, text and nodes, and forwards kills, counts and seeding
 * to the current manager. A factory packs a getter and a setter into a core and hands it to
 * StartTween, which fixes the duration and registers the core. The cores take their start value
 * when they start running and write a blend of start and end on each Apply. The node factories
 * wrap the general ones with lambdas that hold a Ref to the node and check it before use, and they
 * set the node as the target.
 */
#include "platform/tween/Tweens.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/tween/RichText.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"

namespace Platform {
namespace {

// The difference is taken in double, so that at t = 1 the cast back to float lands on b and not a
// rounding step beside it. t is not limited to 0 to 1, which lets an overshooting ease pass the
// end.
float Mix(float a, float b, double t) { return static_cast<float>(a + (static_cast<double>(b) - a) * t); }
// Rounds to the nearest integer, so from 0 to 3 a t of 0.5 gives 1.5 and then 2. Working in double
// also keeps b - a from overflowing the integer type.
int32_t Mix(int32_t a, int32_t b, double t) {
    return static_cast<int32_t>(std::lround(a + (static_cast<double>(b) - a) * t));
}
int64_t Mix(int64_t a, int64_t b, double t) {
    return static_cast<int64_t>(
        std::llround(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t));
}
Vec2 Mix(Vec2 a, Vec2 b, double t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
Vec3 Mix(Vec3 a, Vec3 b, double t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }
Vec4 Mix(Vec4 a, Vec4 b, double t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t), Mix(a.w, b.w, t)}; }
Color Mix(Color a, Color b, double t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// The size of the way from a to b, not negative, which the tweens report as their Distance.
double Gap(float a, float b) { return std::fabs(static_cast<double>(b) - a); }
double Gap(int32_t a, int32_t b) { return std::fabs(static_cast<double>(b) - a); }
double Gap(int64_t a, int64_t b) { return std::fabs(static_cast<double>(b) - static_cast<double>(a)); }
// Takes the vector and colour types; the overloads above win for plain numbers.
template <class V>
double Gap(V a, V b) {
    return (b - a).Length();
}

// Moves from start_ to end_ through Mix. start_ stays open until Startup or MakeFrom fills it, and
// haveStart_ records that it was filled.
template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(Tweens::Getter<T> get, Tweens::Setter<T> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    // A start that is already known is kept, so running this again does not begin from a value the
    // tween itself has written. Prepare comes last because it may need start_.
    void Startup() override {
        if (!haveStart_) start_ = get_();
        haveStart_ = true;
        Prepare();
    }
    void Apply(double f) override { set_(Mix(start_, end_, f)); }
    double Distance() const override { return Gap(start_, end_); }
    // Turns the tween round: the given value becomes the start and the current one the end. With 3
    // now and 10 given, the value jumps to 10 at once and then runs to 3. Setting haveStart_ stops
    // Startup from reading the start again.
    void MakeFrom() override {
        const T now = get_();
        start_ = end_;
        end_ = now;
        haveStart_ = true;
        set_(start_);
    }
    // For subclasses whose end depends on the start; called with start_ already known.
    virtual void Prepare() {}

    Tweens::Getter<T> get_;
    Tweens::Setter<T> set_;
    T start_{};
    T end_;
    bool haveStart_ = false;
};

// Returns an angle equivalent to to, at most half a turn from from, and does not wrap it: 350 to
// 10 gives -340, then +20, so 370. An exact half turn goes the positive way.
float ShortWay(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return from + d;
}

class RotationTween final : public ValueTween<Vec3> {
public:
    RotationTween(Tweens::Getter<Vec3> get, Tweens::Setter<Vec3> set, Vec3 end, RotateMode mode)
        : ValueTween(std::move(get), std::move(set), end), given_(end), mode_(mode) {}

private:
    // Works from given_ rather than end_, so running it again for the same start gives the same
    // end.
    void Prepare() override {
        switch (mode_) {
            case RotateMode::Shortest:
                end_ = {ShortWay(start_.x, given_.x), ShortWay(start_.y, given_.y), ShortWay(start_.z, given_.z)};
                break;
            // The angles as given: from 350 to 10 this turns back through 340 degrees.
            case RotateMode::Full: end_ = given_; break;
            case RotateMode::Add: end_ = start_ + given_; break;
        }
    }
    Vec3 given_;
    RotateMode mode_;
};

class TextTween final : public TweenCore {
public:
    TextTween(Tweens::Setter<const std::string&> set, std::string text, bool rich)
        : set_(std::move(set)), typing_(std::move(text), rich) {}

private:
    void Apply(double f) override {
        const double count = static_cast<double>(typing_.VisibleCount());
        // Rounds to whole characters: with 3 visible ones, f = 0.5 gives 2. The clamp keeps an
        // overshooting ease within the text.
        const double at = std::clamp(std::round(f * count), 0.0, count);
        const auto n = static_cast<size_t>(at);
        // Several frames can fall on the same count; the setter is called only when the text
        // changes.
        if (n == shown_) return;
        shown_ = n;
        set_(typing_.Prefix(n));
    }
    // The distance is in visible characters, so a speed-based text tween is given in characters a
    // second.
    double Distance() const override { return static_cast<double>(typing_.VisibleCount()); }

    Tweens::Setter<const std::string&> set_;
    RichTextTyping typing_;
    // A value no real count has, so that the first Apply also writes the empty prefix.
    size_t shown_ = static_cast<size_t>(-1);
};

Ref<Node> NodeRef(Node& n) { return Ref<Node>(&n); }

}  // namespace

// Shared by the factories: registers the tween with the current engine.
Tween StartTween(std::shared_ptr<TweenCore> core, double duration) {
    // A negative duration is treated as 0.
    core->durationUs = std::max<int64_t>(0, SecondsToUs(duration));
    if (TweenManager* m = TweenManager::Current())
        m->Add(core);
    else
        core->killed = true;  // no engine: nothing would ever run it
    return Tween(std::move(core));
}

namespace Tweens {

// type_identity_t keeps the getter and setter out of deduction, so lambdas can be passed; T comes
// from end or is named by the caller.
template <TweenValue T>
Tween To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T end, double duration) {
    return StartTween(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end), duration);
}

// The template's body is in this source file, so other files can only link against the types
// listed here. A further type needs a line here and fitting Mix and Gap overloads.
template Tween To<float>(Getter<float>, Setter<float>, float, double);
template Tween To<int32_t>(Getter<int32_t>, Setter<int32_t>, int32_t, double);
template Tween To<int64_t>(Getter<int64_t>, Setter<int64_t>, int64_t, double);
template Tween To<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, double);
template Tween To<Vec3>(Getter<Vec3>, Setter<Vec3>, Vec3, double);
template Tween To<Vec4>(Getter<Vec4>, Setter<Vec4>, Vec4, double);
template Tween To<Color>(Getter<Color>, Setter<Color>, Color, double);

Tween Alpha(Getter<Color> get, Setter<Color> set, float endAlpha, double duration) {
    // The tween itself runs on the alpha as a float. The setter reads the whole colour again each
    // time, so changes made to the other channels meanwhile are kept.
    return To<float>([get] { return get().a; },
                     [get, set](float a) {
                         Color c = get();
                         c.a = a;
                         set(c);
                     },
                     endAlpha, duration);
}

Tween Rotate(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, double duration, RotateMode mode) {
    return StartTween(std::make_shared<RotationTween>(std::move(get), std::move(set), end, mode), duration);
}

Tween Text(Setter<const std::string&> set, std::string endText, double duration, bool richText) {
    auto core = std::make_shared<TextTween>(std::move(set), std::move(endText), richText);
    // Linear makes the characters appear at an even pace.
    core->ease = Ease::Linear;
    return StartTween(std::move(core), duration);
}

Tween LocalMove(Node& node, Vec3 end, double duration) {
    Ref<Node> n = NodeRef(node);
    // The lambdas keep a Ref and test it on each call; with the node gone the getter gives zero
    // and the setter does nothing. The target set at the end lets KillTarget find the tween.
    return To<Vec3>([n] { return n ? n->LocalPosition() : Vec3{}; },
                    [n](Vec3 v) {
                        if (n) n->SetLocalPosition(v);
                    },
                    end, duration)
        .SetTarget(node);
}

Tween Move(Node& node, Vec3 worldEnd, double duration) {
    Ref<Node> n = NodeRef(node);
    // The same pattern in world space: Position and SetPosition instead of the local pair.
    return To<Vec3>([n] { return n ? n->Position() : Vec3{}; },
                    [n](Vec3 v) {
                        if (n) n->SetPosition(v);
                    },
                    worldEnd, duration)
        .SetTarget(node);
}

Tween Scale(Node& node, Vec3 end, double duration) {
    Ref<Node> n = NodeRef(node);
    return To<Vec3>(
               [n] {
                   // Without the node the neutral scale of 1 is returned, not 0.
                   return n ? n->LocalScale() : Vec3{1, 1, 1};
               },
               [n](Vec3 v) {
                   if (n) n->SetLocalScale(v);
               },
               end, duration)
        .SetTarget(node);
}

Tween LocalRotate(Node& node, Vec3 end, double duration, RotateMode mode) {
    Ref<Node> n = NodeRef(node);
    // The mode decides how end is read against the angles found at the start, see RotationTween.
    return Rotate([n] { return n ? n->LocalEulerAngles() : Vec3{}; },
                  [n](Vec3 v) {
                      if (n) n->SetLocalEulerAngles(v);
                  },
                  end, duration, mode)
        .SetTarget(node);
}

Tween ShakePosition(Node& node, double duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    Ref<Node> n = NodeRef(node);
    // The shake displaces the local position, so it ends where the node stood when the tween
    // started.
    return Shake([n] { return n ? n->LocalPosition() : Vec3{}; },
                 [n](Vec3 v) {
                     if (n) n->SetLocalPosition(v);
                 },
                 duration, strength, vibrato, randomness, snapping, fadeOut)
        .SetTarget(node);
}

Tween PunchScale(Node& node, Vec3 punch, double duration, int vibrato, float elasticity) {
    Ref<Node> n = NodeRef(node);
    // The punch is added to the current scale: 0.1 on a scale of 1 peaks at 1.1.
    return Punch(
               [n] {
                   return n ? n->LocalScale() : Vec3{1, 1, 1};
               },
               [n](Vec3 v) {
                   if (n) n->SetLocalScale(v);
               },
               punch, duration, vibrato, elasticity)
        .SetTarget(node);
}

Tween PunchPosition(Node& node, Vec3 punch, double duration, int vibrato, float elasticity) {
    Ref<Node> n = NodeRef(node);
    return Punch([n] { return n ? n->LocalPosition() : Vec3{}; },
                 [n](Vec3 v) {
                     if (n) n->SetLocalPosition(v);
                 },
                 punch, duration, vibrato, elasticity)
        .SetTarget(node);
}

Tween LocalPath(Node& node, std::vector<Vec3> waypoints, double duration, PathType type, int resolution,
                double lookAhead) {
    Ref<Node> n = NodeRef(node);
    // Stays empty when lookAhead is not positive, which PathTween takes as a sign to leave the
    // rotation alone.
    Setter<float> look;
    if (lookAhead > 0)
        look = [n](float angle) {
            if (!n) return;
            // Only z is replaced; the x and y angles are read again and written back as they are.
            Vec3 e = n->LocalEulerAngles();
            e.z = angle;
            n->SetLocalEulerAngles(e);
        };
    return Path([n] { return n ? n->LocalPosition() : Vec3{}; },
                [n](Vec3 v) {
                    if (n) n->SetLocalPosition(v);
                },
                std::move(waypoints), duration, type, resolution, std::move(look), lookAhead)
        .SetTarget(node);
}

int Kill(const TweenId& id, bool complete) {
    TweenManager* m = TweenManager::Current();
    // Without a manager there are no tweens to kill, so the count is 0.
    return m ? m->Kill(id, complete) : 0;
}

int KillTarget(const Object& target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

size_t ActiveCount() {
    TweenManager* m = TweenManager::Current();
    return m ? m->ActiveCount() : 0;
}

void SetRandomSeed(uint32_t seed) {
    // Without a manager the seed is dropped, not kept for a later engine.
    if (TweenManager* m = TweenManager::Current()) m->SetSeed(seed);
}

}  // namespace Tweens
}  // namespace Platform
