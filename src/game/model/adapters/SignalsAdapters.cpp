/*
 * Connects the model's events to the signal bus. Each adapter subscribes in its constructor and
 * holds the subscriptions through its Owner base, and after that it has no work of its own. Relay
 * serves the events whose arguments are exactly the signal's fields; where the two differ, a
 * handwritten lambda converts or drops arguments. The signal is fired inside the event's handler,
 * on the thread that raises the event.
 */
#include "game/model/adapters/SignalsAdapters.h"

#include <string>

#include "engine/di/SignalBus.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/SceneData.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/LegalSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/SceneSignals.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Models::Adapters {

namespace {

/// Fires a signal whose fields are the event's arguments, in order.
template <class Signal, class... Args>
Base::Subscription Relay(const Base::Event<Args...>& event, Engine::SignalBus& signalBus) {
    // The signal type is named by the caller and the argument types are deduced from the event, so
    // an event with arguments a and b fires Signal{a, b}. Reordering a signal's fields therefore
    // changes what they receive, and the compiler may not notice when the types are alike. The bus
    // is captured by reference and must outlive the subscription.
    return event.Subscribe([&signalBus](Args... args) { signalBus.Fire(Signal{args...}); });
}

}  // namespace

GameSignalsAdapter::GameSignalsAdapter(Engine::SignalBus& signalBus, ISkerrowGame& game) {
    Keep(Relay<GameInitializedSignal>(game.OnGameInitialized, signalBus));
    Keep(Relay<GameInitialCardsDrawSignal>(game.OnInitialCardsDraw, signalBus));
    Keep(Relay<GameTurnSignal>(game.OnTurn, signalBus));
    // Each argument of GameMoveSignal makes a distinct signal type, so a receiver can choose the
    // general signal or that of one kind of move.
    Keep(Relay<GameMoveSignal<>>(game.OnMove, signalBus));
    Keep(Relay<GameMoveSignal<SkerrowMove>>(game.OnSkerrowMove, signalBus));
    Keep(Relay<GameMoveSignal<PassMove>>(game.OnPassMove, signalBus));
    Keep(Relay<GameMoveSignal<ThrowCardMove>>(game.OnThrowCardMove, signalBus));
    Keep(Relay<GameInvalidMoveSignal>(game.OnInvalidMove, signalBus));
    Keep(Relay<PlayerMoveRequestSignal>(game.OnPlayerMoveRequest, signalBus));
}

MyUserDataSignalsAdapter::MyUserDataSignalsAdapter(Engine::SignalBus& signalBus, MyUserData& userData) {
    Keep(Relay<StartAmountRefreshSignal>(userData.Start.OnAmountChanged, signalBus));
    Keep(Relay<RevengeAmountRefreshSignal>(userData.Revenge.OnAmountChanged, signalBus));
    Keep(Relay<PlayerCurrentIslandChangedSignal>(userData.OnCurrentIslandChanged, signalBus));
    // Not relayed, because the signal carries the count as text: 3 is sent as "3".
    Follow(userData.OnActiveRevengeCountChanged,
           [&signalBus](int count) { signalBus.Fire(ActiveRevengeCountSignal{std::to_string(count)}); });
}

ChallengeManagerSignalsAdapter::ChallengeManagerSignalsAdapter(Engine::SignalBus& signalBus,
                                                               ChallengeManager& manager) {
    Keep(Relay<ChallengeInvitationReceivedSignal>(manager.ChallengeInvitationReceived, signalBus));
    Keep(Relay<ChallengeInvitationAnswerSignal>(manager.ChallengeInvitationAnswerAttempted, signalBus));
    Keep(Relay<ChallengeInvitationAnswerConfirmedSignal>(manager.ChallengeInvitationAnswerConfirmed, signalBus));
    Keep(Relay<SendChallengeRequestSignal>(manager.ChallengeRequested, signalBus));
    // Passes on only the reason; the challenge that failed is left out of the signal.
    Follow(manager.ChallengeFailed, [&signalBus](const ChallengePtr&, ChallengeFailReason reason) {
        signalBus.Fire(ChallengeInvitationErrorSignal{reason});
    });
    Follow(manager.ChallengeCancelAttempted, [&signalBus] { signalBus.Fire(SendChallengeCancelRequestSignal{}); });
}

CCPADataSignalsAdapter::CCPADataSignalsAdapter(Engine::SignalBus& signalBus, CCPAData& ccpaData) {
    Keep(Relay<CCPAStateChangeSignal>(ccpaData.StateChange, signalBus));
}

SceneDataSignalsAdapter::SceneDataSignalsAdapter(Engine::SignalBus& signalBus, SceneData& sceneData) {
    Keep(Relay<SceneChangeInitiateSignal>(sceneData.OnSceneChangeInitiated, signalBus));
    Keep(Relay<SceneChangeCompleteSignal>(sceneData.OnSceneChangeCompleted, signalBus));
}

}  // namespace Skerrow::Game::Models::Adapters
