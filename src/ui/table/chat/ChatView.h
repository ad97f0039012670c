#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/app/AppStates.h"
#include "game/model/signals/GameSignals.h"
#include "ui/table/Forward.h"
#include "ui/toolkit/input/OffClickDetector.h"

namespace Skerrow::Game::Views::UI::Chat {

/// The values are the ids on the wire: four pictures, then six texts.
NAMED_ENUM(EmojiType, Annoyed, Happy, Sad, ThumbsUp, GoodLuck, Thanks, Wow, Sorry, WellPlayed, GoodGame);

/// The quick chat. A choice shows on its sender's side when the server has sent it back, the player's own too.
class ChatView : public Engine::Component {
public:
    static constexpr int PictureAmount = static_cast<int>(EmojiType::GoodLuck);
    static constexpr int EmojiAmount = static_cast<int>(EmojiType::GoodGame) + 1;
    /// The anchored height of the closed panel; it is open at 0.
    static constexpr float ClosedY = -500;
    /// A picture is shown at this multiple of its size.
    static constexpr float EmojiScale = 14;

    /// Where one player's choices show.
    struct Side {
        /// Begins at scale zero.
        Engine::Handle<Engine::Transform> Balloon;
        /// What is sized to hold a text or a picture.
        Engine::Handle<Engine::RectTransform> Area;
        Engine::Handle<Engine::Text> Text;
        /// In their places in the balloon.
        std::array<Engine::Handle<Engine::GameObject>, PictureAmount> Emojis;
    };

    struct Look {
        Engine::Handle<Engine::Button> Toggle;
        Engine::Handle<Engine::RectTransform> ChatArea;
        /// By id.
        std::vector<Engine::Handle<Engine::Button>> Choices;
        /// May be empty.
        Engine::Handle<Helpers::OffClickDetector> OffClickDetector;
        Side Mine;
        Side Opponent;
    };

    explicit ChatView(Look look) : _look(std::move(look)) {}
    void Initialize(MyUserData& myData, TutorialData& tutorialData, Engine::SignalBus& signalBus,
                    LoadingData& loadingData);

    void ToggleChatArea();
    void Hide();
    void SendEmojiRequest(int emojiId);
    void EnableToggle();
    void EmojiResponse(const EmojiResponseSignal& signal);

    static bool IsStaticText(int id) { return id >= PictureAmount && id < EmojiAmount; }
    /// Throws for an id that is not a text.
    static std::string_view GetStaticText(int id);

private:
    void OnLoadingStateChange(LoadingState state);
    void MakePassive();
    void ShowTextBalloon(int emojiId, const Side& side, Engine::OwnedTween& popUp);
    void ShowEmojiBalloon(int emojiId, const Side& side, Engine::OwnedTween& popUp);
    void PopUp(const Side& side, Engine::OwnedTween& popUp, float height, float stayDuration);

    Look _look;
    MyUserData* _myData = nullptr;
    TutorialData* _tutorialData = nullptr;
    Engine::SignalBus* _bus = nullptr;
    Engine::OwnedTween _panelTween;
    /// One balloon sequence a side: a new choice ends the one before.
    Engine::OwnedTween _myPopUp;
    Engine::OwnedTween _opponentPopUp;
};

}  // namespace Skerrow::Game::Views::UI::Chat
