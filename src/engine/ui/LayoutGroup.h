#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

namespace Engine {

struct LayoutOptions {
    float Spacing = 0;
    Insets Padding;
    /// Where the children gather when there is room to spare.
    Anchor Alignment = Anchor::Center;
    /// The group's own rectangle grows and shrinks, about its pivot, to hold the children.
    bool FitsWidth = false;
    bool FitsHeight = false;
    /// All children stretch along that axis, as if each had been placed so.
    bool ExpandsWidth = false;
    bool ExpandsHeight = false;
    /// The last child comes first.
    bool Reversed = false;
    /// A scaled child takes the room that it is seen to take.
    bool UsesChildScale = false;
};

/// Lines up its object's active children, from left to right or from top to bottom.
///
/// A child keeps the size that it was placed with. Where that is 0 it gets the size of its content (a label's text,
/// an image's sprite, a group's children), and where it was placed to stretch it also takes the spare room.
/// A child is moved only when its place changes, so it can be animated in between.
class LayoutGroup : public Widget {
public:
    /// `Axis::X` makes a row and `Axis::Y` a column.
    explicit LayoutGroup(Axis direction, const LayoutOptions& options = {});
    ~LayoutGroup() override;

    const LayoutOptions& Options() const { return _options; }
    LayoutGroup& SetOptions(const LayoutOptions& options);

    /// Brings all active groups up to date, if anything has changed that could matter to one.
    static void UpdateAll();
    static void Invalidate();

private:
    friend class Engine::RectTransform;

    struct Member {
        void Place(Axis axis, float start, float size) const;

        Engine::RectTransform* Child;
        Extent Wish;
        float Scale;
    };

    static void Rebuild(GameObject& object);
    static void ArrangeAll(const std::vector<LayoutGroup*>& parentsFirst);
    static Extent WishOf(Engine::RectTransform& child, Axis axis);

    std::optional<Extent> Measure(Axis axis) const override;
    void Arrange(Axis axis);
    void PlaceInLine(const std::vector<Member>& members, Axis axis, float room) const;
    void PlaceAcross(const std::vector<Member>& members, Axis axis, float room) const;
    std::vector<Member> Members(Axis axis) const;
    Extent Total(const std::vector<Member>& members, Axis axis) const;
    bool Fits(Axis axis) const { return axis == Axis::X ? _options.FitsWidth : _options.FitsHeight; }
    float Padding(Axis axis) const;
    float Start(Axis axis, float spare) const;

    Axis _direction;
    LayoutOptions _options;
};

}  // namespace Engine
