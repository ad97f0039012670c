/*
 * Walks through the tutorial in a loop: wait until the goal holds or the screen prompts, let the
 * prompt come to rest, then answer it with a tap or a drag. The prompt is worked out afresh from
 * the visible objects on every turn, and nothing is remembered of earlier ones. The walking
 * methods differ only in the goal they pass to the loop.
 */
#include "support/game/TutorialWalker.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/TutorialData.h"
#include "ui/meta/building/BuildPanel.h"
#include "ui/table/tutorial/TutorialHandView.h"
#include "ui/table/tutorial/TutorialQuenbyView.h"

namespace Testing {

using namespace Skerrow::Game;

namespace {

/// Time for whatever has just appeared to come to rest.
constexpr double ReadingSeconds = 0.55;
/// Several times as many as the whole tutorial has.
constexpr int MostPrompts = 80;

Engine::Vector2 FingertipOf(const Engine::GameObject& hand) {
    // The hand's world position is taken as its fingertip and projected through the camera of its
    // own canvas, because taps and drags need screen points.
    return hand.GetInParents<Engine::Canvas>().Camera()->WorldToScreen(hand.Transform().Position()).Xy();
}

}  // namespace

void TutorialWalker::WalkUntil(const std::function<bool()>& done, std::source_location caller) {
    // Turns that end without an answer count too, so a prompt that flickers for ever also runs
    // into the limit.
    for (int count = 0; count < MostPrompts; ++count) {
        _game.WaitUntil([&] { return done() || Prompt(); }, 30, caller);
        // The goal comes before the prompt: when both are there, the prompt is left unanswered for
        // the test.
        if (done()) return;

        const std::optional<TutorialPrompt> prompt = Prompt();
        _game.StepSeconds(ReadingSeconds);
        // A prompt that changed or went away while it was being read is not obeyed; the next turn
        // looks again. Only its kind is compared, so a new message in place of another passes as
        // the same.
        if (Prompt() != prompt) continue;
        if (OnPrompt) OnPrompt(*prompt);
        Obey(*prompt);
        // Gives the answer time to take effect before the next turn looks for a prompt.
        _game.StepFrames(2);
    }
    throw Base::TimeoutException("The tutorial does not go on: " + Base::Join(" | ", _game.VisibleTexts()));
}

void TutorialWalker::WalkTo(TutorialStep step, std::source_location caller) {
    // Not a test for equality, since a step may come and go between two looks: a walk to the
    // fourth also ends when the fifth is found.
    WalkUntil([&] { return _game.Resolve<TutorialData>().CurrentStep() >= step; }, caller);
}

void TutorialWalker::WalkToEnd(std::source_location caller) {
    // If the tutorial is not running at the time of the call, this returns without obeying
    // anything.
    WalkUntil([this] { return _game.Resolve<TutorialData>().State() == TutorialState::Inactive; }, caller);
}

std::optional<TutorialPrompt> TutorialWalker::Prompt() const {
    if (_game.Resolve<LoadingData>().State() != LoadingState::NotLoading) return std::nullopt;
    // Looked for ahead of the host, so that it counts even when there is no host view or its
    // animations are still running.
    if (_game.Find("Collect/Claim")) return TutorialPrompt::Collect;

    const auto* host = _game.Project().TryResolve<TutorialQuenbyView>();
    if (!host || !host->AreAnimationsComplete()) return std::nullopt;
    // The order decides when several are visible: with both a message and a hand on the screen,
    // the message is answered first.
    if (_game.Find("TutorialOverlay/Question")) return TutorialPrompt::Question;
    if (_game.Find("TutorialOverlay/Message")) return TutorialPrompt::TapToContinue;
    if (_game.Find("TutorialOverlay/PointingHand")) return TutorialPrompt::Hand;

    const auto* option = _game.World().FindComponent<Views::BuildPanelOption>(Engine::Search::ActiveOnly);
    if (option && option->IsBlinking()) return TutorialPrompt::BlinkingOption;
    return std::nullopt;
}

void TutorialWalker::Obey(TutorialPrompt prompt) {
    switch (prompt) {
        case TutorialPrompt::Question: return _game.Tap(WantsCardGame ? "Question/Yes" : "Question/No");
        case TutorialPrompt::TapToContinue: return _game.Tap("TutorialOverlay/Message");
        case TutorialPrompt::Hand: return FollowHand();
        case TutorialPrompt::BlinkingOption:
            return _game.Tap(_game.Resolve<Views::BuildPanel>().GetButtonTransform(0).Object());
        case TutorialPrompt::Collect:
            _game.Tap("Collect/Claim");
            // Waits the button out, as the next turn would otherwise find it still there and claim
            // again.
            return _game.WaitUntil([this] { return !_game.Find("Collect/Claim"); });
    }
}

void TutorialWalker::FollowHand() {
    const Engine::GameObject& hand = _game.Get("TutorialOverlay/PointingHand");
    const auto& view = hand.GetComponent<TutorialHandView>();
    if (!view.IsSliding()) return _game.TapAt(FingertipOf(hand));

    // The finger goes along with one whole stroke, between which the hand fades away.
    const Engine::Image& picture = hand.GetComponent<Engine::Image>();
    // A hand that is visible now may be halfway along its stroke. Waiting for it to vanish and
    // then to come back catches the next stroke near its start.
    _game.WaitUntil([&] { return picture.Alpha() == 0; });
    _game.WaitUntil([&] { return picture.Alpha() > 0.5f; });
    // Pressed where the stroke begins, then moved to wherever the hand is in each frame. The drag
    // ends when the hand stops sliding or has faded to half.
    _game.Press(FingertipOf(hand));
    while (view.IsSliding() && picture.Alpha() > 0.5f) _game.MoveTo(FingertipOf(hand));
    _game.Release();
}

}  // namespace Testing
