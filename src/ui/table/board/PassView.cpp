/*
 * Plays the particle emitter that fits the number of cards cleared by a pass, after a delay taken
 * from the waste pace, and hides it once its duration is over. A new play kills the running
 * sequence first, so that an old hide can't cut the new effect short. Initialize must come before
 * Play, which reads the pace through a pointer.
 */
#include "ui/table/board/PassView.h"

#include <algorithm>

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/table/cards/WastePace.h"
#include "ui/toolkit/effects/Replay.h"

namespace Skerrow::Game::Views::Boards {

using Engine::Tweens::DelayedCall;

PassView::PassView(std::vector<Engine::Handle<Engine::ParticleEmitter>> passParticles)
    : _passParticles(std::move(passParticles)) {}

void PassView::Initialize(const Cards::WastePace& wastePace) {
    _wastePace = &wastePace;
    HideAll();
}

void PassView::Play(int passCardAmount) {
    _tween.Kill();
    HideAll();
    Engine::ParticleEmitter* system = GetSystem(passCardAmount);
    if (!system) return;

    _tween = Engine::Sequence()
                 .Append(DelayedCall(_wastePace->ParticlePlayDelay(), [system] { Replay(*system); }))
                 .Append(DelayedCall(system->Settings().Duration, [this] { HideAll(); }))
                 .Start(*this);
}

Engine::ParticleEmitter* PassView::GetSystem(int passCardAmount) const {
    // With three emitters, 1 card takes index 0, while 5 cards are capped to 3 and take index 2.
    // Zero cards or an empty list give null.
    const int size = std::min(passCardAmount, static_cast<int>(_passParticles.size()));
    return size > 0 ? _passParticles[size - 1].Get() : nullptr;
}

void PassView::HideAll() {
    for (const auto& system : _passParticles) system->Object().SetActive(false);
}

}  // namespace Skerrow::Game::Views::Boards
