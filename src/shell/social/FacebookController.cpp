/*
 * Runs the Facebook login and answers questions about its session by signals. Login() leads to
 * OnLoginAnswered(), which either refuses through the request's error callback or goes on to
 * OnLoggedIn(), where the id is stored, the listeners are told and the e-mail is asked for. The
 * session itself stays in the SDK, and the other methods read it from there.
 */
#include "shell/social/FacebookController.h"

#include <algorithm>

#include "base/Clock.h"
#include "engine/di/SignalBus.h"
#include "game/model/user/FacebookUser.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/client/SkerrowTransportClient.h"

namespace Skerrow::Game::Controllers {

namespace {

constexpr const char* FriendsPermission = "user_friends";

void Refuse(const FacebookLoginStartSignal& request, std::string message) {
    if (request.ErrorCallbackParam) request.ErrorCallbackParam({.Message = std::move(message)});
}

}  // namespace

void FacebookController::Login(const FacebookLoginStartSignal& signal) {
    // The time spent on the network's own screens must not count as the server's silence.
    _transportClient.PauseStability(this);
    _sdk.LogInWithReadPermissions({"public_profile", "email", FriendsPermission},
                                  Guard([this, signal](const auto& result) { OnLoginAnswered(signal, result); }));
}

void FacebookController::OnLoginAnswered(const FacebookLoginStartSignal& request,
                                         const Platform::SocialResult& result) {
    // Comes before any return, so a refused login also ends the pause begun in Login(). The same
    // key, this, pairs the two calls.
    _transportClient.UnpauseStability(this);
    if (!result.Succeeded() || !_sdk.IsLoggedIn()) return Refuse(request, result.Error);

    const Platform::SocialAccessToken& token = *_sdk.CurrentAccessToken();
    if (std::ranges::count(token.Permissions, FriendsPermission) > 0) return OnLoggedIn(request, token);

    // A login without the friends permission is undone, so that the SDK does not keep a session
    // the game has refused.
    _sdk.LogOut();
    Refuse(request, "Did not granted friends permission''");
}

// The token is taken by value, because the callback and the signal handlers below may make the SDK
// replace or drop its own.
void FacebookController::OnLoggedIn(const FacebookLoginStartSignal& request, Platform::SocialAccessToken token) {
    _myUserData.SetFacebookId(token.UserId);
    if (request.LoginSuccessParam) request.LoginSuccessParam();
    _signalBus.Fire(OnFacebookLoginSignal{.UserId = token.UserId});
    _signalBus.Fire(FacebookTokenSignal{.Token = token.TokenString, .Id = token.UserId});
    if (token.UserId != "0") GetFacebookUserInfo(token.UserId);
}

void FacebookController::GetFacebookUserInfo(const std::string& uid) {
    // A failed request or an unreadable answer leaves the stored e-mail as it was.
    const auto storeEmail = [this](const Platform::SocialResult& result) {
        if (!result.Succeeded()) return;
        if (const auto user = FacebookUser::FromJson(result.RawResult)) _myUserData.SetEmail(user->email);
    };
    _sdk.GraphGet("/" + uid + "?fields=id,first_name,last_name,email", Guard(storeEmail));
}

void FacebookController::CheckFacebookStatus() {
    _signalBus.Fire(FacebookStatusSignal{.IsLoggedIn = _sdk.IsLoggedIn()});
}

void FacebookController::Logout() {
    if (!_sdk.IsLoggedIn()) return;
    _myUserData.SetEmail("");
    // Fired before LogOut(), so listeners still find the session; the status signal follows it, to
    // report the new state.
    _signalBus.Fire<FacebookStatusLogoutSignal>();
    _sdk.LogOut();
    CheckFacebookStatus();
}

void FacebookController::GetAccessToken() {
    const auto& token = _sdk.CurrentAccessToken();
    // An expired token is refreshed first and announced only if that succeeds. A missing one goes
    // to FireAccessToken(), which then fires nothing.
    if (token && token->ExpirationTime < Base::Clock::Now()) {
        _sdk.RefreshCurrentAccessToken(Guard([this](const Platform::SocialResult& result) {
            if (result.Succeeded()) FireAccessToken();
        }));
    } else {
        FireAccessToken();
    }
}

void FacebookController::FireAccessToken() {
    if (const auto& token = _sdk.CurrentAccessToken()) _signalBus.Fire(FacebookAccessTokenSignal{token->TokenString});
}

void FacebookController::GetUserId() {
    if (const auto& token = _sdk.CurrentAccessToken()) _signalBus.Fire(FacebookUserIdSignal{token->UserId});
}

}  // namespace Skerrow::Game::Controllers
