/*
 * Reads the version and build number from a JSON asset and joins them with the deployment settings
 * in BuildData. A missing asset is no error: it reads as empty text and ends as an empty version
 * and build number -1.
 */
#include "game/model/app/BuildInfo.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "core/collections/CollectionsUtil.h"
#include "engine/assets/AssetStore.h"
#include "game/foundation/utilities/JsonUtils.h"
#include "game/model/app/DeploymentSettings.h"

namespace Skerrow::Game::Models::Build {

namespace {

BuildModel LoadModel() {
    const auto file = Engine::AssetStore::DefaultFolder() / (std::string(BuildModel::ResourceName) + ".json");
    return BuildModel::FromJson(Base::ReadFile(file).value_or(""));
}

const BuildModel& Model() {
    // The asset is read on the first call and kept until the program ends, so the references that
    // Version and BuildNumber return stay valid.
    static const BuildModel model = LoadModel();
    return model;
}

}  // namespace

BuildModel BuildModel::FromJson(std::string_view json) {
    using Korvane::Core::Util::CollectionsUtil::GetString;
    // Text that is not a JSON object counts as an object without members.
    const Base::Dictionary members = JsonUtils::TryParseObject(json).value_or(Base::Dictionary());
    return {.BuildVersion = GetString(members, "BuildVersion"), .BuildNumber = GetString(members, "BuildNumber")};
}

const std::string& BuildInfo::Version() {
    return Model().BuildVersion;
}

const std::string& BuildInfo::BuildNumber() {
    return Model().BuildNumber;
}

BuildType BuildInfo::GetConfiguration() {
#ifdef SKERROW_TEST_BUILD
    return BuildType::TEST;
#else
    return BuildType::PROD;
#endif
}

BuildData::BuildData(const DeploymentSettings& settings)
    : IsProduction(settings.Configuration == BuildType::PROD),
      BuildNumber(Base::ParseNumber<int>(BuildInfo::BuildNumber()).value_or(-1)),
      Version(BuildInfo::Version()) {}

}  // namespace Skerrow::Game::Models::Build
