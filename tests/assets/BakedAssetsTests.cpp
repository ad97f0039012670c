/*
 * Checks the baked game assets on disk against the manifest and the island table that are baked
 * with them. The two JSON files say which sprites, atlases and sounds should exist, and the tests
 * then open the pictures and sounds to see whether the content holds up. Small readers take what
 * is needed from each format: the opacity of pixels, the samples of a WAV file and the length of
 * an Ogg file. The assets have to be baked before the tests run, as nothing here creates them.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "base/Files.h"
#include "base/Format.h"

namespace {

using Json = nlohmann::json;

constexpr int SampleRate = 44100;

const std::filesystem::path& BakedFolder() {
    // Starts from the running executable, so the working directory does not matter. The assets lie
    // beside the folder of the executable: /out/tests/run leads to /out/assets. The /proc path
    // exists on Linux.
    static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

Json ReadJson(const std::string& name) {
    // A missing file reads as empty input, on which parse() throws, so the test fails instead of
    // checking nothing.
    return Json::parse(std::ifstream(BakedFolder() / name));
}

/// The opacity of each pixel of one atlas.
class AtlasOpacity {
public:
    // The 4 asks for four channels whatever the file holds, so opacity is always the fourth byte
    // of a pixel. After a failed load the size stays 0 by 0, which the comparison with the
    // manifest catches.
    explicit AtlasOpacity(const std::string& file)
        : _pixels(stbi_load((BakedFolder() / file).c_str(), &_width, &_height, nullptr, 4), stbi_image_free) {}

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// The highest opacity inside a rectangle.
    int Most(int left, int top, int width, int height) const {
        // The rectangle must lie inside the atlas, as nothing is checked here. An empty one gives
        // 0.
        int most = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                // Rows follow each other without gaps. In an atlas 100 wide, the opacity at x 2, y
                // 1 is byte (100 + 2) * 4 + 3 = 411.
                most = std::max<int>(most, _pixels.get()[(y * _width + x) * 4 + 3]);
            }
        }
        return most;
    }

private:
    // Both sizes must stay declared above the pixels. Members are initialised in this order, and a
    // later default of 0 would wipe out what stbi_load() wrote.
    int _width = 0;
    int _height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> _pixels;
};

/// The samples of a 16-bit WAV file, from -1 to 1, with the channels interleaved.
std::vector<double> ReadSamples(const std::string& file) {
    const std::string bytes = Base::ReadFile(BakedFolder() / file).value();
    std::vector<double> samples;
    // The 8 skips the chunk's name and its length, 4 bytes each. Reading goes on to the end of the
    // file, so the samples have to be the last chunk.
    for (std::size_t at = bytes.find("data") + 8; at + 2 <= bytes.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        // The lowest value, -32768, becomes exactly -1, and the highest stays just below 1.
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

/// The RMS of the loudest twentieth of a second.
double Loudness(const std::vector<double>& samples) {
    // Counts single samples for two channels: 2 * 44100 / 20 = 4410, or 2205 moments in stereo. A
    // mono file would be measured over a tenth of a second.
    constexpr std::size_t Window = 2 * SampleRate / 20;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum: the new sample comes in and the one that is a window older goes
        // out, so each step costs the same. A sound shorter than the window is still divided by
        // the whole window, as if silence followed.
        energy += samples[i] * samples[i];
        energy -= i < Window ? 0 : samples[i - Window] * samples[i - Window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / Window);
}

/// The last page of an Ogg file says how many samples there are.
double OggSeconds(const std::string& file) {
    const std::string bytes = Base::ReadFile(BakedFolder() / file).value();
    std::int64_t samples = 0;
    // In an Ogg page the position follows the 4-byte mark, a version byte and a flag byte, hence
    // the 6. It is eight bytes long with the lowest first, and is copied as it stands, so the
    // machine must use the same order.
    std::memcpy(&samples, &bytes.at(bytes.rfind("OggS") + 6), sizeof samples);
    return static_cast<double>(samples) / SampleRate;
}

class BakedAssets : public testing::Test {
protected:
    bool HasSprite(const std::string& key) const { return manifest.at("sprites").contains(key); }

    // Read again for each test, because the framework builds a new fixture every time.
    const Json manifest = ReadJson("manifest.json");
    const Json table = ReadJson("islands.json");
};

TEST_F(BakedAssets, EveryIslandHasABodyAndThreeDifferentSkinsForEachSlot) {
    ASSERT_EQ(table.at("islands").size(), 28u);
    for (int index = 0; index < 28; ++index) {
        const Json& island = table.at("islands").at(index);
        // Four islands in a row share a theme, and the slots run from 3 to 6 within each four.
        // Index 5 is island 105, with theme 2 and 3 + 1 = 4 slots.
        const int id = 100 + index;
        SCOPED_TRACE(id);
        EXPECT_EQ(island.at("id"), id);
        EXPECT_EQ(island.at("theme"), index / 4 + 1);
        EXPECT_FALSE(island.at("raidPoints").empty());
        EXPECT_TRUE(HasSprite(Base::Format("DecorAtlas{0}/body", id)));

        const int slots = 3 + index % 4;
        EXPECT_EQ(island.at("slots").size(), static_cast<std::size_t>(slots));
        for (int slot = 0; slot < slots; ++slot) {
            std::set<Json> rects;  // Equal pictures would share one.
            for (int skin = 1; skin <= 3; ++skin) {
                rects.insert(
                    manifest.at("sprites").at(Base::Format("DecorAtlas{0}/{1}.{2}", id, slot, skin)).at("rect"));
            }
            EXPECT_EQ(rects.size(), 3u) << "slot " << slot;
        }
    }
}

TEST_F(BakedAssets, EveryThemeNamesSpritesThatExist) {
    const std::vector<std::size_t> animationCounts = {0, 0, 0, 0, 6, 3, 0};
    ASSERT_EQ(table.at("themes").size(), animationCounts.size());
    for (std::size_t index = 0; index < animationCounts.size(); ++index) {
        const Json& theme = table.at("themes").at(index);
        SCOPED_TRACE(theme.at("name").get<std::string>());
        // The preview must be one of the theme's own islands: 118 gives 18 / 4 = 4, the fifth
        // theme. An ID below 100 wraps round to a huge number and fails as well.
        EXPECT_EQ((theme.at("previewIsland").get<std::size_t>() - 100) / 4, index);

        auto keys = theme.at("animations").get<std::vector<std::string>>();
        // Counted before the four fixed parts join the same list, which would make each count 4
        // too high.
        EXPECT_EQ(keys.size(), animationCounts[index]);
        for (const char* part : {"backdrop", "backdropSides", "top", "bottom"}) {
            keys.push_back(theme.at(part));
        }
        for (const std::string& key : keys) {
            EXPECT_TRUE(HasSprite(key)) << key;
        }
    }
}

TEST_F(BakedAssets, EverySpriteShowsSomethingAndNoCardOrIslandIsCutOff) {
    for (const auto& [name, entry] : manifest.at("atlases").items()) {
        // Decoding a picture is slow, so it is done once for each atlas, and the sprites are then
        // picked by the atlas they name.
        const AtlasOpacity atlas(entry.at("file"));
        ASSERT_EQ(entry.at("width"), atlas.Width()) << name;
        ASSERT_EQ(entry.at("height"), atlas.Height()) << name;

        for (const auto& [key, sprite] : manifest.at("sprites").items()) {
            if (sprite.at("atlas") != name) {
                continue;
            }
            const auto [x, y, width, height] = sprite.at("rect").get<std::tuple<int, int, int, int>>();
            // Has to stop the test, because Most() would read beyond the pixels of the atlas.
            ASSERT_TRUE(x + width <= atlas.Width() && y + height <= atlas.Height()) << key;
            EXPECT_GT(atlas.Most(x, y, width, height), 0) << key;
            if (key.starts_with("DecorAtlas") || key.starts_with("table/card-")) {
                // The outermost row or column on all four sides. A picture that still shows
                // something there probably went on beyond its rectangle, so these sprites need a
                // clear border of one pixel.
                const int rim = std::max({atlas.Most(x, y, width, 1), atlas.Most(x, y + height - 1, width, 1),
                                          atlas.Most(x, y, 1, height), atlas.Most(x + width - 1, y, 1, height)});
                EXPECT_EQ(rim, 0) << key;
            }
        }
    }
}

TEST_F(BakedAssets, BothLoopsLastHalfAMinute) {
    for (const char* key : {"MainMenuMusic", "InGameMusic"}) {
        EXPECT_GE(OggSeconds(manifest.at("sounds").at(key)), 30) << key;
    }
}

TEST_F(BakedAssets, EveryEffectIsLevelWithTheOthersAndNeitherClipsNorClicks) {
    for (const char* key : {"Button",
                            "Fireworks",
                            "GameEnd",
                            "Close",
                            "Pass",
                            "Timeout",
                            "BottomButton",
                            "SkerrowMeter",
                            "CardThrow",
                            "CardDraw",
                            "SkerrowCardReceive",
                            "Attack",
                            "ShovelFlight",
                            "StartButton",
                            "CancelButton",
                            "Construction",
                            "ConstructionComplete",
                            "SkerrowMeterRewardGain",
                            "ShovelContact",
                            "CoinGain",
                            "GiftBoxRewardGain",
                            "IslandSwipe",
                            "NotEnoughResource",
                            "PassDrawCard",
                            "StarGain"}) {
        SCOPED_TRACE(key);
        const std::vector<double> samples = ReadSamples(manifest.at("sounds").at(key));
        // Must come before the rest: an empty list has no lowest, first or last sample to look at.
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Leaves a tenth of the range free above the loudest peak, in either direction.
        EXPECT_LT(std::max(-lowest, highest), 0.9);
        // Allows 0.12 to 0.20 for the loudest moment, so no effect stands out from the others or
        // gets lost.
        EXPECT_NEAR(Loudness(samples), 0.16, 0.04);
        // A sound that begins or ends away from zero makes a jump that is heard as a click. The
        // 0.002 allows about 65 steps of the 16-bit range.
        EXPECT_NEAR(samples.front(), 0, 0.002);
        EXPECT_NEAR(samples.back(), 0, 0.002);
    }
}

TEST_F(BakedAssets, TheWholeBakeIsUnderFortyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BakedFolder())) {
        // Folders count as nothing, since asking for the size of one is not portable and may
        // throw.
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_LT(bytes, 40'000'000u);
}

}  // namespace
