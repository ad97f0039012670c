/*
 * Floats a label upwards while it fades, then deactivates its object. Show resets position, text
 * and alpha, so one object can be used again and again.
 */
#include "ui/toolkit/text/FadingText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Skerrow::Helpers::Texts {

namespace Tweens = Engine::Tweens;

FadingText::FadingText(Engine::Handle<Engine::Text> text, float riseDistance, bool useGlobalUp)
    : _text(text), _riseDistance(riseDistance), _useGlobalUp(useGlobalUp) {}

void FadingText::Show(Engine::Vector3 position, float duration, std::string_view text) {
    Transform().SetPosition(position);
    Object().SetActive(true);
    _text->SetText(text).SetAlpha(1);

    const Engine::Vector3 up = _useGlobalUp ? Engine::Vector3::Up : Transform().Up();
    // Relative makes the rise an offset from the position just set; Join runs the fade alongside
    // it.
    _tween = Engine::Sequence()
                 .Append(Tweens::MoveLocal(Transform(), up * _riseDistance, duration).Relative())
                 .Join(Tweens::Fade(*_text, 0, duration))
                 .OnComplete([this] { Object().SetActive(false); })
                 .Start(*this);
}

void FadingText::OnStart() {
    // A Show that came before the first start keeps its text visible.
    Object().SetActive(_tween.IsActive());
}

}  // namespace Skerrow::Helpers::Texts
