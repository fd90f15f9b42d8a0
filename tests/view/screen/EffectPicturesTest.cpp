/*
 * Shows magic effects, projectiles, floating marks and the tutorial's pointer one at a time before
 * a fixed camera and checks what was drawn. SetUp links the packed content and declares the
 * component types before a test instantiates a prefab. The tests start the scripts by hand,
 * advance time in steps of 0.02 seconds and save a picture. They then measure the share of pixels
 * that left the flat background, with low limits for thin things such as a bolt and higher ones
 * for effects that cover ground.
 */
#include "app/services/SimpleLoader.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundProjector.h"
#include "engine/render/LineVisual.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"
#include "platform/sdl/SdlFonts.h"
#include "support/ScreenTest.h"
#include "view/EffectTypes.h"
#include "view/ViewStage.h"
#include "view/bullets/LaserBeam.h"
#include "view/bullets/ProjectileMover.h"
#include "view/effects/EffectScripts.h"
#include "view/effects/ModifyBase.h"
#include "view/feedback/FloatAnimation.h"
#include "view/feedback/FloatTextUtils.h"

#include <filesystem>

namespace kelvarra {
namespace {

/// The battle camera over the packed content, drawing offscreen.
class EffectPicturesTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        std::filesystem::create_directory_symlink(std::filesystem::path(KELVARRA_BINARY_DIR) / "kelvarra!assets",
                                                  m_installed);
        // No battle is started here: these types and the skeleton decoders are set up for prefabs
        // that run without units.
        engine::declareAudioTypes();
        engine::declareParticleTypes();
        engine::declareSkeletonTypes();
        engine::declareUiTypes();
        engine::registerSkeletonDecoders(engine::assets());
        declareViewTypes();
        declareEffectTypes();

        engine::Object& camera = engine::Object::create("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setEulerAngles({40, 0, 0});
        // This gives (0, 4.5, -5.1). At a pitch of 40 degrees the middle of the view meets the
        // ground 4.5 / tan 40° = 5.36 further on, at about z 0.26, so whatever stands at the
        // origin appears near the centre.
        camera.transform().setPosition(glm::vec3(0, 15, -17) * 0.3F);
        auto& lens = camera.addComponent<engine::Camera>();
        lens.orthographicSize = 2.2F;
        // drawnShare compares against these same bytes, 0x2b, 0x34 and 0x40. Change both together,
        // or the empty background counts as drawn.
        lens.background = engine::Color::parse("#2b3440").value();
    }
    void TearDown() override {
        // Runs after each test, whether or not it showed a text, and before the base class takes
        // down its own setup.
        FloatTextUtils::Clear();
        ScreenTest::TearDown();
    }

    /// The share of pixels that differ from the background.
    double drawnShare() {
        const engine::Image image = frame();
        std::size_t drawn = 0;
        // Four bytes make a pixel. Alpha is replaced by 255 so that only colour counts, and
        // differences within the tolerance of 12 are still background. In a picture of 10000
        // pixels, 200 drawn ones give 0.02.
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            drawn += test::near({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], 255}, {0x2b, 0x34, 0x40, 255}, 12)
                         ? 0
                         : 1;
        }
        return static_cast<double>(drawn) / (image.rgba.size() / 4.0);
    }

    /// Shows the magic effect at `path` sized for a reach of `size`, after `seconds` of it.
    void showMagic(const std::string& path, float size, float seconds) {
        engine::Object* const effect = SimpleLoader::InstantiateObject(path);
        ASSERT_NE(effect, nullptr) << path;
        // Either component may be absent from a prefab, and then its step is skipped. The size is
        // set before Play so that the effect starts at its final reach.
        if (auto* const modifier = effect->getComponent<ModifyBase>()) {
            modifier->SetSize(size);
            modifier->Play();
        }
        if (auto* const replay = effect->getComponent<AnimationPlay>()) {
            replay->Play();
        }
        // At 50 frames a second, 0.5 seconds are 25 frames. The cast drops a part frame: 0.35
        // seconds are 17.5 frames, so 17 run.
        runFrames(static_cast<int>(seconds * 50), 0.02F);
    }
};

TEST_F(EffectPicturesTest, ALightningStrikeDrawsOverTheGround) {
    showMagic("Prefabs/Magic/LL", 1.5F, 0.35F);
    savePicture("effect-lightning");
    EXPECT_GT(drawnShare(), 0.02);
}

TEST_F(EffectPicturesTest, AHealingCircleDraws) {
    showMagic("Prefabs/Magic/ZLS", 1.5F, 0.5F);
    savePicture("effect-healing");
    EXPECT_GT(drawnShare(), 0.02);
}

