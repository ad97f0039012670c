/*
 * Loads a JSON table and registers what it describes: finished data for each theme, and a template
 * function for each island. Themes are converted completely at registration. An island keeps only
 * its layout, and its objects are built when the template is run. Points are read in canvas units
 * and converted to world units during that build. Pictures start empty, with the key of the
 * island's body handed to its view.
 */
#include "scenes/meta/islands/IslandContent.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "scenes/meta/MainMenuStage.h"
#include "scenes/meta/islands/Props.h"
#include "scenes/meta/islands/ThemeParticles.h"
#include "ui/meta/islands/IslandDecorManager.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/meta/themes/IslandThemeManager.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using namespace Views;
using Json = nlohmann::json;

/// Where the middle of an island's lawn lies on the screen.
constexpr Vector2 LawnPosition{0, 135};
constexpr Vector2 BackdropSize{1440, 1920};

/// An island's points, in canvas units from the middle of its lawn.
struct IslandLayout {
    int Id;
    std::vector<Vector2> Slots;
    std::vector<Vector2> RaidPoints;
    Vector2 GiftBox;
};

// Expects an array of at least two numbers. at() throws if one is absent, so a faulty table stops
// the load instead of yielding a wrong point.
Vector2 ReadPoint(const Json& point) {
    return {point.at(0), point.at(1)};
}

/// From "#RRGGBB".
Color ReadColor(const Json& text) {
    // Drops the leading "#" and reads the rest as base 16, so "#FF8000" becomes 0xFF8000. Text
    // without hexadecimal digits after the first character makes stoul throw.
    return Color::FromHex(static_cast<std::uint32_t>(std::stoul(text.get<std::string>().substr(1), nullptr, 16)));
}

template <class Particle>
std::vector<Particle> ReadParticles(const Json& names) {
    std::vector<Particle> particles;
    // A name that matches no enum value makes value() throw, so a misspelt particle is not skipped
    // silently.
    for (const Json& name : names) particles.push_back(Base::ParseEnum<Particle>(name.get<std::string>()).value());
    return particles;
}

IslandThemeViewData ReadTheme(const Json& row) {
    IslandThemeViewData theme;
    theme.ThemeName = row.at("name");
    theme.BackgroundColor = ReadColor(row.at("sky"));
    // The size of the backdrop is converted from canvas units to world units.
    theme.BackgroundTile = BackdropSize / SpriteRenderer::CanvasUnitsPerWorldUnit;
    theme.BackgroundScale = Vector2::One;
    theme.TopCloudTint = theme.BottomCloudTint = ReadColor(row.at("cloudTint"));
    theme.HasIslandShadow = row.at("islandShadow");
    theme.PreviewIslandId = row.at("previewIsland");
    theme.TopCloudYOffset = row.at("topCloudOffset");
    theme.SpriteKeys[IslandThemeSprite::Background] = row.at("backdrop");
    theme.SpriteKeys[IslandThemeSprite::BackgroundSides] = row.at("backdropSides");
    theme.SpriteKeys[IslandThemeSprite::Top] = row.at("top");
    theme.SpriteKeys[IslandThemeSprite::Bottom] = row.at("bottom");
    row.at("animations").get_to(theme.AnimatedSpriteKeys);
    theme.CommonParticles = ReadParticles<ParticleCommon>(row.at("commonParticles"));
    theme.UniqueParticles = ReadParticles<ParticleUnique>(row.at("uniqueParticles"));
    return theme;
}

IslandLayout ReadIsland(const Json& row) {
    IslandLayout island{.Id = row.at("id"), .GiftBox = ReadPoint(row.at("giftBox"))};
    // A slot is an object with its point under "at", whereas a raid point is the bare pair of
    // numbers.
    for (const Json& slot : row.at("slots")) island.Slots.push_back(ReadPoint(slot.at("at")));
    for (const Json& point : row.at("raidPoints")) island.RaidPoints.push_back(ReadPoint(point));
    return island;
}

Transform& AddPoints(GameObject& island, std::string name, const std::vector<Vector2>& points) {
    GameObject& parent = island.AddChild(std::move(name));
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Children are named and added in the order of the list. BuildIsland relies on this when
        // it uses a slot's index to find its child.
        parent.AddChild(Base::ToString(index)).Transform().SetLocalPosition(Props::ToWorldUnits(points[index]));
    }
    return parent.Transform();
}

SpriteRenderer& AddEmptyPicture(GameObject& parent, std::string name, int order) {
    GameObject& picture = parent.AddChild(std::move(name));
    // Makes up for the different number of canvas units per world unit in the sprite renderer and
    // on the main menu. If they were 100 and 50, the picture would be scaled by 2.
    picture.Transform().SetLocalScale(
        Vector3::One * (SpriteRenderer::CanvasUnitsPerWorldUnit / MainMenuStage::CanvasUnitsPerWorldUnit));
    return picture.AddComponent<SpriteRenderer>(Sprite{}, order);
}

void BuildIsland(GameObject& island, const IslandLayout& layout) {
    SpriteRenderer& body = AddEmptyPicture(island, "Body", MainMenuOrder::Island);
    Transform& decors = AddPoints(island, "Decors", layout.Slots);
    for (std::size_t index = 0; index < layout.Slots.size(); ++index) {
        // A slot further up the screen counts as further away. The number of such slots is added
        // to the sorting order, so slots at heights 200, 50 and -100 get 0, 1 and 2 and nearer
        // decorations cover farther ones. Slots of equal height share an order.
        const auto isBehind = [&](Vector2 other) { return other.Y > layout.Slots[index].Y; };
        const int order = MainMenuOrder::Decors + static_cast<int>(std::ranges::count_if(layout.Slots, isBehind));
        AddEmptyPicture(decors.Children()[index]->Object(), "Decor", order);
    }
    island.AddComponent<IslandView>(IslandView::Parts{
        .Body = body,
        .BodyKey = Base::Format(IslandDecorManager::AtlasAddressTemplate, layout.Id) + "/body",
        .DecorsParent = decors,
        .RaidPositionsParent = AddPoints(island, "RaidPositions", layout.RaidPoints),
        .MenuLocalPosition = Props::ToWorldUnits(LawnPosition),
        .GiftBoxSpotPosition = Props::ToWorldUnits(layout.GiftBox),
    });
}

}  // namespace

void RegisterIslandContent() {
    const Json table = Json::parse(std::ifstream(AssetStore::Current().Folder() / "islands.json"));
    // Theme numbers come from the position of the row, starting at 1, so reordering the rows
    // changes the addresses. Islands are registered under their own id instead, and their order is
    // free.
    for (int themeNo = 1; const Json& row : table.at("themes")) {
        Assets::Register(Base::Format(IslandThemeManager::ThemeAddressPrefix, themeNo++), ReadTheme(row));
    }
    for (const Json& row : table.at("islands")) {
        const IslandLayout layout = ReadIsland(row);
        // The layout is captured by value because it is local to this loop, while the template may
        // run long after the loop has ended.
        Assets::RegisterTemplate(Base::Format(IslandViewsManager::AddressTemplate, layout.Id),
                                 [layout](GameObject& island) { BuildIsland(island, layout); });
    }
    RegisterThemeParticles();
}

}  // namespace Skerrow::Game::Scenes
