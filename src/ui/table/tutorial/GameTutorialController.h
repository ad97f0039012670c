#pragma once

#include "game/model/signals/GameSignals.h"
#include "ui/table/tutorial/TutorialPrompts.h"
#include "ui/table/tutorial/TutorialReferee.h"

namespace Skerrow::Game::Controllers::Tutorial {

/// The first half of the tutorial: a card game against the host, scripted from the deal to the player's win.
class GameTutorialController {
public:
    GameTutorialController(TutorialOverlay& overlay, TutorialTable& table, TutorialData& tutorialData,
                           ISkerrowGame& game, SkerrowBoard& board, MyPlayer& player, Opponent& opponent,
                           SkerrowMeterData& meterData, SceneData& sceneData, LoadingData& loadingData,
                           Engine::SignalBus& signalBus, Views::Cards::WastePace& wastePace);

    void Initialize();
    void Dispose();

    void OnMoveRequest(const PlayerMoveRequestSignal& signal);
    void OnSelectionChange(const CardViewSelectionChangedSignal& signal) { _prompts.OnSelectionChange(signal); }

private:
    Engine::Routine Tutorial();
    Engine::Routine Final();

    // The lessons, in order.
    Engine::Routine ShowDeck();
    Engine::Routine TeachPutDown();
    Engine::Routine TeachCall();
    Engine::Routine TeachBluff();
    Engine::Routine ShowMeterReward();
    Engine::Routine TeachPass();
    Engine::Routine PlayPass();
    Engine::Routine Finish();

    /// In the order in which they were dealt, which is not that of the fan.
    CardViewList GetFirstXPlayerCardViews(int x) const;
    CardViewList DeckViews() const;
    CardViewList PileViews() const;

    TutorialOverlay& _overlay;
    TutorialTable& _table;
    TutorialData& _tutorialData;
    ISkerrowGame& _game;
    SkerrowBoard& _board;
    MyPlayer& _player;
    SkerrowMeterData& _meterData;
    SceneData& _sceneData;
    LoadingData& _loadingData;
    Engine::SignalBus& _signalBus;
    Views::Cards::WastePace& _wastePace;
    TutorialPrompts _prompts;
    TutorialReferee _referee;
    CardList _cards;
    Engine::RoutineHandle _script;
};

}  // namespace Skerrow::Game::Controllers::Tutorial
