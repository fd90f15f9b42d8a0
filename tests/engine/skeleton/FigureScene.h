/*
 * Sets up a posed figure for picture tests in two steps. The first function puts the rigs, the
 * people sheet and a knight built on them into the assets; the second finds them by path and
 * places a visible object, so it must run after the first.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/world/Object.h"

#include <string>

namespace kelvarra::test {

/// A knight of the game's rig and its sheet of people, for pictures of posed figures.
inline void addKnight(engine::Assets& assets) {
    // Both rigs are needed: the knight extends biped, which in turn extends figure.
    for (const char* rig : {"figure", "biped"}) {
        const std::string path = std::string("Res/Art/Rigs/") + rig + ".skeleton";
        assets.add({path, *engine::files::read(KELVARRA_SOURCE_DIR "/content/" + path)});
    }
    // The asset has a .png path but holds the bytes of the .svg source, since the sheets are asked
    // for by their .png name.
    assets.add({"Res/Art/people.png", *engine::files::read(KELVARRA_SOURCE_DIR "/content/Res/Art/people.svg")});
    assets.add({"Res/Test/knight.skeleton", R"({
      "extends": "Res/Art/Rigs/biped.skeleton",
      "parts": {"head": "head", "body": "tunic", "armFar": "sleeve", "armNear": "sleeve", "legFar": "boot",
                "legNear": "boot", "weapon": "sword", "back": "belt"},
      "skins": {"red": {"parts": {"weapon": "axe"}}}
    })"});
    assets.add({"Res/Test/knight_Atlas.asset", R"({"sheets": ["Res/Art/people.png"]})"});
}

/// A knight standing at `at`, three times its size, facing the camera of the render tests.
inline engine::SkeletonVisual& placeKnight(engine::Assets& assets, const glm::vec3& at, const std::string& skin,
                                           const std::string& animation = "stand", float time = 0) {
    engine::Object& object = engine::Object::create("knight " + skin);
    object.transform().setPosition(at);
    object.transform().setLocalScale(glm::vec3(3));
    auto& visual = object.addComponent<engine::SkeletonVisual>();
    visual.atlas = assets.find<engine::SkeletonAtlas>("Res/Test/knight_Atlas.asset");
    visual.setSkeleton(assets.find<engine::SkeletonData>("Res/Test/knight.skeleton"));
    visual.setSkin(skin);
    // The animation loops, but its start time is moved, so a time of 0.3 shows the pose 0.3
    // seconds in from the first frame.
    visual.setAnimation(animation, true)->startTime = time;
    return visual;
}

} // namespace kelvarra::test
