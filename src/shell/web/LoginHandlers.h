#pragma once

#include "shell/web/WebHandler.h"

// The four steps of the web login, in order.

namespace Skerrow::Game::Controllers {
class IGDPRManager;
}

namespace Skerrow::Game::Controllers::Web {

class SumologicUtils;

/// A step of the login. Its failure is reported to the log collector, unless the server meant to refuse.
class LoginFlowHandler : public WebHandler<> {
protected:
    LoginFlowHandler(const WebServices& services, SumologicUtils& failureReports, std::string name, int successCode)
        : WebHandler(services, std::move(name), {successCode}), _failureReports(failureReports) {}

private:
    void ResponseActionFail(const Base::Task<WebResult>& request) override;

    SumologicUtils& _failureReports;
};

/// Creates this device's player, once.
class DeviceTokenWebHandler final : public LoginFlowHandler {
public:
    DeviceTokenWebHandler(const WebServices& services, SumologicUtils& failureReports, const BuildData& buildData,
                          const UserData& userData);

private:
    bool WillBeSkipped() const override;
    WebRequestPtr BuildWebRequest() override;
    void ResponseActionSuccess(const WebResult& result) override;

    const BuildData& _buildData;
    const UserData& _userData;
};

/// Trades the identify token for a player token, when the last one has expired.
class PlayerTokenWebHandler final : public LoginFlowHandler {
public:
    PlayerTokenWebHandler(const WebServices& services, SumologicUtils& failureReports, const BuildData& buildData);

private:
    bool WillBeSkipped() const override;
    WebRequestPtr BuildWebRequest() override;
    void ResponseActionSuccess(const WebResult& result) override;

    const BuildData& _buildData;
};

/// Fetches the service platform's token, the privacy status and the ad limits. The game can be played without any of
/// them, so what the answer lacks is skipped.
class KorvaneConnectionWebHandler final : public LoginFlowHandler {
public:
    KorvaneConnectionWebHandler(const WebServices& services, SumologicUtils& failureReports, IGDPRManager& gdprManager,
                                CCPAData& ccpaData, SkerrowAdData& adData);

private:
    WebRequestPtr BuildWebRequest() override;
    void ResponseActionSuccess(const WebResult& result) override { SetKorvaneLoginData(AnswerOf(result)); }
    void ResponseActionFail(const Base::Task<WebResult>& request) override;

    void SetKorvaneLoginData(const Base::Dictionary& answer);
    void OpenServiceSession(const Base::Dictionary& access);
    void FillPrivacyModels(const Base::Dictionary& privacy, const Base::Dictionary& access);

    IGDPRManager& _gdprManager;
    CCPAData& _ccpaData;
    SkerrowAdData& _adData;
};

/// Fetches the list of game servers.
class GameServerWebHandler final : public LoginFlowHandler {
public:
    GameServerWebHandler(const WebServices& services, SumologicUtils& failureReports);

private:
    WebRequestPtr BuildWebRequest() override;
    void ResponseActionSuccess(const WebResult& result) override;
};

/// The steps together.
struct LoginHandlers {
    DeviceTokenWebHandler& DeviceToken;
    PlayerTokenWebHandler& PlayerToken;
    KorvaneConnectionWebHandler& KorvaneConnection;
    GameServerWebHandler& GameServer;
};

}  // namespace Skerrow::Game::Controllers::Web
