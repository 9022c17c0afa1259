#pragma once
// Making tweens. Each function starts a tween on the current engine and returns its handle.
// Generic tweens take a getter and a setter; the node functions tween a node's transform and make
// the node the target (so the tween dies silently with it). Durations are in seconds (units per
// second once SetSpeedBased); the default ease is OutQuad, Linear for the shapes and sequences.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Platform {

class Node;

// Shortest: each angle goes the short way round; Full: to the angles as given, past 360 if so;
// Add: by the angles given, from where it is.
enum class RotateMode { Shortest, Full, Add };
enum class PathType { Linear, CatmullRom };

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Color>;

namespace Tweens {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// float, int32, int64, vectors, colours and sizes (Vec2). Integers round to the nearest.
template <TweenValue T>
Tween To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T end, double duration);

// The alpha of a colour; the other channels are left as they are at each step.
Tween Alpha(Getter<Color> get, Setter<Color> set, float endAlpha, double duration);
Tween Rotate(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, double duration, RotateMode mode = RotateMode::Shortest);
// Types `endText` from the empty text; with richText, tags take no time.
Tween Text(Setter<const std::string&> set, std::string endText, double duration, bool richText = true);

// Shakes around the value it starts from and ends there; `strength` per axis (z is left still).
Tween Shake(Getter<Vec3> get, Setter<Vec3> set, double duration, Vec3 strength, int vibrato = 10, float randomness = 90,
            bool snapping = false, bool fadeOut = true);
// Swings out by `punch` and back, `vibrato` swings a second, the back swings times `elasticity`.
Tween Punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
// Through the waypoints from where it is, at constant speed along the path. With `look`, the angle
// (degrees about z) towards the point `lookAhead` of the path further on is set too.
Tween Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, double duration,
           PathType type = PathType::CatmullRom, int resolution = 10, Setter<float> look = {}, double lookAhead = 0.01);

Tween LocalMove(Node& node, Vec3 end, double duration);
Tween Move(Node& node, Vec3 worldEnd, double duration);
Tween Scale(Node& node, Vec3 end, double duration);
Tween LocalRotate(Node& node, Vec3 end, double duration, RotateMode mode = RotateMode::Shortest);
Tween ShakePosition(Node& node, double duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween PunchScale(Node& node, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
Tween LocalPath(Node& node, std::vector<Vec3> waypoints, double duration, PathType type = PathType::CatmullRom,
                int resolution = 10, double lookAhead = 0);

Sequence NewSequence();

int Kill(const TweenId& id, bool complete = false);
inline int Kill(const char* id, bool complete = false) { return Kill(TweenId{std::string(id)}, complete); }
int KillTarget(const Object& target, bool complete = false);
int KillAll(bool complete = false);
size_t ActiveCount();
void SetRandomSeed(uint32_t seed);

}  // namespace Tweens
}  // namespace Platform