TEST_F(EffectPicturesTest, WildfireEmbersFlowOverTheScorchedGround) {
    // Built here instead of through showMagic, because the test needs the effect object afterwards
    // to reach its parts.
    engine::Object* const effect = SimpleLoader::InstantiateObject("Prefabs/Magic/RS");
    ASSERT_NE(effect, nullptr);
    effect->component<ModifyBase>().SetSize(1.5F);
    effect->component<AnimationPlay>().Play();
    runFrames(30, 0.02F);
    savePicture("effect-wildfire");
    EXPECT_GT(drawnShare(), 0.05);

    // The ground alone, without the flames that rise over it.
    for (engine::Object* const part : effect->at("View").children()) {
        part->setActive(part->name() == "Ground");
    }
    const auto& embers = effect->at("View/Ground/Embers").component<engine::GroundProjector>();
    ASSERT_TRUE(embers.material);
    // One frame passes after the parts are switched. The offset and the first image are then read
    // with no time between them, so they belong to the same moment.
    runFrames(1, 0.02F);
    const glm::vec2 before = embers.material->pictureLayout.offset;
    const engine::Image first = frame();
    runFrames(10, 0.02F);
    savePicture("effect-wildfire-ground");
    // Ten frames of 0.02 seconds are 0.2 seconds, and at 0.3 a second the picture layout moves by
    // 0.06.
    EXPECT_NEAR(embers.material->pictureLayout.offset.y - before.y, 0.3F * 0.2F, 1e-3);
    const engine::Image second = frame();
    const glm::ivec2 middle = m_size / 2;
    int changed = 0;
    // Samples 40 pixels, every third one of a strip 120 wide through the middle, and compares them
    // exactly. At least nine must differ.
    for (int x = middle.x - 60; x < middle.x + 60; x += 3) {
        changed += pixelIn(first, {x, middle.y}) != pixelIn(second, {x, middle.y}) ? 1 : 0;
    }
    EXPECT_GT(changed, 8) << "the embers moved on";
    // The counter-check: a pixel 150 rows from the middle must stay identical, so a change of the
    // whole picture cannot pass for moving embers.
    EXPECT_EQ(pixelIn(first, {middle.x, middle.y + 150}), pixelIn(second, {middle.x, middle.y + 150}))
        << "beyond the ground nothing moves";
}

TEST_F(EffectPicturesTest, EarthSpikesBurstWhenTheirSkillStrikes) {
    engine::Object* const effect = SimpleLoader::InstantiateObject("Prefabs/Magic/DDLH");
    ASSERT_NE(effect, nullptr);
    effect->component<ModifyBase>().SetSize(1.5F);
    effect->component<AnimationPlay>().Play();
    runFrames(10, 0.02F);
    // No skill runs in this test, so the strike is called by hand, 0.2 seconds after the start.
    // The 25 frames that follow give the burst half a second to show.
    effect->component<DDLHScript>().Attack();
    runFrames(25, 0.02F);
    savePicture("effect-spikes");
    EXPECT_GT(drawnShare(), 0.02);
}

TEST_F(EffectPicturesTest, ABoltFliesWithItsTrail) {
    engine::Object* const bolt = SimpleLoader::InstantiateObject("Prefabs/Bullets/arcane_attack");
    ASSERT_NE(bolt, nullptr);
    bolt->transform().setPosition({-1.5F, 0.8F, 0});
    // The quarter turn points the bolt across the view instead of along it, so its trail is seen
    // from the side.
    bolt->transform().setEulerAngles({0, 90, 0});
    bolt->component<ProjectileMover>().ProjectileStart();
    runFrames(15, 0.02F);
    savePicture("effect-bolt");
    EXPECT_GT(drawnShare(), 0.002);
}

TEST_F(EffectPicturesTest, ABeamRepeatsItsPulseAlongItsLength) {
    engine::Object* const root = SimpleLoader::InstantiateObject("Prefabs/Bullets/bantizan_attack");
    ASSERT_NE(root, nullptr);
    root->transform().setPosition({-1.5F, 0.6F, 0});
    auto& beam = root->at("Beam").component<LaserBeam>();
    // Longer than the 3 units from the root at x -1.5 to the hit point at x 1.5. The texture scale
    // expected below uses that 3, so it is the hit point that sets the drawn length, not this
    // reach.
    beam.AttackDistance = 10;
    beam.hitPoint = {1.5F, 0.6F, 0};
    runFrames(5, 0.02F);
    savePicture("effect-beam");
    const auto& line = root->at("Beam").component<engine::LineVisual>();
    ASSERT_TRUE(line.material);
    EXPECT_NEAR(line.material->pictureLayout.scale.x, 3 * beam.MainTextureLength, 1e-3);
    EXPECT_GT(drawnShare(), 0.002);
}

TEST_F(EffectPicturesTest, ADamageNumberPopsOut) {
    FloatTextUtils::Show("Prefabs/FloatTextDamage", -128, {0, 0.5F, 0});
    runFrames(10, 0.02F);
    savePicture("floating-damage");
    EXPECT_GT(drawnShare(), 0.002);
}

TEST_F(EffectPicturesTest, AChestOpensAboveTheHeroThatPicksItUp) {
    engine::Object& hero = engine::Object::create("hero");
    // Placed below the middle so that the chest above it comes into view. The hero has no visual
    // of its own, so it adds nothing to the drawn share.
    hero.transform().setPosition({0, -1.5F, 0});
    FloatAnimationUtils::Show("get_box", "kapai", hero.transform());
    runFrames(20, 0.02F);
    savePicture("floating-chest");
    EXPECT_GT(drawnShare(), 0.005);
    // TearDown clears only the float texts, so this test clears its float animation itself.
    FloatAnimationUtils::Clear();
}

TEST_F(EffectPicturesTest, TheTutorialsFingerTapsBesideItsFrame) {
    engine::Object& canvas = engine::Object::create("Canvas");
    canvas.addComponent<engine::UiCanvas>();
    canvas.addComponent<engine::UiRect>().stretch();
    engine::Object* const pointer = SimpleLoader::InstantiateObject("Prefabs/view/FingerUI");
    ASSERT_NE(pointer, nullptr);
    // Keeps the pointer's local placement and applies it relative to the canvas, which is
    // stretched first.
    pointer->setParent(&canvas, engine::Keep::LocalPlace);
    runFrames(20, 0.02F);
    savePicture("pointer-finger");
    EXPECT_GT(drawnShare(), 0.002);
}

} // namespace
} // namespace kelvarra
