/*
 * Checks that a scene's pool fills at the start, grows, takes items back and forgets destroyed
 * ones, and that a factory makes items the pool does not count. Install binds both to one
 * template, and the tests resolve them from the scene's container. Coin counts its callbacks, so a
 * test can tell a reused item from a fresh one.
 */
#include <gmock/gmock.h>

#include "engine/di/Pool.h"
#include "support/host/HostFixture.h"

namespace Engine {
namespace {

struct Coin : Component {
    using Pool = Engine::Pool<Coin>;

    void Initialize(Pool& pool) { Home = &pool; }
    void OnEnable() override { ++Activations; }
    void OnDespawned() { ++Returns; }

    Pool* Home = nullptr;
    int Activations = 0;
    int Returns = 0;
};

struct PoolTest : testing::Test, Testing::HostFixture {
    void Install(Scene& scene) {
        Purse = scene.AddObject("Purse").Transform();
        const Template coin = [](GameObject& object) { object.AddComponent<Coin>(); };
        BindPool<Coin>(scene, 2, coin, Purse);
        BindFactory<Coin>(scene, coin);
    }

    Handle<Transform> Purse;
    // Declared after Purse because members are initialised in order, and Install assigns Purse,
    // which must be constructed by then.
    Scene& Table = LoadScene("Table", [this](Scene& scene) { Install(scene); });
};

TEST_F(PoolTest, FillsAtStartGrowsAndTakesItemsBack) {
    EXPECT_EQ(Purse->Children().size(), 2u);
    auto& pool = Table.Container().Resolve<Coin::Pool>();
    for (const Handle<Coin>& idle : pool.IdleItems()) {
        EXPECT_EQ(idle->Home, &pool);
        EXPECT_EQ(idle->Activations, 0);
    }

    pool.Spawn();
    pool.Spawn();
    Coin& third = pool.Spawn();
    EXPECT_EQ(pool.ActiveCount(), 3);
    EXPECT_EQ(third.Activations, 1);

    third.Transform().MoveToSceneRoot();
    pool.Despawn(third);
    // Returning the same item twice counts once: Returns stays 1 and the idle list holds one
    // entry, not two.
    pool.Despawn(third);
    EXPECT_EQ(third.Returns, 1);
    EXPECT_FALSE(third.Object().IsActive());
    EXPECT_EQ(third.Transform().Parent(), Purse.Get());
    EXPECT_EQ(pool.IdleItems().size(), 1u);
    EXPECT_EQ(&pool.Spawn(), &third);
}

TEST_F(PoolTest, DestroyedItemsAreForgottenAndFactoriesKeepNone) {
    auto& pool = Table.Container().Resolve<Coin::Pool>();
    pool.Spawn().Object().Destroy();
    pool.IdleItems().front()->Object().Destroy();
    // By now both initial coins are destroyed, one active and one idle, so the next Spawn has to
    // make a new one.
    StepFrame();
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.Spawn().Activations, 1);

    const Coin& made = Table.Container().Resolve<Factory<Coin>>().Create();
    EXPECT_EQ(made.Activations, 1);
    EXPECT_EQ(&made.Object().Scene(), &Table);
    EXPECT_EQ(pool.ActiveCount(), 1);
}

}  // namespace
}  // namespace Engine
