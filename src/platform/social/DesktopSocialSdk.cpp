#include "platform/social/DesktopSocialSdk.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/host/Host.h"

namespace Platform {

namespace {

constexpr std::string_view UserIdKey = "DesktopSocialUserId";
/// Present while the profile is logged in.
constexpr std::string_view PermissionsKey = "DesktopSocialPermissions";
constexpr auto TokenLifetime = Base::TimeSpan::FromHours(1);

Engine::Preferences& Preferences() {
    return Engine::Host::Current().Preferences();
}

}  // namespace

DesktopSocialSdk::DesktopSocialSdk()
    : UserId(Preferences().GetString(UserIdKey, std::to_string(Base::Random::Range(100'000'000, 1'000'000'000)))) {}

void DesktopSocialSdk::Initialize(const SocialConfiguration& configuration, std::function<void(bool)> onHideGame,
                                  std::function<void()> onInitComplete) {
    _onHideGame = std::move(onHideGame);
    Later([this, configuration, onInitComplete] {
        Configuration = configuration;
        RestoreLogin();
        onInitComplete();
    });
}

void DesktopSocialSdk::RestoreLogin() {
    if (!Preferences().HasKey(PermissionsKey)) return;
    const std::string stored = Preferences().GetString(PermissionsKey);
    const std::vector<std::string_view> permissions = Base::Split(stored, ',');
    IssueToken({permissions.begin(), permissions.end()});
}

void DesktopSocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions, Callback callback) {
    _onHideGame(false);
    Later([this, permissions, callback] {
        _onHideGame(true);
        callback(AnswerLogin(permissions));
    });
}

SocialResult DesktopSocialSdk::AnswerLogin(std::vector<std::string> permissions) {
    const LoginAnswer answer = std::exchange(NextLogin, LoginAnswer::Grant);
    if (answer == LoginAnswer::Cancel) return {.Cancelled = true};
    if (answer == LoginAnswer::Fail) return {.Error = "The login failed"};
    if (answer == LoginAnswer::GrantAllButFriends) std::erase(permissions, "user_friends");

    Preferences().SetString(UserIdKey, UserId);
    Preferences().SetString(PermissionsKey, Base::Join(",", permissions));
    IssueToken(std::move(permissions));
    return {};
}

void DesktopSocialSdk::IssueToken(std::vector<std::string> permissions) {
    _token = SocialAccessToken{.TokenString = Base::NewGuid(),
                               .UserId = UserId,
                               .Permissions = std::move(permissions),
                               .ExpirationTime = Base::Clock::Now() + TokenLifetime};
}

void DesktopSocialSdk::LogOut() {
    _token.reset();
    Preferences().DeleteKey(PermissionsKey);
}

void DesktopSocialSdk::RefreshCurrentAccessToken(Callback callback) {
    Later([this, callback] {
        if (!_token) return callback({.Error = "Nobody is logged in"});
        IssueToken(_token->Permissions);
        callback({});
    });
}

void DesktopSocialSdk::GraphGet(const std::string& query, Callback callback) {
    GraphRequests.push_back(query);
    Later([this, query, callback] { callback(AnswerGraphRequest(query)); });
}

SocialResult DesktopSocialSdk::AnswerGraphRequest(const std::string& query) const {
    if (Picture && Base::Contains(query, "/picture?")) return {.Picture = Picture};
    if (!_token || !query.starts_with("/" + UserId + "?")) return {.Error = "There is nothing at that path"};

    constexpr std::string_view Profile = R"({{"id":"{0}","first_name":"Local","last_name":"Player","email":"{1}"}})";
    return {.RawResult = Base::Format(Profile, UserId, Email)};
}

void DesktopSocialSdk::ShareLink(const std::string& url, const std::string&, const std::string&) {
    SharedLinks.push_back(url);
}

}  // namespace Platform
