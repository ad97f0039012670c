#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/Scalar.h"

namespace Engine {
namespace {

float Mirrored(float t, float power) {
    return 1 - std::pow(1 - t, power);
}

/// Pulls back by a tenth before it sets off.
float Back(float t) {
    constexpr float Pull = 1.70158f;
    return t * t * (t + Pull * (t - 1));
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    const float time = t * 2.75f;
    float apex = 0;
    float halfWidth = 1;
    while (time > apex + halfWidth && halfWidth > 0.125f) {
        apex += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + (time - apex) * (time - apex);
}

/// A dying swing about 1, shifted so that it sets out from 0.
float Elastic(float t, float amplitude, float period) {
    amplitude = std::max(amplitude, 1.0f);
    return 1 + amplitude * std::exp2(-10 * t) * std::sin(2 * Pi * t / period - std::asin(1 / amplitude));
}

}  // namespace

float Easing::operator()(float fraction) const {
    const float t = Clamp01(fraction);
    if (t == 0 || t == 1) return t;
    switch (_ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::OutQuad: return Mirrored(t, 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Mirrored(t, 3);
        case Ease::OutQuart: return Mirrored(t, 4);
        case Ease::OutQuint: return Mirrored(t, 5);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(1 - t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return Elastic(t, _amplitude, _period);
    }
    return t;
}

}  // namespace Engine
