#pragma once

#include <cstdint>
#include <optional>

#include "base/Enum.h"
#include "engine/maths/Vector.h"
#include "game/model/cards/Rank.h"
#include "game/model/signals/Item.h"

// What the views of the card table tell each other.

namespace Skerrow::Game::Views::Cards {
class CardView;
}

namespace Skerrow::Game::Models::Signals {

struct PlayAnnouncerJumpAnimationSignal {};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

NAMED_ENUM(SkerrowMeterAnimationEventType, None, Increment, RewardGain);

struct CardViewClickedSignal {
    Cards::CardView& CardView;
};

struct CardViewDragStartSignal {
    Cards::CardView& CardView;
};

struct CardViewSelectionDragSignal {
    Cards::CardView& CardView;
    bool IsSelect = false;
};

struct CardViewSelectionChangedSignal {
    Cards::CardView& CardView;
    bool Selected = false;
};

/// The player tried to select more cards than one put-down may hold.
struct CardMaxSelectionAttemptSignal {};

/// The player put the selected cards down.
struct CardsDragDroppedSignal {
    Rank SelectedRank = Rank::None;
};

struct ClickDiscardWhenDisabledSignal {};

struct RankSelectionSignal {
    Rank SelectedRank = Rank::None;
};

struct HighlightCardSignal {
    Rank HighlightedRank = Rank::None;
};

struct HighlightAllCardSignal {};

struct StopHighlight {};

struct StopHandAnimationSignal {};

/// One dealt card has arrived in a hand.
struct InitialCardDrawSignal {
    CardPtr Card;
    IPlayer& Player;
};

struct SkerrowMeterAnimationEventSignal {
    SkerrowMeterAnimationEventType Event = SkerrowMeterAnimationEventType::None;
};

struct GameCoinGainSignal {
    std::int64_t Amount = 0;
    std::optional<Engine::Vector3> Position;
};

struct ItemGainSignal {
    Signals::Item Item = Signals::Item::None;
};

}  // namespace Skerrow::Game::Views::Signals
