/*
 * Sizes and places the children of every active group, widths before heights and parents before
 * children. UpdateAll does this only after an Invalidate or a change of hierarchy; Rebuild does it
 * at once for one object's tree. Arrange collects the members with their wishes, fits the group's
 * own rectangle if asked, then divides the room along its direction or aligns each member across
 * it. Wishes are recursive, since a nested group measures its own members. The list of groups and
 * the stale flag are shared by all groups.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/maths/Scalar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutItem.h"

namespace Engine {
namespace {

std::vector<LayoutGroup*> groups;
bool stale = true;
std::uint64_t seenHierarchy = 0;

int DepthOf(const LayoutGroup* group) {
    int depth = 0;
    for (const Transform* above = group->Transform().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

bool IsIgnored(const GameObject& object) {
    const auto* item = object.FindComponent<LayoutItem>();
    return item && item->IsIgnored();
}

// Has to agree with the tests in Members, since Arrange and Rebuild use it to tell whether a
// parent decides this object's size.
bool IsPlacedByGroup(const GameObject& object) {
    const Transform* parent = object.Transform().Parent();
    const auto* group = parent ? parent->Object().FindComponent<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && object.IsActive() && !IsIgnored(object);
}

}  // namespace

LayoutGroup::LayoutGroup(Axis direction, const LayoutOptions& options) : _direction(direction), _options(options) {
    groups.push_back(this);
}

LayoutGroup::~LayoutGroup() {
    // UpdateAll walks this list, so a destroyed group must not stay in it.
    std::erase(groups, this);
}

LayoutGroup& LayoutGroup::SetOptions(const LayoutOptions& options) {
    _options = options;
    Invalidate();
    return *this;
}

void LayoutGroup::UpdateAll() {
    const std::uint64_t hierarchy = World::Current().HierarchyVersion();
    if (!stale && hierarchy == seenHierarchy) return;
    // Cleared before arranging, so that an Invalidate raised during the pass leads to another one
    // at the next call.
    stale = false;
    seenHierarchy = hierarchy;

    std::vector<LayoutGroup*> active;
    std::ranges::copy_if(groups, std::back_inserter(active), &LayoutGroup::IsActiveAndEnabled);
    // A parent gives its children their sizes, and a nested group needs its own size before it can
    // divide it.
    std::ranges::sort(active, {}, DepthOf);
    ArrangeAll(active);
}

void LayoutGroup::Invalidate() {
    stale = true;
}

void LayoutGroup::Rebuild(GameObject& object) {
    // Climbs to the outermost group that places it, because a changed size can shift everything up
    // to there.
    if (IsPlacedByGroup(object)) return Rebuild(object.Transform().Parent()->Object());

    std::vector<LayoutGroup*> below = object.FindAllInChildren<LayoutGroup>();
    std::erase_if(below, [](const LayoutGroup* group) { return !group->IsEnabled(); });
    for (const LayoutGroup* group : below) {
        // A child is normally moved only when its slot changes; forgetting the slots places each
        // one again. The axis does not matter here, as both list the same children.
        for (const Member& member : group->Members(Axis::X)) member.Child->ForgetSlots();
    }
    ArrangeAll(below);
}

void LayoutGroup::ArrangeAll(const std::vector<LayoutGroup*>& parentsFirst) {
    // All widths come first, because the height of wrapped text depends on them.
    for (const Axis axis : {Axis::X, Axis::Y}) {
        for (LayoutGroup* group : parentsFirst) group->Arrange(axis);
    }
}

Extent LayoutGroup::WishOf(Engine::RectTransform& child, Axis axis) {
    const auto& state = child.Layout(axis);
    const auto* group = child.Object().FindComponent<LayoutGroup>();
    Extent wish{state.WishedSize, state.WishedSize};
    // A group that fits its content ignores the size it was placed with, which is merely the
    // result of its last fit.
    if (group && (group->Fits(axis) || state.WishedSize <= 0)) {
        wish = *group->Measure(axis);
    } else if (state.WishedSize <= 0) {
        // If several widgets can measure themselves, the last one decides.
        for (const Widget* widget : child._widgets) wish = widget->Measure(axis).value_or(wish);
    }
    wish.Flexible = state.WishesToStretch ? 1 : 0;

    if (const auto* item = child.Object().FindComponent<LayoutItem>()) {
        const LayoutItem::Limits& limits = item->Along(axis);
        wish.Preferred = limits.Preferred.value_or(wish.Preferred);
        // Without a set minimum, the measured one must not undo a smaller preferred size: content
        // of 200 with a preferred 120 gives 120 for both. A set minimum of 150 would raise the
        // preferred size to 150.
        wish.Min = limits.Min.value_or(std::min(wish.Min, wish.Preferred));
        wish.Preferred = std::max(wish.Preferred, wish.Min);
        wish.Flexible = limits.Flexible.value_or(wish.Flexible);
    }
    return wish;
}

std::optional<Extent> LayoutGroup::Measure(Axis axis) const {
    const Extent total = Total(Members(axis), axis);
    return Extent{total.Min + Padding(axis), total.Preferred + Padding(axis)};
}

void LayoutGroup::Arrange(Axis axis) {
    const std::vector<Member> members = Members(axis);
    // Inside another group the parent already sizes this one by its wish, and setting the size
    // here as well would work against it.
    if (Fits(axis) && !IsPlacedByGroup(Object())) {
        Vector2 size = RectTransform().Size();
        size[axis] = Total(members, axis).Preferred + Padding(axis);
        RectTransform().SetSize(size);
    }

    const float room = RectTransform().Size()[axis] - Padding(axis);
    if (axis == _direction) {
        PlaceInLine(members, axis, room);
    } else {
        PlaceAcross(members, axis, room);
    }
}

void LayoutGroup::PlaceInLine(const std::vector<Member>& members, Axis axis, float room) const {
    const Extent total = Total(members, axis);
    // The fraction of the way from minimum to preferred size that the room allows. Two children of
    // 50 to 100 in a room of 150 get 0.5, so 75 each. Equal totals skip the division by zero.
    const float granted = total.Preferred > total.Min ? Clamp01((room - total.Min) / (total.Preferred - total.Min)) : 1;
    const float spare = room - Lerp(total.Min, total.Preferred, granted);
    // The total is weighted by scale, so the shares, once scaled, add up to exactly the spare
    // room.
    const float share = total.Flexible > 0 && spare > 0 ? spare / total.Flexible : 0;

    // Stretching children use up the spare room, which leaves nothing to align. If even the
    // minimums do not fit, spare is negative and the alignment decides on which side they
    // overflow.
    float start = Start(axis, share > 0 ? 0 : spare);
    for (const Member& member : members) {
        const float size = Lerp(member.Wish.Min, member.Wish.Preferred, granted) + member.Wish.Flexible * share;
        member.Place(axis, start, size);
        start += size * member.Scale + _options.Spacing;
    }
}

void LayoutGroup::PlaceAcross(const std::vector<Member>& members, Axis axis, float room) const {
    for (const Member& member : members) {
        const float wanted = member.Wish.Flexible > 0 ? room : std::min(member.Wish.Preferred, room);
        // The minimum wins over the room, so a child may stick out of the group.
        const float size = std::max(wanted, member.Wish.Min);
        member.Place(axis, Start(axis, room - size * member.Scale), size);
    }
}

void LayoutGroup::Member::Place(Axis axis, float start, float size) const {
    // A scale works about the pivot, which moves the edge that is seen.
    const float toPivot = axis == Axis::X ? Child->Pivot().X : 1 - Child->Pivot().Y;
    // At scale 0.5 about a central pivot, a size of 100 is seen to begin 25 late, so the slot
    // starts 25 early. Y counts from the top but the pivot from the bottom, hence the 1 - above.
    Child->TakeSlot(axis, start - size * toPivot * (1 - Scale), size);
}

std::vector<LayoutGroup::Member> LayoutGroup::Members(Axis axis) const {
    std::vector<Member> members;
    for (const Engine::Transform* transform : Transform().Children()) {
        const GameObject& object = transform->Object();
        auto* child = object.FindComponent<Engine::RectTransform>();
        if (!child || !object.IsActive() || IsIgnored(object)) continue;

        // The absolute value lets a child mirrored by a negative scale still take up room.
        Member member{child, WishOf(*child, axis),
                      _options.UsesChildScale ? std::abs(transform->LocalScale()[axis]) : 1};
        if (axis == Axis::X ? _options.ExpandsWidth : _options.ExpandsHeight) {
            // Keeps a larger weight set by a LayoutItem, but overrides a weight of 0.
            member.Wish.Flexible = std::max(member.Wish.Flexible, 1.0f);
        }
        members.push_back(member);
    }
    if (_options.Reversed) std::ranges::reverse(members);
    return members;
}

Extent LayoutGroup::Total(const std::vector<Member>& members, Axis axis) const {
    Extent total;
    // The gap is 0 before the first member, so three members with a spacing of 10 add 20, not 30.
    float gap = 0;
    for (const auto& [child, wish, scale] : members) {
        if (axis == _direction) {
            total = {total.Min + gap + wish.Min * scale, total.Preferred + gap + wish.Preferred * scale,
                     total.Flexible + wish.Flexible * scale};
            gap = _options.Spacing;
        } else {
            total = {std::max(total.Min, wish.Min * scale), std::max(total.Preferred, wish.Preferred * scale)};
        }
    }
    return total;
}

float LayoutGroup::Padding(Axis axis) const {
    return (_options.Padding.Low() + _options.Padding.High())[axis];
}

float LayoutGroup::Start(Axis axis, float spare) const {
    const Vector2 alignment = Fractions(_options.Alignment);
    // Y slots are measured from the top and the alignment from the bottom, so its fraction is
    // turned round.
    return axis == Axis::X ? _options.Padding.Left + spare * alignment.X
                           : _options.Padding.Top + spare * (1 - alignment.Y);
}

}  // namespace Engine
