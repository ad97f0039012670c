#pragma once

#include "game/model/signals/AccountSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "shell/web/WebHandler.h"

// The requests to the web API that a signal asks for.

namespace Skerrow::Game::Controllers::Web {

/// Renames the player; the name changes here only once the server has taken it.
class ChangeNicknameWebHandler final : public WebHandler<std::string> {
public:
    ChangeNicknameWebHandler(const WebServices& services, UserData& userData);

private:
    WebRequestPtr BuildWebRequest(const std::string& nickname) override;
    void ResponseActionSuccess(const WebResult& result) override;
    void ResponseActionFail(const Base::Task<WebResult>&) override;

    UserData& _userData;
};

/// Links the player to their account at the social network.
class FacebookTokenWebHandler final : public WebHandler<FacebookTokenSignal> {
public:
    explicit FacebookTokenWebHandler(const WebServices& services);

private:
    WebRequestPtr BuildWebRequest(const FacebookTokenSignal& login) override;
    void ResponseActionSuccess(const WebResult&) override;
};

/// Sends the player's feedback with the log files. It always answers, since the form waits for that.
class FeedbackWebHandler final : public WebHandler<Form<FeedbackParameter>> {
public:
    explicit FeedbackWebHandler(const WebServices& services);

private:
    bool WillBeSkipped() const override;
    WebRequestPtr BuildWebRequest(const Form<FeedbackParameter>& form) override;
    void ResponseActionSuccess(const WebResult&) override { Answer(true); }
    void ResponseActionFail(const Base::Task<WebResult>&) override { Answer(false); }
    void ResponseActionSkip() override;

    void Answer(bool successful);
};

/// Says whose invitation link the player followed.
class FriendDeeplinkWebHandler final : public WebHandler<std::string> {
public:
    explicit FriendDeeplinkWebHandler(const WebServices& services);

private:
    WebRequestPtr BuildWebRequest(const std::string& label) override;
};

/// Lets the server ask the attribution service whether an invitation led to this installation.
class FriendDeeplinkAdjustWebHandler final : public WebHandler<std::string> {
public:
    explicit FriendDeeplinkAdjustWebHandler(const WebServices& services);

private:
    WebRequestPtr BuildWebRequest(const std::string& adId) override;
};

/// Tells the server how the push service knows this device.
class RemotePushPlayerIdWebHandler final : public WebHandler<std::string> {
public:
    explicit RemotePushPlayerIdWebHandler(const WebServices& services);

private:
    WebRequestPtr BuildWebRequest(const std::string& playerId) override;
    void ResponseActionSuccess(const WebResult& result) override;
};

/// All six together.
struct OneShotHandlers {
    FeedbackWebHandler& Feedback;
    ChangeNicknameWebHandler& ChangeNickname;
    RemotePushPlayerIdWebHandler& RemotePushPlayerId;
    FacebookTokenWebHandler& FacebookToken;
    FriendDeeplinkWebHandler& FriendDeeplink;
    FriendDeeplinkAdjustWebHandler& FriendDeeplinkAdjust;
};

}  // namespace Skerrow::Game::Controllers::Web
