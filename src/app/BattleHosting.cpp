/*
 * Puts application services behind the battle's interfaces: sounds and the two sound switches go
 * to the audio manager, questions to the alert request, and results to the script connection. The
 * adapters keep no state of their own and look up AudioManager::Am on each call, so they can be
 * installed before a manager exists; sound calls made until then are dropped. Battle and effect
 * sounds share the same path rule before they reach the manager.
 */
#include "app/BattleHosting.h"

#include "app/AudioManager.h"
#include "app/ScriptConnectionHost.h"
#include "engine/core/Engine.h"
#include "scene/ports/UiBattleScreen.h"
#include "scene/ports/UiTutorialScreen.h"
#include "scene/requests/AlertRequest.h"
#include "scene/requests/DialogUtils.h"
#include "view/ViewStage.h"
#include "view/hooks/EffectSounds.h"

#include <filesystem>

namespace kelvarra {
namespace {

/// Sounds are packed as ".wav"; the battle names some without it.
std::string soundPath(const std::string& name) {
    // Only the last part of the path is examined: "v1.2/hit" becomes "v1.2/hit.wav", while
    // "hit.mp3" stays as it is.
    return std::filesystem::path(name).has_extension() ? name : name + ".wav";
}

class AppBattleScreen final : public UiBattleScreen {
public:
    void playSound(const std::string& path) override {
        if (AudioManager::Am) {
            AudioManager::Am->PlaySound(soundPath(path));
        }
    }
    void setMusic(bool on) override {
        if (AudioManager::Am) {
            AudioManager::Am->setBgmOn(on);
        }
    }
    void setSoundEffects(bool on) override {
        if (AudioManager::Am) {
            AudioManager::Am->setEffectOn(on);
        }
    }

    void confirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel) override {
        AlertRequest::Instance().show(AlertRequest::ButtonType::OkAndCancel, std::move(ok), std::move(cancel), text, "",
                                      "");
    }
    bool saveResult(int opponentId, int win, int ownRace, int opponentRace, int offline) override {
        return ScriptConnectionHost::saveResult({opponentId, win, ownRace, opponentRace, offline});
    }
    void showNetworkError() override { NetErrorViewRequest::Show(); }
    void showModal(engine::Object& parent, const std::string& templatePath, const std::string& mediator) override {
        DialogUtils::ShowModal(&parent, templatePath, mediator, engine::Value());
    }
};

class AppEffectSounds final : public EffectSounds {
public:
    void PlaySound(const std::string& name) override {
        if (AudioManager::Am) {
            AudioManager::Am->PlaySound(soundPath(name));
        }
    }
};

} // namespace

void installBattleHosting(engine::Engine& engine) {
    // This stands outside the check below and runs on every call, so that a repeat changes nothing
    // rests here on installViews itself.
    installViews(engine);
    // The EffectSounds service doubles as the mark that the installation is done. An engine that
    // already has one, from whatever source, therefore keeps the current battle and tutorial
    // screens too.
    if (engine.findService<EffectSounds>() == nullptr) {
        engine.provide<EffectSounds>(std::make_shared<AppEffectSounds>());
        BattleScreen::setCurrent(std::make_shared<AppBattleScreen>());
        TutorialScreen::setCurrent(std::make_shared<UiTutorialScreen>());
    }
}

} // namespace kelvarra
