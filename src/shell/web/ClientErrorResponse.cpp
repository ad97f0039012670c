#include "shell/web/ClientErrorResponse.h"

#include "core/collections/CollectionsUtil.h"

namespace Skerrow::Game::Controllers::Web {

ClientErrorResponse ClientErrorResponse::From(const Base::Dictionary& answer) {
    using namespace Korvane::Core::Util::CollectionsUtil;
    return {.code = GetInt(answer, "code"),
            .moreInfo = GetString(answer, "moreInfo"),
            .HasPrivacyData = GetDictionary(answer, "gdprAccessToken") != nullptr};
}

}  // namespace Skerrow::Game::Controllers::Web
