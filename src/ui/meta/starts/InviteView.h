#pragma once

#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/InviteSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game {
class IKorvanePackageProvider;
}

namespace Skerrow::Game::Views {

/// The popup from which the player shares an invitation link, which earns starts when a friend follows it.
class InviteView : public Engine::Component {
public:
    using Context = InviteContext;

    static constexpr int PostGamePriority = -1000;

    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<Engine::Text> TitleText;
        std::map<ShareTarget, Engine::Handle<Engine::Button>> ShareButtons;
        /// For a player who came from the leaderboard.
        Engine::Handle<Engine::GameObject> StartText;
        /// These two are for one who has run out of starts.
        Engine::Handle<Engine::GameObject> RewardText;
        Engine::Handle<Engine::GameObject> StartIconDescription;
    };

    explicit InviteView(Look look) : _look(std::move(look)) {}
    void Initialize(GameServerData& gameServerData, IKorvanePackageProvider& packageProvider,
                    Engine::SignalBus& signalBus, MyUserData& userData, SceneData& sceneData);

    void Show(Context context);
    void ShareInviteLink(ShareTarget target);

    void OnShowInvitePanel(const InvitePanelSignal& signal);
    void OnInsufficientFunds(const InsufficientFundsSignal& signal);

private:
    void OnStart() override;
    void OnPopupStateChange(PopupState state);

    Look _look;
    GameServerData* _gameServerData = nullptr;
    IKorvanePackageProvider* _packageProvider = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    MyUserData* _userData = nullptr;
    SceneData* _sceneData = nullptr;

    Context _context = Context::Leaderboard;
    bool _recentlyShared = false;
};

}  // namespace Skerrow::Game::Views
