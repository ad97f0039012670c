/*
 * Passes table events from the server on to the rest of the game as signals. The end of a game is
 * judged from the stored turn data, while a meter update first writes the shared meter data and
 * then announces it.
 */
#include "messaging/handlers/game/TableHandlers.h"

#include "engine/di/SignalBus.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/MyUserData.h"
#include "messaging/handlers/GameResponseUtility.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game {

void GameStartedHandler::HandleValue(const Wire::GameStartedResponse& response) {
    Log("GameID:{0} Time:{1}", response.game_id(), response.time());
    _signalBus.Fire(GameStartedSignal{.GameId = response.game_id()});
    _signalBus.Fire<ShowGoalToPlayersSignal>();
}

void GameEndHandler::HandleValue(const Wire::GameEndResponse&) {
    // The message itself is not read. Cards left in the stock mean that a player ran out first: a
    // stock of 12 gives PlayerCardsDepleted, a stock of 0 gives DeckCardsDepleted.
    const GameOverSignal signal{.Reason = _turnData.StockPileSize != 0 ? GameOverReason::PlayerCardsDepleted
                                                                       : GameOverReason::DeckCardsDepleted,
                                .Result = GameResponseUtility::DeduceGameResult(_turnData, _userData, _opponentData)};
    _signalBus.Fire(signal);
    Log("Reason:{0} Result:{1}", signal.Reason, signal.Result);
}

void SkerrowMeterUpdateHandler::HandleValue(const Wire::SkerrowMeterUpdateResponse& response) {
    // Read before the fill, which can bring another maximum; the reward signal has to carry the
    // one in force when the reward was won.
    const int maxBefore = _skerrowMeterData.MaxCount;
    GameResponseUtility::FillNetworkData(_skerrowMeterData, response.skerrow_meter(), Log);
    if (const Wire::Reward* won = response.won_reward()) {
        _signalBus.Fire(WonSkerrowMeterRewardSignal{.Reward = ToRewardEntry(*won), .MaxAmount = maxBefore});
        Log("SkerrowMeter Reward {0} {1}", NameOf(won->type()), won->amount());
    } else {
        // Sent only without a reward, so a listener gets one of the two signals per message and
        // has to handle both to follow the meter.
        _signalBus.Fire<SkerrowMeterUpdateSignal>();
    }
}

void EmojiHandler::HandleValue(const Wire::SendEmojiResponse& response) {
    Log("Emoji Id:{0} Sender UID:{1} Time:{2}", response.emoji_id(), response.sender_uid(), response.time());
    _signalBus.Fire(EmojiResponseSignal{.SenderUid = response.sender_uid(), .EmojiId = response.emoji_id()});
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game
