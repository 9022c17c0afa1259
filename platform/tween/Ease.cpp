#include "platform/tween/Ease.h"

namespace Platform {

double EaseValue(Ease ease, double t) {
    constexpr double s = kBackOvershoot;
    // The back curves round off at the ends; a tween must land exactly on its start and end values.
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: {
            const double u = t * 2;
            if (u < 1) return 0.5 * u * u;
            const double v = u - 1;
            return -0.5 * (v * (v - 2) - 1);
        }
        case Ease::OutQuart: {
            const double u = t - 1;
            return -(u * u * u * u - 1);
        }
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

}  // namespace Platform
