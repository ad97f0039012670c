/*
 * Pins down the conventions of space: the order and direction of rotations, what a transform keeps
 * when its parent changes, how a camera maps between world and screen, and which collider a ray
 * meets. Expected values are worked out by hand from quarter turns and simple scales. Comparisons
 * go through IsNear or an angle limit, since the results carry rounding errors.
 */
#include <gtest/gtest.h>

#include "Near.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "support/host/HostFixture.h"

namespace Engine {
namespace {

struct SpaceTest : testing::Test, Testing::HostFixture {};

TEST(RotationTest, EachEulerOrderTurnsAboutFixedAxes) {
    // The letters give the order in which the turns are applied. For Xyz, (1, 2, 3) becomes (1,
    // -3, 2) about X, (2, -3, -1) about Y and (3, 2, -1) about Z.
    const std::pair<RotationOrder, Vector3> cases[] = {
        {RotationOrder::Xyz, {3, 2, -1}}, {RotationOrder::Xzy, {2, 1, -3}}, {RotationOrder::Yxz, {-1, 3, 2}},
        {RotationOrder::Yzx, {-2, 1, 3}}, {RotationOrder::Zxy, {1, -3, 2}}, {RotationOrder::Zyx, {3, -2, 1}},
    };
    for (const auto& [order, expected] : cases) {
        EXPECT_THAT((Quaternion::Euler({90, 90, 90}, order) * Vector3{1, 2, 3}), IsNear(expected)) << int(order);
    }
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward, IsNear(Vector3::Right));
}

TEST(RotationTest, AnglesAndFacingGiveTheRotationBack) {
    EXPECT_THAT(Quaternion::Euler(10, -20, 30).EulerAngles(), IsNear({10, 340, 30}));
    // At a pitch of 90 or -90 yaw and roll turn about the same axis, and 130 has an equivalent
    // below 90. The angles may therefore differ, and only the rotations are compared.
    for (const Vector3 angles : {Vector3{10, 200, 30}, {90, 40, 15}, {-90, 40, 15}, {130, 0, 0}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_LT(AngleBetween(Quaternion::Euler(rotation.EulerAngles()), rotation), 0.1f);
        EXPECT_LT(AngleBetween(Quaternion::Facing(rotation * Vector3::Forward, rotation * Vector3::Up), rotation),
                  0.1f);
    }
}

TEST_F(SpaceTest, ReparentingKeepsWorldOrLocalPlacement) {
    Transform& parent = AddObject().Transform();
    parent.SetLocalPosition({10, 0, 0}).SetLocalEulerAngles({0, 90, 0}).SetLocalScale({2, -2, 2});
    Transform& child = AddObject().Transform().SetPosition({1, 2, 3});

    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(child.WorldScale(), IsNear(Vector3::One));
    EXPECT_THAT(child.Forward(), IsNear(Vector3::Forward));

    const uint32_t version = child.Version();
    parent.SetLocalPosition({11, 0, 0});
    // Moving a parent must change the child's version too, or anything cached by version would go
    // stale.
    EXPECT_NE(child.Version(), version);
    EXPECT_THAT(child.Position(), IsNear({2, 2, 3}));
    // The child already hangs below this parent, so the call would close a circle.
    EXPECT_THROW(parent.SetParent(child), Base::ArgumentException);

    child.MoveToSceneRoot(Keeping::Local);
    // The local position becomes the world one. It was (1, 2, 3) less (10, 0, 0), turned back by
    // 90 degrees to (-3, 2, -9) and divided by (2, -2, 2).
    EXPECT_THAT(child.Position(), IsNear({-1.5f, -1, -4.5f}));

    parent.SetLocalScale(Vector3::Zero);
    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear({11, 0, 0}));
    // A parent scaled to zero has no inverse, so the child keeps its local scale instead of
    // getting infinite values.
    EXPECT_THAT(child.LocalScale(), IsNear({0.5f, -0.5f, 0.5f}));
}

TEST_F(SpaceTest, SiblingIndexIsClamped) {
    GameObject& parent = AddObject();
    Transform& first = parent.AddChild("A").Transform();
    parent.AddChild("B");
    Transform& last = parent.AddChild("C").Transform();
    first.SetSiblingIndex(99);
    last.SetSiblingIndex(-1);
    EXPECT_EQ(first.SiblingIndex(), 2);
    EXPECT_EQ(last.SiblingIndex(), 0);
}

TEST_F(SpaceTest, CameraConversionsAgreeWithItsMatrices) {
    Camera& camera = AddComponent<Camera>().SetFieldOfView(90);
    // With a view of 90 degrees, half the height at depth 5 is 5 units, so this point lies on the
    // middle of the top edge of 540 x 960.
    EXPECT_THAT(camera.WorldToScreen({0, 5, 5}), IsNear({270, 960, 5}));

    camera.Transform().SetPosition({1, 8, -6}).SetEulerAngles({50, 20, 5});
    const Vector3 point = camera.ScreenToWorld({135, 720, 7});
    // 135 of 540 is 0.25 and 720 of 960 is 0.75; on the projection's scale from -1 to 1 that makes
    // -0.5 and 0.5.
    EXPECT_THAT(camera.WorldToViewport(point), IsNear({0.25f, 0.75f, 7}));
    EXPECT_THAT(WithZ((camera.Projection() * camera.View()).ProjectPoint(point).Xy()), IsNear({-0.5f, 0.5f, 0}));

    const Ray ray = camera.ScreenRay({135, 720});
    EXPECT_THAT(ray.PointAt(Plane{Vector3::Up, point}.Raycast(ray).value()), IsNear(point));
    // The camera looks down from a height of 8, so a plane at 20 lies behind the ray. The next ray
    // runs parallel to its plane.
    EXPECT_FALSE((Plane{Vector3::Up, {0, 20, 0}}.Raycast(ray)));
    EXPECT_FALSE((Plane{Vector3::Up, {0, 1, 0}}.Raycast({{}, Vector3::Right})));
}

TEST_F(SpaceTest, RaysFindTheNearestColliderOfTheirLayers) {
    const Layer cards = LayerNamed("Cards");
    BoxCollider& far = AddComponent<BoxCollider>(Vector3{1, 1, 0});
    far.Object().SetLayer(cards).Transform().SetPosition({0, 0, 9});
    BoxCollider& near = AddComponent<BoxCollider>();
    near.Transform().SetPosition({0, 0, 5}).SetLocalScale({1, 1, -2});
    const Ray ray{{0.4f, 0.4f, 0}, Vector3::Forward};

    // The box around z = 5 is 2 deep despite its negative scale, so its front is at 4. The flat
    // one at 9 is beyond a reach of 8.
    EXPECT_FLOAT_EQ(Raycast(ray).value().Distance, 4);
    EXPECT_TRUE(Raycast(ray, cards).value().Collider == far);
    EXPECT_FALSE(Raycast(ray, cards, 8));

    near.Transform().SetLocalEulerAngles({0, 0, 45});
    // The ray passes 0.57 from the axis, inside the corner of the upright box but beyond the 0.5
    // to the side it turns there at 45 degrees.
    EXPECT_TRUE(Raycast(ray).value().Collider == far);
    far.Transform().SetLocalScale(Vector3::Zero);
    EXPECT_FALSE(Raycast(ray));
}

}  // namespace
}  // namespace Engine
