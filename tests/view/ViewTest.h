#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Package.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Rendering.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/ui/UiTypes.h"
#include "engine/world/World.h"
#include "support/EngineTest.h"
#include "view/EffectTypes.h"

namespace kelvarra::test {

/// An engine whose installed content is what the test puts there, with the view's components declared.
class ViewTest : public EngineTest {
protected:
    ViewTest() {
        engine::declareAudioTypes();
        engine::installRendering(m_engine);
        engine::declareParticleTypes();
        engine::declareSkeletonTypes();
        engine::declareUiTypes();
        engine::registerSkeletonDecoders(engine::assets());
        declareEffectTypes();
        installManifest({});
    }

    /// Package → the packages it refers to, all in lower case.
    void installManifest(engine::Manifest::Table dependencies) const {
        engine::files::write(m_installed + "/StreamingAssets", engine::Manifest(std::move(dependencies)).encode());
    }

    /// Installs an object template under its short path, such as "Prefabs/bullet".
    void installTemplate(const std::string& path, const std::string& json) const {
        const std::string package = "Res/" + path + ".object";
        engine::files::write(m_installed + "/" + engine::lowerCase(package),
                             engine::PackageContent{package, json}.encode());
    }

    /// Installs a package of raw bytes under its whole path, such as "Res/Animation/a/a.skeleton".
    void installPackage(const std::string& package, const std::string& bytes) const {
        engine::files::write(m_installed + "/" + engine::lowerCase(package),
                             engine::PackageContent{package, bytes}.encode());
    }

    /// Installs the skeleton `name` in the folder `dir` ("Animation/Treasure/get_box/"), with no parts: its skins
    /// and animations are the given JSON objects, such as `{"open": {"duration": 1}}`.
    void installSkeleton(const std::string& dir, const std::string& name, const std::string& skins,
                         const std::string& animations) const {
        installPackage("Res/" + dir + name + ".skeleton",
                       R"({"bones": {"root": {}}, "skins": )" + skins + R"(, "animations": )" + animations + "}");
        installPackage("Res/" + dir + name + "_Atlas.asset", R"({"sheets": []})");
    }

    /// Runs physics steps of 0.02 s in frames of that length.
    void runSteps(int count) { runFrames(count, engine::Time::kPhysicsStep); }
};

} // namespace kelvarra::test
