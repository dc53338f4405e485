// The sprite's life: breathing while it stands, the walking roll, the turn, and the squashed
// swap of its picture that a turn finishes at once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Gameplay/Units/CharacterAnimator.h"
#include "game/Gameplay/Units/SpriteAnimator.h"
#include "tests/support/EngineFixture.h"

namespace {

// Steps frames and watches what the animators write to the sprite: breathing in the y scale, the
// walking roll in the z angle, the turn in the x scale, and the swap in the renderer's picture.
// CanIdle links the two animators: it is false while a walk or a swap runs and true again once
// that ends. StopWalks and Flip settle what was running within the call, so their results are read
// before another frame is stepped.
class SpriteMotion : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        LoadScene("Sprites", R"({"objects": [
          {"name": "Duck", "children": [{"name": "Sprite", "rotation": [25, 0, 0], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "duck_normal"}},
            {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]}]},
          {"name": "Office_Cat", "children": [{"name": "Sprite", "components": [{"type": "CharacterAnimator"}]}]}]})");
        sprite = engine::GameObject::Find("Duck/Sprite");
        animator = sprite->GetComponent<game::CharacterAnimator>();
        Step();
    }
    engine::GameObject* sprite = nullptr;
    game::CharacterAnimator* animator = nullptr;
};

TEST_F(SpriteMotion, BreathesWhileStandingAndRollsWhileWalking) {
    // The extremes start outside the range of the breathing, 0.94 to 1, so the first frame
    // replaces both.
    float low = 2.0f;
    float high = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        low = std::min(low, sprite->transform()->localScale().y);
        high = std::max(high, sprite->transform()->localScale().y);
    }
    EXPECT_NEAR(low, 0.94f, 0.01f);
    EXPECT_NEAR(high, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Office_Cat/Sprite")->GetComponent<game::CharacterAnimator>()->squeezeMax(), 0.75f);

    animator->StartWalks(4);
    float left = 0.0f;
    float right = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // Walks is called before each step, so the roll is driven anew for every frame of the
        // walk.
        animator->Walks(5.0f, false);
        Step();
        float roll = sprite->transform()->localEulerAngles().z;
        // Euler angles come back as 0 to 360, so a roll to the right reads as 355.8; taking off
        // 360 gives the -4.2 expected below.
        if (roll > 180.0f) roll -= 360.0f;
        left = std::max(left, roll);
        right = std::min(right, roll);
    }
    EXPECT_FALSE(animator->CanIdle);
    EXPECT_NEAR(left, 4.2f, 0.05f);
    EXPECT_NEAR(right, -4.2f, 0.05f);
    EXPECT_NEAR(sprite->transform()->localEulerAngles().x, 25.0f, 1e-3f) << "the sprite keeps its tilt";
    animator->StopWalks();
    EXPECT_TRUE(animator->CanIdle);
    EXPECT_NEAR(sprite->transform()->localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(SpriteMotion, SwapsItsPictureHalfwayThroughASquashAndATurnFinishesTheSwap) {
    auto* swapper = sprite->GetComponent<game::SpriteAnimator>();
    auto* renderer = sprite->GetComponent<engine::SpriteRenderer>();
    swapper->ChangeSprite("duck_quack");
    Step(4);  // 0.067 s in: squashing, the old picture still shows
    EXPECT_EQ(renderer->sprite, "duck_normal");
    EXPECT_FALSE(animator->CanIdle);
    Step(10);
    EXPECT_EQ(renderer->sprite, "duck_quack");
    Step(10);
    EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(animator->CanIdle);

    swapper->ChangeSprite("duck_normal");
    Step(2);
    // Two frames are 0.033 s, and the swap above still showed its old picture after four. The new
    // picture right after this call therefore comes from the turn, not from elapsed time.
    animator->Flip(true, false);
    EXPECT_EQ(renderer->sprite, "duck_normal") << "the turn finished the swap at once";
    EXPECT_TRUE(animator->CanIdle);
    // Twelve frames are 0.2 s, enough for the 0.15 s turn to reach its end at -1, the mirrored
    // sprite.
    Step(12);
    EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, -1.0f) << "facing right over 0.15 s";
}

}  // namespace
