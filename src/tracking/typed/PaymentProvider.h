#pragma once

#include <string>
#include <string_view>

namespace Korvane::Metrics::KTrack {

/// The name of a store or payment service, in capitals.
class PaymentProvider {
public:
    static const PaymentProvider AMAZON, APPLE, APPLE_ITUNES, FACEBOOK, FB_CREDITS, GAME_CARD, GOOGLE_IAB, GOOGLE_PLAY,
        ITUNES, KINDLE, MICROSOFT, PAYMENTECH, PAYMENTECH_INTL, PAYPAL_EXO, STRIPE;

    explicit PaymentProvider(std::string_view provider);

    const std::string& Provider() const { return _provider; }
    const std::string& ToString() const { return _provider; }

private:
    std::string _provider;
};

}  // namespace Korvane::Metrics::KTrack
