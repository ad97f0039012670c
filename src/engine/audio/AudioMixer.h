#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Sounds whose volume is turned up and down together.
struct AudioGroup {
    /// At this volume or below, nothing is heard.
    static constexpr float SilentDecibels = -80;

    /// What samples are multiplied by, here and in all groups above.
    float Gain() const;

    std::string Name;
    /// The name under which the mixer sets the volume; empty if it does not.
    std::string VolumeParameter;
    std::shared_ptr<const AudioGroup> Parent;
    float Decibels = 0;
};

/// A tree of groups whose volumes are set by name.
class AudioMixer {
public:
    /// The group lies within the earlier one named `parent`, if that is given.
    AudioMixer& AddGroup(std::string name, std::string volumeParameter = {}, std::string_view parent = {});
    const std::vector<std::shared_ptr<AudioGroup>>& Groups() const { return _groups; }

    /// False if no group has that parameter.
    bool SetDecibels(std::string_view volumeParameter, float decibels);

private:
    std::vector<std::shared_ptr<AudioGroup>> _groups;
};

}  // namespace Engine
