// Shake, punch and path: tweens that move through a list of points worked out when they start.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace Platform {
namespace {

// Radians in one degree: multiply an angle in degrees by it, divide an angle in radians by it.
constexpr double kDeg = std::numbers::pi / 180.0;

// Uniform in [lo, hi) from the manager's seeded source, the same on every platform.
double Uniform(double lo, double hi) {
    TweenManager* m = TweenManager::Current();
    // Dividing the 32-bit draw by 2^32 keeps u below 1. Without a manager u is 0.5, the middle of
    // the range.
    const double u = m ? static_cast<double>(m->NextRandom()) / 4294967296.0 : 0.5;
    return lo + (hi - lo) * u;
}

// The products are taken in double but b - a in float, so t = 1 can miss b by a rounding step.
// Callers that need an exact end arrange it themselves.
Vec3 Lerp(Vec3 a, Vec3 b, double t) {
    return {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t),
            static_cast<float>(a.z + (b.z - a.z) * t)};
}

// Moves from the origin through origin + offsets[i], one equal share of the time for each.
class OffsetTween : public TweenCore {
public:
    // Linear easing keeps the shares of time equal; the shapes put their fading into the offsets
    // instead.
    OffsetTween(Tweens::Getter<Vec3> get, Tweens::Setter<Vec3> set) : get_(std::move(get)), set_(std::move(set)) {
        ease = Ease::Linear;
    }

protected:
    // Offsets are made here rather than in the constructor because MakeOffsets is virtual and
    // reads durationUs, which StartTween sets only after construction.
    void Startup() override {
        origin_ = get_();
        offsets_ = MakeOffsets();
    }
    void Apply(double f) override {
        // With no offsets, size() - 1 below would wrap around.
        if (offsets_.empty()) return;
        const double n = static_cast<double>(offsets_.size());
        // The position counted in offsets. With 6 offsets and f = 0.25 it is 1.5: halfway from
        // offsets_[0] to offsets_[1]. The clamp stops an overshooting ease at either end.
        const double at = std::clamp(f, 0.0, 1.0) * n;
        // At f = 1 the position equals the count, one past the last index; the minimum keeps the
        // last offset and leaves a fraction of 1.
        const size_t i = std::min(static_cast<size_t>(at), offsets_.size() - 1);
        const Vec3 from = i == 0 ? Vec3{} : offsets_[i - 1];
        Vec3 v = origin_ + Lerp(from, offsets_[i], at - static_cast<double>(i));
        // Snapping rounds the final position, not the offset, so a fractional origin is rounded
        // too.
        if (snap_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        set_(v);
    }
    virtual std::vector<Vec3> MakeOffsets() = 0;

    Tweens::Getter<Vec3> get_;
    Tweens::Setter<Vec3> set_;
    Vec3 origin_{};
    std::vector<Vec3> offsets_;
    bool snap_ = false;
};

// Vibrato is points per second: 10 over 1.5 s gives 15. The floor of 2 leaves one displaced point
// before the closing zero and keeps n - 1, a divisor in both shapes, above 0.
int PointCount(int vibrato, double seconds) { return std::max(2, static_cast<int>(vibrato * seconds)); }

class ShakeTween final : public OffsetTween {
public:
    ShakeTween(Tweens::Getter<Vec3> get, Tweens::Setter<Vec3> set, Vec3 strength, int vibrato, float randomness,
               bool snapping, bool fadeOut)
        : OffsetTween(std::move(get), std::move(set)),
          strength_(strength),
          vibrato_(vibrato),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          fadeOut_(fadeOut) {
        snap_ = snapping;
    }

private:
    // Each point lies roughly opposite the one before it, turned by up to randomness_ degrees
    // either way; 0 shakes along one line. The draws come in a fixed order, one per displaced
    // point, so equal seeds and settings give equal shakes.
    std::vector<Vec3> MakeOffsets() override {
        const int n = PointCount(vibrato_, static_cast<double>(durationUs) * 1e-6);
        std::vector<Vec3> out;
        double angle = Uniform(0, 360);
        for (int i = 0; i < n - 1; ++i) {
            // With n = 6 the factors are 1, 0.8, 0.6, 0.4 and 0.2, and the zero offset after the
            // loop finishes the fade.
            const double decay = fadeOut_ ? static_cast<double>(n - 1 - i) / (n - 1) : 1.0;
            if (i > 0) angle += 180 + Uniform(-randomness_, randomness_);
            out.push_back({static_cast<float>(std::cos(angle * kDeg) * strength_.x * decay),
                           static_cast<float>(std::sin(angle * kDeg) * strength_.y * decay), 0});
        }
        // The closing zero offset brings the tween back to its origin, also when fadeOut_ is off.
        out.push_back({});
        return out;
    }
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
};

class PunchTween final : public OffsetTween {
public:
    PunchTween(Tweens::Getter<Vec3> get, Tweens::Setter<Vec3> set, Vec3 punch, int vibrato, float elasticity)
        : OffsetTween(std::move(get), std::move(set)),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

private:
    // Even points go out along the punch, odd ones swing back past the origin by the elasticity. A
    // punch of 10 with elasticity 0.5 and n = 5 gives 10, -3.75, 5, -1.25, 0. Elasticity 0 returns
    // to the origin without crossing it.
    std::vector<Vec3> MakeOffsets() override {
        const int n = PointCount(vibrato_, static_cast<double>(durationUs) * 1e-6);
        std::vector<Vec3> out;
        for (int i = 0; i < n - 1; ++i) {
            const float decay = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
            out.push_back(i % 2 == 0 ? punch_ * decay : punch_ * (-elasticity_ * decay));
        }
        out.push_back({});
        return out;
    }
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
};

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape its direction at those
// ends.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

// Flattens the path into samples with their running lengths, so that progress means distance
// travelled and unevenly spaced waypoints do not change the speed.
class PathTween final : public TweenCore {
public:
    // A resolution below 1 would add no samples for a curved segment, so it is raised to 1, which
    // joins the waypoints by straight lines.
    PathTween(Tweens::Getter<Vec3> get, Tweens::Setter<Vec3> set, std::vector<Vec3> waypoints, PathType type,
              int resolution, Tweens::Setter<float> look, double lookAhead)
        : get_(std::move(get)),
          set_(std::move(set)),
          look_(std::move(look)),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(std::max(1, resolution)),
          lookAhead_(lookAhead) {
        ease = Ease::Linear;
    }

private:
    void Startup() override {
        // The path begins wherever the target is at startup, ahead of the given waypoints.
        std::vector<Vec3> pts{get_()};
        pts.insert(pts.end(), waypoints_.begin(), waypoints_.end());
        samples_.assign(1, pts.front());
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            if (type_ == PathType::Linear) {
                samples_.push_back(pts[i + 1]);
                continue;
            }
            // The first and last segments lack an outer neighbour, so their own end point stands
            // in for it.
            const Vec3 p0 = i == 0 ? pts[0] : pts[i - 1];
            const Vec3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
            for (int k = 1; k <= resolution_; ++k)
                // The curve's end is the waypoint itself, not its rounded evaluation.
                samples_.push_back(k == resolution_ ? pts[i + 1]
                                                    : CatmullRom(p0, pts[i], pts[i + 1], p3,
                                                                 static_cast<float>(k) / resolution_));
        }
        // lengths_[i] is the distance from the first sample to samples_[i]. Both vectors keep the
        // same size, and the lengths do not decrease, which the binary search in At relies on.
        lengths_.assign(1, 0.0);
        for (size_t i = 1; i < samples_.size(); ++i)
            lengths_.push_back(lengths_.back() + (samples_[i] - samples_[i - 1]).Length());
    }
    // Needs Startup to have run. With lengths 0, 100, 200 and f = 0.25, d is 50, i is 1, and the
    // result is halfway between the first two samples.
    Vec3 At(double f) const {
        const double total = lengths_.back();
        // Without waypoints, or with all of them on the start, there is no length to divide.
        if (samples_.size() < 2 || total <= 0) return samples_.front();
        const double d = std::clamp(f, 0.0, 1.0) * total;
        // The first length greater than d. Since lengths_[0] is 0 and d is not negative, i is at
        // least 1 and i - 1 is a valid index.
        const size_t i = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
        // At the full distance no length is greater; returning the stored sample ends exactly on
        // the waypoint, without Lerp's rounding.
        if (i >= samples_.size()) return samples_.back();
        const double span = lengths_[i] - lengths_[i - 1];
        return Lerp(samples_[i - 1], samples_[i], span > 0 ? (d - lengths_[i - 1]) / span : 0);
    }
    void Apply(double f) override {
        const Vec3 here = At(f);
        set_(here);
        if (!look_) return;
        // Ahead of the end At would clamp and the direction would shrink to nothing, so the last
        // stretch looks from a point behind to here.
        const bool nearEnd = f + lookAhead_ > 1;
        const Vec3 a = nearEnd ? At(f - lookAhead_) : here;
        const Vec3 b = nearEnd ? here : At(f + lookAhead_);
        // Equal points have no direction; the previous angle is kept.
        if (a == b) return;
        // Degrees from the x axis: a step along +y gives 90.
        look_(static_cast<float>(std::atan2(b.y - a.y, b.x - a.x) / kDeg));
    }
    double Distance() const override { return lengths_.empty() ? 0 : lengths_.back(); }

    Tweens::Getter<Vec3> get_;
    Tweens::Setter<Vec3> set_;
    Tweens::Setter<float> look_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    double lookAhead_;
    std::vector<Vec3> samples_;
    std::vector<double> lengths_;
};

}  // namespace

namespace Tweens {

Tween Shake(Getter<Vec3> get, Setter<Vec3> set, double duration, Vec3 strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    return StartTween(
        std::make_shared<ShakeTween>(std::move(get), std::move(set), strength, vibrato, randomness, snapping, fadeOut),
        duration);
}

Tween Punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, double duration, int vibrato, float elasticity) {
    return StartTween(std::make_shared<PunchTween>(std::move(get), std::move(set), punch, vibrato, elasticity),
                      duration);
}

Tween Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, double duration, PathType type,
           int resolution, Setter<float> look, double lookAhead) {
    return StartTween(std::make_shared<PathTween>(std::move(get), std::move(set), std::move(waypoints), type,
                                                  resolution, std::move(look), lookAhead),
                      duration);
}

}  // namespace Tweens
}  // namespace Platform
