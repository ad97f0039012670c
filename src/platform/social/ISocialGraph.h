#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace Platform {

/// The social network's web interface, as far as it serves pictures.
class ISocialGraph {
public:
    /// Gets none when the request has failed. It may be called on any thread.
    using PictureCallback = std::function<void(std::optional<Engine::Bitmap>)>;

    virtual ~ISocialGraph() = default;

    /// The address that all paths are appended to, without a closing slash.
    virtual std::string GraphEndpoint() const = 0;

    virtual void GetPicture(const std::string& url, PictureCallback callback) = 0;
};

}  // namespace Platform
