#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <map>
#include <string>

namespace kelvarra {

/// The application's one music and sound player, which persists across scenes. It follows the music and sound
/// switches of the settings, keeps the name of the music also while music is off, plays a sound at most once in
/// `kRepeatWindow`, and owns the back key: without a platform channel a first press shows a toast and a second within
/// two seconds quits; with one, the platform's exit is asked for. Names are paths below "Res/" with their suffix.
class AudioManager : public engine::Component {
public:
    static constexpr float kMusicVolume = 0.3F;
    /// Seconds within which a sound already started is not started again.
    static constexpr double kRepeatWindow = 0.1;
    /// Seconds within which a second press of the back key quits.
    static constexpr float kBackKeyWindow = 2;
    static constexpr const char* kPressAgainToQuit = "再按一次退出";

    /// The live manager; null before the first is made.
    static inline engine::Handle<AudioManager> Am;

    engine::Handle<engine::SoundSource> MusicPlayer;
    engine::Handle<engine::SoundSource> SoundPlayer;

    bool m_bBgmOn = false;
    bool m_bEffectOn = false;
    std::string m_strMusicFileName;
    /// The back key's window: `kBackKeyWindow` while closed, less while it counts down after a first press.
    float _waitTime = kBackKeyWindow;
    /// Sounds started lately, by name, with the engine time at which each started.
    std::map<std::string, double> m_listSound;

    bool BgmOn() const { return m_bBgmOn; }
    /// On plays the remembered music, looping; off stops the music.
    void setBgmOn(bool on);
    bool EffectOn() const { return m_bEffectOn; }
    /// A sound already playing goes on.
    void setEffectOn(bool on) { m_bEffectOn = on; }

    void PlayMusic(const std::string& name, bool loop);
    void StopMusic();
    void PlaySound(const std::string& name);

    /// Shows `info` briefly. This build has no toast of its own, so it goes to the log, and `lastToast`.
    static void MakeToast(const std::string& info);
    static inline std::string lastToast;

    void OnCreate() override;
    void OnFrame() override;

private:
    void followBackKey();
    void forgetOldSounds();
};

void declareAudioManager();

} // namespace kelvarra
