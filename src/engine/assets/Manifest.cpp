/*
 * Turns a folder's manifest.json into sheets, sprites, fonts and sounds. `Read` fetches the text
 * and `Parse` walks the JSON, sheets first, because each sprite needs the size and the index of
 * its sheet. A missing field or a wrong type throws deep inside, and `Read` turns that into one
 * exception that names the file.
 */
#include "engine/assets/Manifest.h"

#include <nlohmann/json.hpp>

#include "base/Exception.h"
#include "base/Files.h"
#include "engine/assets/AtlasTexture.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// The rectangle is divided by the sheet's size to give texture coordinates, so x = 256 on a sheet
// 1024 wide becomes 0.25. Size, pivot and border are taken as they are written.
Sprite ReadShape(const Json& sprite, const Texture& atlas) {
    const auto number = [&](const char* field, std::size_t index) { return sprite.at(field).at(index).get<float>(); };
    const auto width = static_cast<float>(atlas.Width());
    const auto height = static_cast<float>(atlas.Height());
    return {
        .Uv = {number("rect", 0) / width, number("rect", 1) / height, number("rect", 2) / width,
               number("rect", 3) / height},
        .Size = {number("size", 0), number("size", 1)},
        .Pivot = {number("pivot", 0), number("pivot", 1)},
        .Border = {number("border", 0), number("border", 1), number("border", 2), number("border", 3)},
    };
}

Manifest Parse(const Json& json, const std::filesystem::path& folder) {
    const auto pathOf = [&](const Json& file) { return folder / file.get<std::string>(); };
    Manifest manifest;
    Manifest::ByKey<std::size_t> atlasIndices;
    for (const auto& [name, atlas] : json.at("atlases").items()) {
        // The index is noted before the push, so it is the place the new sheet is about to take.
        atlasIndices[name] = manifest.Atlases.size();
        manifest.Atlases.push_back(std::make_shared<AtlasTexture>(
            name, pathOf(atlas.at("file")), atlas.at("width").get<int>(), atlas.at("height").get<int>()));
    }
    for (const auto& [key, sprite] : json.at("sprites").items()) {
        // A sprite that names an unlisted sheet throws here, which fails the whole manifest.
        const std::size_t atlas = atlasIndices.at(sprite.at("atlas").get<std::string>());
        manifest.Sprites[key] = {ReadShape(sprite, *manifest.Atlases[atlas]), atlas};
    }
    for (const auto& [key, file] : json.at("fonts").items()) manifest.Fonts[key] = pathOf(file);
    for (const auto& [key, file] : json.at("sounds").items()) manifest.Sounds[key] = AudioClip(key, pathOf(file));
    return manifest;
}

}  // namespace

Manifest Manifest::Read(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "manifest.json";
    const auto text = Base::ReadFile(file);
    if (!text) throw Base::Exception("The assets are missing: there is no " + file.string());
    try {
        return Parse(Json::parse(*text), folder);
    } catch (const std::exception& error) {
        throw Base::Exception("The assets are damaged: " + file.string() + ": " + error.what());
    }
}

}  // namespace Engine
