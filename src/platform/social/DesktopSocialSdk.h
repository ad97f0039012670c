#pragma once

#include "platform/StandIn.h"
#include "platform/social/ISocialSdk.h"

namespace Platform {

/// Logs in to a profile that exists only in this data folder. The login lasts across runs; nobody has a picture.
class DesktopSocialSdk final : public ISocialSdk, private StandIn {
public:
    enum class LoginAnswer { Grant, GrantAllButFriends, Cancel, Fail };

    static constexpr const char* Email = "player@skerrow.example";

    DesktopSocialSdk();

    LoginAnswer NextLogin = LoginAnswer::Grant;
    std::string UserId;
    /// What every request for a picture gets; without one they fail.
    Engine::Sprite Picture;

    /// None until it is initialised.
    std::optional<SocialConfiguration> Configuration;
    int Activations = 0;
    std::vector<std::string> GraphRequests;
    std::vector<std::string> SharedLinks;

    void Initialize(const SocialConfiguration& configuration, std::function<void(bool)> onHideGame,
                    std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return Configuration.has_value(); }
    void ActivateApp() override { ++Activations; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, Callback callback) override;
    void LogOut() override;
    const std::optional<SocialAccessToken>& CurrentAccessToken() const override { return _token; }
    void RefreshCurrentAccessToken(Callback callback) override;
    void GraphGet(const std::string& query, Callback callback) override;
    void ShareLink(const std::string& url, const std::string& title, const std::string& description) override;

private:
    SocialResult AnswerLogin(std::vector<std::string> permissions);
    void IssueToken(std::vector<std::string> permissions);
    void RestoreLogin();
    SocialResult AnswerGraphRequest(const std::string& query) const;

    std::function<void(bool)> _onHideGame = [](bool) {};
    std::optional<SocialAccessToken> _token;
};

}  // namespace Platform
