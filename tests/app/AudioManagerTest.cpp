/*
 * Drives AudioManager against a sound device that only keeps records and a keyboard that the test
 * operates. Each test builds its manager from a template with the music and effect settings
 * already written, makes requests, and runs frames so that clips can load and time can pass. What
 * was heard is then read from the device: the voices still playing, and the number started so far.
 * The back key and the single instance are checked through the manager's static members and the
 * engine's quitting flag.
 */
#include "app/AudioManager.h"

#include "AppFixture.h"
#include "app/services/settings/XMLManage.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/Audio.h"
#include "engine/device/InputDevice.h"
#include "engine/input/ScriptedInputDevice.h"

#include <map>

namespace kelvarra::test {
namespace {

/// Voices that play until stopped, and what started them.
class PlayingAudio final : public engine::AudioDevice {
public:
    // Clips are numbered from 1 in loading order; 0 is the answer for empty bytes.
    engine::ClipId loadClip(std::span<const std::byte> bytes) override { return bytes.empty() ? 0 : ++lastClip; }
    void freeClip(engine::ClipId /*clip*/) override {}
    float clipLength(engine::ClipId /*clip*/) const override { return 1; }
    engine::VoiceId play(engine::ClipId clip, float volume, bool loop) override {
        // Voice numbers are not used twice, so `started` is both the newest voice and the count of
        // all plays. Tests compare it when they need to know whether something played again.
        voices[++started] = {clip, volume, loop};
        return started;
    }
    // at() throws for a voice that has been stopped, so a volume change on a dead voice fails the
    // test instead of passing unseen.
    void setVolume(engine::VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
    void stop(engine::VoiceId voice) override { voices.erase(voice); }
    bool playing(engine::VoiceId voice) const override { return voices.contains(voice); }

    struct Voice {
        engine::ClipId clip;
        float volume;
        bool loop;
    };
    std::map<engine::VoiceId, Voice> voices;
    engine::ClipId lastClip = 0;
    engine::VoiceId started = 0;
};

// The text and the four zero bytes make 16 bytes, and zeros fill the rest up to 44. PlayingAudio
// looks no further than whether the bytes are empty.
std::string silentWave() {
    std::string bytes = "RIFF" + std::string(4, '\0') + "WAVEfmt ";
    bytes.resize(44, '\0');
    return bytes;
}

class AudioManagerTest : public AppTest {
protected:
    AudioManagerTest() {
        m_engine.provide<engine::AudioDevice>(m_audio);
        m_engine.provide<engine::InputDevice>(m_keys);
        for (const char* name : {"music/bgm/main.wav", "music/bgm/splash.wav", "music/effects/btn_clicked.wav"}) {
            installTemplate(std::string("Res/") + name, silentWave());
        }
    }

    // The settings are written before the manager is instantiated, so it starts its life with
    // them. The template stays in the assets under its path, where a test can find it to build a
    // second manager.
    AudioManager& makeManager(bool music, bool sounds) {
        XMLManage::Instance().Change("bgm", music ? "on" : "off");
        XMLManage::Instance().Change("effect", sounds ? "on" : "off");
        m_engine.assets().add({"Res/Test/AudioManager.object", R"({
          "components": {"AudioManager": {"MusicPlayer": "&music", "SoundPlayer": "&sound"}},
          "children": [{"name": "music", "components": {"SoundSource": {}}},
                       {"name": "sound", "components": {"SoundSource": {}}}]})"});
        const auto host = m_engine.assets().find<engine::ObjectTemplate>("Res/Test/AudioManager.object");
        return host->instantiate()->component<AudioManager>();
    }

    /// Voices playing the clip loaded `nth`, counting from 1.
    int playingClip(engine::ClipId nth) const {
        return static_cast<int>(
            std::ranges::count_if(m_audio->voices, [nth](const auto& v) { return v.second.clip == nth; }));
    }

    void TearDown() override {
        // Am is static and would otherwise carry this test's manager into the next test.
        AudioManager::Am = nullptr;
        AppTest::TearDown();
    }

