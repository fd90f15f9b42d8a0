/*
 * Plays music and sound effects, shows toasts and handles the back key, through one persistent
 * instance reachable as Am. Clips load asynchronously, so playback starts in a callback that
 * checks again that its player exists. Music remembers the requested name even while switched off,
 * and effects are held back for a short time after the same one has started. OnFrame drives the
 * back key's countdown and the expiry of those holds.
 */
#include "app/AudioManager.h"

#include "app/SDKManager.h"
#include "app/services/SimpleLoader.h"
#include "app/services/settings/XMLManage.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/JavaBridge.h"
#include "engine/input/Input.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"

namespace kelvarra {

void AudioManager::OnCreate() {
    // A second instance destroys its object and returns before it touches the settings or the
    // music of the first.
    if (Am && Am.get() != this) {
        object().destroyNow();
        return;
    }
    object().makePersistent();
    Am = this;
    // Whatever plays through the manager is decoded as the sounds of the engine are.
    engine::registerSoundDecoders(engine::assets());
    if (MusicPlayer) {
        MusicPlayer->volume = kMusicVolume;
    }
    // Any stored value other than "on" switches the music off. Going through the setter also
    // starts or stops playback.
    setBgmOn(XMLManage::Instance().getVal("bgm") == "on");
    m_bEffectOn = XMLManage::Instance().getVal("effect") == "on";
}

void AudioManager::setBgmOn(bool on) {
    m_bBgmOn = on;
    if (on) {
        // Resumes the remembered track, looped whatever the original request said. With no name
        // remembered, nothing is loaded.
        PlayMusic(m_strMusicFileName, true);
    } else {
        StopMusic();
    }
}

void AudioManager::PlayMusic(const std::string& name, bool loop) {
    if (m_bBgmOn && MusicPlayer) {
        if (MusicPlayer->playing()) {
            // Asking for the track that is already playing lets it run on without a restart, and
            // its loop setting stays as it was.
            if (name == m_strMusicFileName) {
                return;
            }
            StopMusic();
        }
        if (!name.empty()) {
            SimpleLoader::LoadAsync<engine::SoundClip>(name, this,
                                                       [this, loop](const std::shared_ptr<engine::SoundClip>& clip) {
                                                           if (MusicPlayer) {
                                                               MusicPlayer->clip = clip;
                                                               MusicPlayer->loop = loop;
                                                               MusicPlayer->play();
                                                           }
                                                       });
        }
    }
    // Set even when music is off, so that setBgmOn can start it later. It must stay after the
    // comparison above: set earlier, every new name would look like the current track and no
    // change would happen.
    m_strMusicFileName = name;
}

void AudioManager::StopMusic() {
    if (MusicPlayer && MusicPlayer->playing()) {
        MusicPlayer->stop();
    }
}

void AudioManager::PlaySound(const std::string& name) {
    // A repeat within the window is dropped, not queued.
    if (!m_bEffectOn || name.empty() || m_listSound.contains(name)) {
        return;
    }
    SimpleLoader::LoadAsync<engine::SoundClip>(name, this,
                                               [this, name](const std::shared_ptr<engine::SoundClip>& clip) {
                                                   if (SoundPlayer) {
                                                       SoundPlayer->clip = clip;
                                                       SoundPlayer->playOneShot(clip);
                                                   }
                                                   // The window starts when the sound starts, so two asks before the
                                                   // first arrives both play.
                                                   m_listSound.emplace(name, engine::frameTime().now());
                                               });
}

void AudioManager::MakeToast(const std::string& info) {
    lastToast = info;
    if (auto* const java = engine::Engine::current().findService<engine::JavaBridge>()) {
        // Without a Java side the message goes to the log; lastToast holds it in both cases.
        java->showToast(info);
    } else {
        engine::log::info("toast: " + info);
    }
}

void AudioManager::OnFrame() {
    followBackKey();
    forgetOldSounds();
}

void AudioManager::followBackKey() {
    const engine::Input& input = engine::service<engine::Input>();
    // Takes the state to ask about as a pointer to member, since one branch reacts to the press
    // and the other to the release.
    const auto backKey = [&input](bool (engine::Input::*state)(engine::Key) const) {
        return (input.*state)(engine::Key::Escape) || (input.*state)(engine::Key::Back);
    };
    SDKManager* const sdk = SDKManager::Instance();
    if (sdk == nullptr || sdk->GetPlatformId() == SDKBase::Platform::None) {
        const bool pressed = backKey(&engine::Input::pressed);
        const float delta = engine::frameTime().delta();
        // A _waitTime equal to the full window means idle, and anything less means that a first
        // press is being counted down. With a window of 2 and frames of 0.5, the first press
        // leaves 1.5; the next frames give 1, 0.5, 0 and then -0.5, which resets it to 2. A press
        // during the countdown quits.
        if (_waitTime < kBackKeyWindow) {
            _waitTime -= delta;
            if (_waitTime < 0) {
                _waitTime = kBackKeyWindow;
            }
            if (pressed) {
                engine::Engine::current().quit();
            }
        }
        // Comes after the countdown block so that the first press only shows the hint; in the
        // other order it would quit in the same frame. The exact comparison works because the
        // reset assigns this very constant.
        if (pressed && _waitTime == kBackKeyWindow) {
            MakeToast(kPressAgainToQuit);
            _waitTime -= delta;
        }
    } else if (backKey(&engine::Input::released)) {
        // With a real platform the SDK takes over quitting, and no second press is asked for here.
        sdk->SDKQuit();
    }
}

void AudioManager::forgetOldSounds() {
    const double now = engine::frameTime().now();
    // Until its entry is erased here, a sound cannot be asked for again.
    std::erase_if(m_listSound, [now](const auto& entry) { return entry.second < now - kRepeatWindow; });
}

void declareAudioManager() {
    // Members are registered under strings, so renaming one in C++ does not change the name it is
    // registered by.
    engine::declareComponent<AudioManager>("AudioManager")
        .field("MusicPlayer", &AudioManager::MusicPlayer)
        .field("SoundPlayer", &AudioManager::SoundPlayer)
        .property("BgmOn", &AudioManager::BgmOn, &AudioManager::setBgmOn)
        .property("EffectOn", &AudioManager::EffectOn, &AudioManager::setEffectOn)
        .staticProperty("Am", [] { return AudioManager::Am.get(); })
        .method("PlayMusic", &AudioManager::PlayMusic)
        .method("StopMusic", &AudioManager::StopMusic)
        .method("PlaySound", &AudioManager::PlaySound)
        .method("MakeToast", &AudioManager::MakeToast);
}

} // namespace kelvarra
