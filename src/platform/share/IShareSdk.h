#pragma once

#include <optional>
#include <string>

#include "engine/maths/Vector.h"

namespace Platform {

/// A composer for one service, or the system's sheet that offers them all.
enum class ShareService { Sheet, Message, Mail, WhatsApp, Facebook, Twitter };

/// What a composer is filled with; each service takes the fields that it has a place for.
struct ShareContent {
    std::string Text;
    std::string Url;
    std::string Subject;
    /// The screen point at which a sheet opens on a tablet.
    std::optional<Engine::Vector2> PopoverAnchor;
};

/// The system's ways of passing a text on to other applications.
class IShareSdk {
public:
    virtual ~IShareSdk() = default;

    virtual bool IsAvailable(ShareService service) const = 0;
    virtual void Show(ShareService service, ShareContent content) = 0;

    // Both go through the system's native bridge, and throw when that fails.
    virtual bool HasLaunchIntent(const std::string& package) const = 0;
    /// Has the native plug-in of that class hand the text to the package's application.
    virtual void SendMessageViaApp(const std::string& pluginClass, const std::string& text,
                                   const std::string& package) = 0;
};

}  // namespace Platform
