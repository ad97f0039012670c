#pragma once

#include <string>

#include "base/Owner.h"
#include "game/model/app/LegalModels.h"

namespace Skerrow::Game::Controllers {

class IGDPRPinProvider;

/// Shows the privacy service's pages in the web view.
class IGDPRManager {
public:
    virtual ~IGDPRManager() = default;

    /// The page on which the player asks for their data, or for its deletion.
    virtual void RequestDataFlow() = 0;
    /// The page that says why a privacy process has barred the account.
    virtual void ProcessStarted() = 0;
    virtual void FillGDPRModel(GDPRModel model) = 0;
};

/// Builds the pages' addresses from the latest login data.
class GDPRManager : public IGDPRManager, private Base::Owner {
public:
    explicit GDPRManager(IGDPRPinProvider& pinProvider) : _pinProvider(pinProvider) {}

    void RequestDataFlow() override;
    void ProcessStarted() override;
    void FillGDPRModel(GDPRModel model) override { _model = std::move(model); }

    /// Empty for an account that is neither suspended nor deleted.
    static std::string GetStartedUrl(const GDPRModel& model);

private:
    IGDPRPinProvider& _pinProvider;
    GDPRModel _model;
};

}  // namespace Skerrow::Game::Controllers
