#pragma once

#include <functional>
#include <string>

#include "shell/sdk/IKorvanePackageProvider.h"

namespace Skerrow::Game::Controllers {

/// Gets the PIN with which the privacy pages recognise the player.
class IGDPRPinProvider {
public:
    virtual ~IGDPRPinProvider() = default;

    /// Always calls back, with an empty PIN when there is none to be had. The caller guards its callback.
    virtual void GetPin(std::function<void(const std::string&)> pin) = 0;
};

/// Takes the PIN from the compliance package's cache.
class GDPRPinProvider : public IGDPRPinProvider {
public:
    explicit GDPRPinProvider(IKorvanePackageProvider& packageProvider) : _packageProvider(packageProvider) {}

    void GetPin(std::function<void(const std::string&)> pin) override;

private:
    IKorvanePackageProvider& _packageProvider;
};

}  // namespace Skerrow::Game::Controllers