    std::shared_ptr<PlayingAudio> m_audio = std::make_shared<PlayingAudio>();
    std::shared_ptr<engine::ScriptedInputDevice> m_keys = std::make_shared<engine::ScriptedInputDevice>();
};

TEST_F(AudioManagerTest, MusicOffRemembersTheNameAndOnPlaysItLooping) {
    AudioManager& manager = makeManager(false, false);
    // The request passes false, yet the voice that setBgmOn starts later is expected to loop.
    manager.PlayMusic("music/bgm/main.wav", false);
    runFrames(3);
    EXPECT_TRUE(m_audio->voices.empty());
    manager.setBgmOn(true);
    runFrames(3);
    ASSERT_EQ(m_audio->voices.size(), 1U);
    EXPECT_TRUE(m_audio->voices.begin()->second.loop);
    EXPECT_FLOAT_EQ(m_audio->voices.begin()->second.volume, AudioManager::kMusicVolume);

    // The same name goes on without a restart; another stops it and plays itself.
    const engine::VoiceId playing = m_audio->voices.begin()->first;
    manager.PlayMusic("music/bgm/main.wav", true);
    runFrames(3);
    EXPECT_EQ(m_audio->voices.begin()->first, playing);
    manager.PlayMusic("music/bgm/splash.wav", true);
    runFrames(3);
    ASSERT_EQ(m_audio->voices.size(), 1U);
    EXPECT_NE(m_audio->voices.begin()->first, playing);
    // No frame runs between the switch and the check: turning the music off has to stop the voice
    // at once, while the name stays for the next time it is turned on.
    manager.setBgmOn(false);
    EXPECT_TRUE(m_audio->voices.empty());
    EXPECT_EQ(manager.m_strMusicFileName, "music/bgm/splash.wav");
}

// Voices here do not end by themselves, so the test counts starts and not the voices that are
// playing.
TEST_F(AudioManagerTest, ASoundPlaysOnceWithinATenthOfASecondOfItsStart) {
    AudioManager& manager = makeManager(false, true);
    manager.PlaySound("music/effects/btn_clicked.wav");
    manager.PlaySound("music/effects/btn_clicked.wav"); // asked before the first arrived: both play
    runFrames(2, 0.01F);
    EXPECT_EQ(m_audio->started, 2U);
    // At most 0.02 s have passed since the two sounds started, so this request is dropped and the
    // count stays at 2.
    manager.PlaySound("music/effects/btn_clicked.wav");
    runFrames(2, 0.01F);
    EXPECT_EQ(m_audio->started, 2U);
    // Twelve more frames add 0.12 s, which alone is longer than the tenth of a second, so the next
    // request plays.
    runFrames(12, 0.01F);
    manager.PlaySound("music/effects/btn_clicked.wav");
    runFrames(2, 0.01F);
    EXPECT_EQ(m_audio->started, 3U);

    manager.setEffectOn(false);
    // Waits 0.2 s first, so that the silence that follows comes from the switched-off effects and
    // not from the limit on repeats.
    runFrames(20, 0.01F);
    manager.PlaySound("music/effects/btn_clicked.wav");
    manager.PlaySound("music/missing.wav");
    runFrames(3, 0.01F);
    EXPECT_EQ(m_audio->started, 3U);
}

TEST_F(AudioManagerTest, TheBackKeyTwiceWithinTwoSecondsQuits) {
    makeManager(false, false);
    // One press takes two frames, 0.1 s down and 0.1 s up, so the time since the key went down is
    // already running when it returns.
    const auto press = [this] {
        m_keys->key(engine::Key::Escape, true);
        runFrames(1, 0.1F);
        m_keys->key(engine::Key::Escape, false);
        runFrames(1, 0.1F);
    };
    press();
    EXPECT_EQ(AudioManager::lastToast, AudioManager::kPressAgainToQuit);
    runFrames(25, 0.1F); // 2.6 s: the window has closed
    // Cleared so that the next comparison can only succeed if the second press shows the toast
    // again.
    AudioManager::lastToast.clear();
    press();
    EXPECT_EQ(AudioManager::lastToast, AudioManager::kPressAgainToQuit);
    EXPECT_FALSE(m_engine.quitting());
    // Together with the release frame about 0.9 s go by after the second press, well inside the
    // two seconds, so the third press quits.
    runFrames(8, 0.1F);
    m_keys->key(engine::Key::Escape, true);
    runFrames(15, 0.1F); // held for longer than a second: one press
    EXPECT_TRUE(m_engine.quitting());
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItself) {
    // Has to come first, because it also adds the template that the lookup below finds.
    makeManager(false, false);
    const engine::Handle<AudioManager> first = AudioManager::Am;
    const auto host = m_engine.assets().find<engine::ObjectTemplate>("Res/Test/AudioManager.object");
    // The second manager removes its own object while it is being instantiated, so the caller gets
    // null and Am still refers to the first one.
    EXPECT_EQ(host->instantiate(), nullptr);
    EXPECT_EQ(AudioManager::Am, first);
    EXPECT_EQ(engine::world().findAll<AudioManager>().size(), 1U);
}

} // namespace
} // namespace kelvarra::test
