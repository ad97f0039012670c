#include "tracking/typed/PaymentProvider.h"

#include "base/Text.h"

namespace Korvane::Metrics::KTrack {

const PaymentProvider PaymentProvider::AMAZON("AMAZON");
const PaymentProvider PaymentProvider::APPLE("APPLE");
const PaymentProvider PaymentProvider::APPLE_ITUNES("APPLE_ITUNES");
const PaymentProvider PaymentProvider::FACEBOOK("FACEBOOK");
const PaymentProvider PaymentProvider::FB_CREDITS("FB_CREDITS");
const PaymentProvider PaymentProvider::GAME_CARD("GAME_CARD");
const PaymentProvider PaymentProvider::GOOGLE_IAB("GOOGLE_IAB");
const PaymentProvider PaymentProvider::GOOGLE_PLAY("GOOGLE_PLAY");
const PaymentProvider PaymentProvider::ITUNES("ITUNES");
const PaymentProvider PaymentProvider::KINDLE("KINDLE");
const PaymentProvider PaymentProvider::MICROSOFT("MICROSOFT");
const PaymentProvider PaymentProvider::PAYMENTECH("PAYMENTECH");
const PaymentProvider PaymentProvider::PAYMENTECH_INTL("PAYMENTECH_INTL");
const PaymentProvider PaymentProvider::PAYPAL_EXO("PAYPAL_EXO");
const PaymentProvider PaymentProvider::STRIPE("STRIPE");

PaymentProvider::PaymentProvider(std::string_view provider) : _provider(Base::ToUpper(provider)) {}

}  // namespace Korvane::Metrics::KTrack
