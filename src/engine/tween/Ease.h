#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    InOutSine,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    OutQuint,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// An ease with its settings, which only the elastic one has; a plain `Ease` converts to it.
class Easing {
public:
    constexpr Easing(Ease ease) : _ease(ease) {}

    /// The period is a share of the tween's duration.
    static constexpr Easing OutElastic(float amplitude, float period) {
        Easing easing(Ease::OutElastic);
        easing._amplitude = amplitude;
        easing._period = period;
        return easing;
    }

    /// The progress at a share of the duration: exactly 0 at the start and 1 at the end, perhaps beyond in between.
    float operator()(float fraction) const;

private:
    Ease _ease;
    float _amplitude = 1.7f;
    float _period = 0.3f;
};

}  // namespace Engine
