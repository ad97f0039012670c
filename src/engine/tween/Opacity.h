#pragma once

namespace Engine {

/// The alpha of anything that has `Alpha()` or `Color()`.
template <class Target>
float OpacityOf(const Target& target) {
    if constexpr (requires { target.Alpha(); }) {
        return target.Alpha();
    } else {
        return target.Color().A;
    }
}

template <class Target>
void SetOpacity(Target& target, float alpha) {
    if constexpr (requires { target.SetAlpha(alpha); }) {
        target.SetAlpha(alpha);
    } else {
        target.SetColor(target.Color().WithAlpha(alpha));
    }
}

}  // namespace Engine
