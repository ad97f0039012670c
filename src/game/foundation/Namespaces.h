#pragma once

namespace Skerrow {

namespace Helpers {
namespace Expirables {}
namespace Forms {}
namespace Persistence {}
namespace SceneUtilities {}
}  // namespace Helpers

namespace Systems::Logging {}

// The foundation is used everywhere: inside Skerrow its names need no qualification.
using namespace Helpers;
using namespace Helpers::Expirables;
using namespace Helpers::Forms;
using namespace Helpers::Persistence;
using namespace Helpers::SceneUtilities;
namespace Logging = Systems::Logging;

}  // namespace Skerrow
