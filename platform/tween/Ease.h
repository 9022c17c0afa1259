#pragma once
// The easing curves by name. Evaluate maps a time fraction 0..1 to a value fraction (the back
// curves overshoot outside 0..1).
namespace Platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutQuart, InBack, OutBack };

inline constexpr double kBackOvershoot = 1.70158;

double EaseValue(Ease ease, double t);

}  // namespace Platform
