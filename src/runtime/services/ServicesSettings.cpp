#include "runtime/services/ServicesSettings.h"

#include "core/results/Preconditions.h"

namespace Korvane::Kdk::Services::Common {

using namespace Core::ErrorHandling;

ServicesSettings::ServicesSettings(std::string korvaneAppId, std::string serviceUrl, float serviceTimeout,
                                   bool /*compressPayloads*/, std::optional<std::uint32_t> minimumCompressionLength) {
    if (!Preconditions::True(serviceTimeout >= 0, "serviceTimeout >= 0f")) return;
    KorvaneAppId = std::move(korvaneAppId);
    KorvaneServiceUrl = std::move(serviceUrl);
    ServiceTimeoutTimeSpan = Base::TimeSpan::FromSeconds(serviceTimeout);
    MinimumCompressionLength = minimumCompressionLength;
}

ServicesSettings::Builder::Builder() {
    KorvaneServiceUrl = "https://api.korvane.example/";
    ServiceTimeoutTimeSpan = Base::TimeSpan::FromSeconds(10);
}

ServicesSettings ServicesSettings::Builder::Build() const {
    Preconditions::NotNullOrEmpty(KorvaneAppId, "ServicesSettings.KorvaneAppId");
    Preconditions::False(KorvaneServiceUrl.empty(), "KorvaneServiceUrl is null/empty.");
    Preconditions::True(ServiceTimeoutTimeSpan >= Base::TimeSpan::Zero(), "ServiceTimeoutTimeSpan is negative.");
    return *this;
}

}  // namespace Korvane::Kdk::Services::Common
