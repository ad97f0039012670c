/*
 * Keeps groups in a list where each may point to a parent, and works out a group's gain by
 * multiplying up that chain. A parent has to be added before its children, so the chain cannot
 * form a circle, and children share the parent object, so a change to its volume reaches them.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "base/Exception.h"

namespace Engine {

float AudioGroup::Gain() const {
    if (Decibels <= SilentDecibels) return 0;
    // Each 20 decibels are a factor of ten: -20 within a parent at -20 gives 0.1 * 0.1 = 0.01.
    return std::pow(10.0f, Decibels / 20) * (Parent ? Parent->Gain() : 1);
}

AudioMixer& AudioMixer::AddGroup(std::string name, std::string volumeParameter, std::string_view parent) {
    AudioGroup group{std::move(name), std::move(volumeParameter)};
    if (!parent.empty()) {
        const auto found = std::ranges::find(_groups, parent, &AudioGroup::Name);
        if (found == _groups.end()) throw Base::ArgumentException("No audio group is named " + std::string(parent));
        group.Parent = *found;
    }
    _groups.push_back(std::make_shared<AudioGroup>(std::move(group)));
    return *this;
}

bool AudioMixer::SetDecibels(std::string_view volumeParameter, float decibels) {
    const auto found = std::ranges::find(_groups, volumeParameter, &AudioGroup::VolumeParameter);
    // Groups without a parameter store an empty one, which an empty request would otherwise match.
    if (volumeParameter.empty() || found == _groups.end()) return false;
    (*found)->Decibels = decibels;
    return true;
}

}  // namespace Engine
