/*
 * Turns the texts that callers pass to the service into clean values or refuses them.
 * RetrieveCategories checks a path, splits it at '@' and '/', and reads the levels through
 * GetSafeParameter, so blank levels become none. The currency and locale checks stand apart and
 * merely answer yes or no.
 */
#include "analytics/metrics/service/ArgumentRules.h"

#include <algorithm>

#include "base/Text.h"
#include "core/results/Preconditions.h"

namespace Korvane::Metrics::Analytics {
namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;

// The pieces join into one string that CheckCurrency splits at spaces, so each piece but the last
// must end with a space. Otherwise two codes would run together.
constexpr std::string_view IsoCurrencies =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYR BZD CAD "
    "CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP GEL GHS "
    "GIP GMD GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD "
    "KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR "
    "NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD SSP STD SYP "
    "SZL THB TJS TMT TND TOP TRY TTD TWD TZS UAH UGX USD USN USS UYI UYU UZS VEF VND VUV WST XAF XAG XAU XBA XBB "
    "XBC XBD XCD XDR XFU XOF XPD XPF XPT XSU XTS XUA XXX YER ZAR ZMW CNH CNT GGP JEP IMP KID SLS PRB TVD BTC XBT";

// The checks stop at the first rule that fails, so one bad path breaks one precondition.
bool CheckPath(std::string_view path, const std::vector<std::string_view>& parts) {
    return Preconditions::False(path.starts_with('@'), "Category should be set, even if there is an @feature name.") &&
           Preconditions::True(parts.size() <= 2, "Category can contain only at most one '@featureName'.") &&
           Preconditions::False(parts[0].empty(), "Non empty category should be provided.") &&
           Preconditions::False(Base::Contains(parts[0], "\\"), R"(Category should be using '/' and not '\\'.)");
}

}  // namespace

Adapters::Taxonomy::Level GetSafeParameter(const Parameters& parameters, std::size_t position) {
    if (position >= parameters.size() || Base::IsBlank(parameters[position])) return std::nullopt;
    return std::string(Base::Trim(parameters[position]));
}

std::optional<Adapters::Taxonomy> RetrieveCategories(std::string_view categoryAndFeaturePath) {
    const std::vector<std::string_view> parts = Base::Split(categoryAndFeaturePath, '@');
    if (!CheckPath(categoryAndFeaturePath, parts)) return std::nullopt;

    // "shop/item@sale" gives the kingdom "shop", the phylum "item" and the genus "@sale". Levels
    // after the fourth are ignored.
    const std::vector<std::string_view> pieces = Base::Split(parts[0], '/');
    const Parameters levels(pieces.begin(), pieces.end());
    Adapters::Taxonomy taxonomy{GetSafeParameter(levels, 0), GetSafeParameter(levels, 1), GetSafeParameter(levels, 2),
                                GetSafeParameter(levels, 3)};
    // CheckPath refuses an empty category, but " /item" passes it and has a blank first level.
    if (!Preconditions::NotNull(taxonomy.Kingdom, "Non empty top category should be provided.")) return std::nullopt;
    if (parts.size() == 2) taxonomy.Genus = "@" + std::string(parts[1]);
    return taxonomy;
}

bool CheckCurrency(std::string_view currency) {
    // Split once, on the first call. The views stay valid because they point into a constant that
    // lives as long as the program.
    static const std::vector<std::string_view> codes = Base::Split(IsoCurrencies, ' ');
    return std::ranges::find(codes, currency) != codes.end();
}

bool CheckLocale(std::string_view locale) {
    const std::size_t dash = locale.find('-');
    // The language takes two or three characters. A text without a dash fails here too, as npos is
    // neither.
    if (dash != 2 && dash != 3) return false;
    const std::string_view rest = locale.substr(dash + 1);
    // The rest is a region such as "US", or a region, a dash and a variant of 3 to 8 characters:
    // "ES-valencia" has 11. Only lengths and dashes are checked, not letters.
    return rest.size() == 2 || (rest.size() >= 6 && rest.size() <= 11 && rest[2] == '-');
}

}  // namespace Korvane::Metrics::Analytics
