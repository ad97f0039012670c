/*
 * Reads the deployment settings from JSON and refuses them at the first entry that is missing or
 * malformed. LoadSettings reads the file and hands the text to ParseSettings, where a Reader looks
 * up dotted paths and checks what it finds. The URL checks also serve the command line, so both
 * sources obey the same rules. Refusals are thrown as Base::ArgumentException, to which
 * LoadSettings adds the file's path.
 */
#include "app/SettingsFile.h"

#include <algorithm>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "core/collections/CollectionsUtil.h"
#include "engine/assets/AssetStore.h"
#include "game/foundation/utilities/JsonUtils.h"

namespace Skerrow::Game::App {

namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view problem) {
    throw Base::ArgumentException(Base::Format("{0} {1}", name, problem));
}

/// Reads settings by paths such as "web.production".
class Reader {
public:
    explicit Reader(Base::Dictionary root) : _root(std::move(root)) {}

    std::string Text(std::string_view path) const {
        const auto* text = Find(path).As<std::string>();
        // A value of another type and an empty text are refused alike, so a setting read this way
        // is never blank.
        if (!text || text->empty()) Refuse(path, "must be a text that is not empty");
        return *text;
    }

    std::string Url(std::string_view path) const { return CheckedUrl(path, Text(path)); }
    std::string BaseUrl(std::string_view path) const { return CheckedBaseUrl(path, Text(path)); }

    PerEnvironment Pair(const std::string& path) const {
        return {.Production = Text(path + ".production"), .Development = Text(path + ".development")};
    }

    AdUnitIds AdUnits(const std::string& path) const {
        return {.Dev = Text(path + ".development"), .Phone = Text(path + ".phone"), .Tablet = Text(path + ".tablet")};
    }

    template <std::size_t Count>
    std::array<std::int64_t, Count> Numbers(std::string_view path) const {
        // Anything but a list is read as an empty one, so it fails the length check below with the
        // same message as a list that is too short.
        const auto* list = Find(path).As<Base::List>();
        const auto read =
            Korvane::Core::Util::CollectionsUtil::ListObjectToListT<std::int64_t>(list ? *list : Base::List());
        if (read.size() != Count) Refuse(path, Base::Format("must be a list of {0} whole numbers", Count));

        std::array<std::int64_t, Count> numbers;
        std::ranges::copy(read, numbers.begin());
        return numbers;
    }

    BuildType Configuration(std::string_view path) const {
        // The key must be present even when its value is null, since Find refuses a missing one.
        // Null leaves the choice to BuildInfo.
        if (Find(path).IsNull()) return BuildInfo::GetConfiguration();
        const std::string name = Text(path);
        if (name != "PROD" && name != "TEST") Refuse(path, "must be PROD, TEST or null");
        return Base::ParseEnum<BuildType>(name).value();
    }

private:
    const Base::Value& Find(std::string_view path) const {
        const Base::Value* value = &_root;
        // For "services.appId.production" the walk enters services, then appId, and returns
        // production. A step into something that is not a dictionary counts as missing, and the
        // message names the whole path. The result points into _root, so it must not outlive the
        // reader.
        for (const std::string_view key : Base::Split(path, '.')) {
            const auto* section = value->As<Base::Dictionary>();
            value = section ? section->Find(key) : nullptr;
            if (!value) Refuse(path, "is missing");
        }
        return *value;
    }

    Base::Value _root;
};

}  // namespace

std::filesystem::path SettingsFilePath() {
    return Engine::AssetStore::DefaultFolder() / "settings.json";
}

DeploymentSettings LoadSettings(const std::filesystem::path& file) {
    const std::optional<std::string> json = Base::ReadFile(file);
    // Stays outside the try, or the path would be put in front twice.
    if (!json) Refuse(file.string(), "is missing");
    try {
        return ParseSettings(*json);
    } catch (const Base::ArgumentException& problem) {
        // Gives messages such as "settings.json: services.url is missing", with the path as it was
        // passed in.
        Refuse(file.string() + ":", problem.what());
    }
}

DeploymentSettings ParseSettings(std::string_view json) {
    std::optional<Base::Dictionary> root = JsonUtils::TryParseObject(json);
    if (!root) Refuse("the content", "is not a JSON object");

    const Reader read(std::move(*root));
    // Members are initialised in the order written, so of several bad entries the first in this
    // order is reported.
    return {
        .Configuration = read.Configuration("configuration"),
        .ProductionWebUrl = read.BaseUrl("webUrl.production"),
        .DevelopmentWebUrl = read.BaseUrl("webUrl.development"),
        .ServiceHost = read.Text("services.host"),
        .ServiceUrl = read.BaseUrl("services.url"),
        .ServiceAppIds = read.Pair("services.appId"),
        .LogCollectorUrl = read.Url("logCollectorUrl"),
        .TermsOfServiceUrl = read.Url("legal.termsOfServiceUrl"),
        .PrivacyPolicyUrl = read.Url("legal.privacyPolicyUrl"),
        .SocialAppIds = read.Pair("social.appId"),
        .SocialClientToken = read.Text("social.clientToken"),
        .SocialGraphUrl = read.Url("social.graphUrl"),
        .WebSharePageUrl = read.Url("social.webSharePageUrl"),
        .InterstitialIds = read.AdUnits("ads.interstitialUnit"),
        .RewardedIds = read.AdUnits("ads.rewardedUnit"),
        .AppStoreId = read.Text("ads.appStoreId"),
        .AttributionAppToken = read.Text("attribution.appToken"),
        .AttributionSecret = read.Numbers<5>("attribution.secret"),
        .PushAppId = read.Text("push.appId"),
    };
}

std::string CheckedUrl(std::string_view name, std::string url) {
    static const Base::Regex Secure(R"(^https://[^/\s]\S*$)");
    // After the host only a port, a path or the end may follow, so a longer name that merely
    // begins with localhost is refused.
    static const Base::Regex Loopback(R"(^http://(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d{1,5})?(/\S*)?$)");
    if (!Secure.IsMatch(url) && !Loopback.IsMatch(url)) {
        Refuse(name, "must be an https address, or an http address on this machine");
    }
    return url;
}

std::string CheckedBaseUrl(std::string_view name, std::string url) {
    // The slash is added first, so the check sees the final text. An empty address becomes "/" and
    // is refused.
    if (!url.ends_with('/')) url += '/';
    return CheckedUrl(name, std::move(url));
}

}  // namespace Skerrow::Game::App
