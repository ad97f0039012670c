#pragma once

#include <functional>
#include <optional>
#include <source_location>

#include "base/Enum.h"
#include "support/game/GameFixture.h"

namespace Testing {

/// What the tutorial wants of the player.
NAMED_ENUM(TutorialPrompt, Question, TapToContinue, Hand, BlinkingOption, Collect);

/// Plays the tutorial as a newcomer does, knowing nothing of its script: it does what the screen asks for, and no more.
///
///     StartAsNewcomer();
///     TutorialWalker(*this).WalkToEnd();
///     WaitForScene(SceneType::Game);
class TutorialWalker {
public:
    explicit TutorialWalker(GameFixture& game) : _game(game) {}

    /// The answer to the host's question whether to teach the card game.
    bool WantsCardGame = true;
    /// Called when a prompt has been read, just before it is obeyed.
    std::function<void(TutorialPrompt)> OnPrompt;

    // Each of these throws when the tutorial asks for nothing for half a minute, or for the same thing for ever.
    void WalkUntil(const std::function<bool()>& done, std::source_location caller = std::source_location::current());
    /// Until the step begins.
    void WalkTo(Skerrow::Game::TutorialStep step, std::source_location caller = std::source_location::current());
    /// Until the tutorial is over; a newcomer is by then looking for an opponent.
    void WalkToEnd(std::source_location caller = std::source_location::current());

    /// None while the host is still speaking, or nothing is asked for.
    std::optional<TutorialPrompt> Prompt() const;
    void Obey(TutorialPrompt prompt);

private:
    void FollowHand();

    GameFixture& _game;
};

}  // namespace Testing
