#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/render/Sprite.h"

namespace Platform {

/// What the social network's SDK is started with.
struct SocialConfiguration {
    std::string AppId;
    std::string ClientToken;
    bool Cookie = true;
    bool Logging = true;
    bool Status = true;
    bool Xfbml = false;
    bool FrictionlessRequests = true;
    std::string Locale;
};

/// The proof of a login. Its text must reach no log.
struct SocialAccessToken {
    std::string TokenString;
    std::string UserId;
    std::vector<std::string> Permissions;
    /// On the local clock.
    Base::DateTime ExpirationTime;
};

/// How a call to the social network ended.
struct SocialResult {
    bool Succeeded() const { return Error.empty() && !Cancelled; }

    std::string Error;
    bool Cancelled = false;
    /// The JSON text that a graph request brought.
    std::string RawResult;
    /// What a graph request for a picture brought; empty otherwise.
    Engine::Sprite Picture;
};

/// The social network's SDK. It answers on the main thread, on a later frame, so callers guard their callbacks.
class ISocialSdk {
public:
    using Callback = std::function<void(const SocialResult&)>;

    virtual ~ISocialSdk() = default;

    /// `onHideGame` is told whether the game is shown whenever the SDK's own screens come or go.
    virtual void Initialize(const SocialConfiguration& configuration, std::function<void(bool isGameShown)> onHideGame,
                            std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Callback callback) = 0;
    virtual void LogOut() = 0;
    /// None while nobody is logged in.
    virtual const std::optional<SocialAccessToken>& CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
    virtual void RefreshCurrentAccessToken(Callback callback) = 0;

    /// A GET of a graph path, or of a whole address at the graph's endpoint.
    virtual void GraphGet(const std::string& query, Callback callback) = 0;
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description) = 0;
};

}  // namespace Platform
