#pragma once

#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// Writes the members by which a request names the player and the kind of client.
class StandardPropsStrategyBase {
public:
    virtual ~StandardPropsStrategyBase() = default;

    /// False, with nothing written, while there is no session.
    virtual bool Write(JsonFragment& request, bool writeOverrideSnid, bool writeKid) const = 0;
};

/// The usual form, which also names the account that the player logged in with.
class Draft5StandardPropsStrategy final : public StandardPropsStrategyBase {
public:
    explicit Draft5StandardPropsStrategy(const ServiceClientBase& serviceClient) : _serviceClient(serviceClient) {}

    bool Write(JsonFragment& request, bool writeOverrideSnid, bool writeKid) const override;

private:
    const ServiceClientBase& _serviceClient;
};

/// The older form, in which the session's own network is the override.
class Draft4StandardPropsStrategy final : public StandardPropsStrategyBase {
public:
    explicit Draft4StandardPropsStrategy(const ServiceClientBase& serviceClient) : _serviceClient(serviceClient) {}

    bool Write(JsonFragment& request, bool writeOverrideSnid, bool writeKid) const override;

private:
    const ServiceClientBase& _serviceClient;
};

}  // namespace Korvane::Kdk::Services::Track
