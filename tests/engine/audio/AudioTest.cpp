/*
 * Drives the Audio service, SoundSource components and SelfDestruct through whole engine frames,
 * and looks at what reaches the audio device. Most sound tests provide a RecordingAudio before
 * playing anything, then compare its voices, loads and freed clips with what the sources were
 * told. One test provides no device and expects silence without errors. Changes to a source's
 * fields reach a running voice only after a frame has run.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundSource.h"
#include "engine/reflect/Json.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "support/EngineTest.h"

#include <map>

namespace kelvarra::engine {
namespace {

/// The header of a WAV file with no samples.
std::string emptyWave() {
    // The tags and the size field make 16 bytes, and the resize pads them with zeros to 44. The
    // NULs come from a counted string, because a plain literal would end at the first one.
    std::string bytes = "RIFF" + std::string(4, '\0') + "WAVEfmt ";
    bytes.resize(44, '\0');
    return bytes;
}

/// Remembers what the engine asked of it, with voices that play until stopped.
class RecordingAudio final : public AudioDevice {
public:
    // Ids count up from 1 in order of loading, so a test can tell a clip by its number; 0 means
    // that there was nothing to load.
    ClipId loadClip(std::span<const std::byte> bytes) override { return bytes.empty() ? 0 : ++loads; }
    void freeClip(ClipId clip) override { freed.push_back(clip); }
    float clipLength(ClipId /*clip*/) const override { return 1.5F; }
    VoiceId play(ClipId clip, float volume, bool loop) override {
        voices[++lastVoice] = {clip, volume, loop};
        return lastVoice;
    }
    // at() throws for a voice that was stopped, so the engine can't go on adjusting an ended voice
    // unnoticed.
    void setVolume(VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
    void stop(VoiceId voice) override { voices.erase(voice); }
    bool playing(VoiceId voice) const override { return voices.contains(voice); }

    struct Voice {
        ClipId clip;
        float volume;
        bool loop;
    };
    std::map<VoiceId, Voice> voices;
    std::vector<ClipId> freed;
    ClipId loads = 0;
    VoiceId lastVoice = 0;
};

class AudioTest : public test::EngineTest {
protected:
    AudioTest() {
        // The clip is added as raw bytes and becomes a SoundClip through these decoders when
        // click() asks for it.
        registerSoundDecoders(m_engine.assets());
        m_engine.assets().add({"Res/music/effects/click.wav", emptyWave()});
    }
    std::shared_ptr<SoundClip> click() { return m_engine.assets().find<SoundClip>("Res/music/effects/click.wav"); }
};

TEST_F(AudioTest, WithoutADeviceEverythingSucceedsSilently) {
    Object& speaker = Object::create("speaker");
    SoundSource& source = speaker.addComponent<SoundSource>();
    source.clip = click();
    ASSERT_TRUE(source.clip);
    source.loop = true;
    source.play();
    source.playOneShot(click());
    source.volume = 0.5F;
    runFrames(2);
    // Even a looping source counts as not playing, since there is no voice behind it.
    EXPECT_FALSE(source.playing());
    source.stop();
    EXPECT_EQ(m_engine.service<Audio>().length(click()), 0);
    speaker.destroyNow();
}

TEST_F(AudioTest, BytesThatAreNoSoundAreRefused) {
    m_engine.assets().add({"Res/music/broken.ogg", "not a sound at all"});
    EXPECT_EQ(m_engine.assets().find<SoundClip>("Res/music/broken.ogg"), nullptr);
    EXPECT_THAT(m_log.errors(), testing::Contains(testing::HasSubstr("no WAV or Ogg")));
    EXPECT_EQ(SilentAudio().loadClip({}), 0U); // an empty clip is no sound either
}

TEST_F(AudioTest, ASourceFollowsItsVolumeAndMuteAndStopsWhenDisabled) {
    auto device = std::make_shared<RecordingAudio>();
    m_engine.provide<AudioDevice>(device);
    Object& speaker = Object::create("speaker");
    SoundSource& source = speaker.addComponent<SoundSource>();
    source.clip = click();
    source.volume = 0.8F;
    source.loop = true;
    source.playOnStart = true;
    runFrames(1);
    ASSERT_TRUE(source.playing());
    // Kept now, because the one-shot below becomes the new lastVoice.
    const VoiceId voice = device->lastVoice;
    EXPECT_TRUE(device->voices.at(voice).loop);
    source.playOneShot(click(), 0.5F);
    // A one-shot's own volume is multiplied by that of its source: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(device->voices.at(device->lastVoice).volume, 0.4F);
    EXPECT_EQ(device->loads, 1U); // decoded once for both

    source.mute = true;
    runFrames(1);
    // Muting turns the voice down to 0 but leaves it running; at() would throw if it had been
    // stopped.
    EXPECT_EQ(device->voices.at(voice).volume, 0);
    source.mute = false;
    source.volume = 0.2F;
    runFrames(1);
    EXPECT_FLOAT_EQ(device->voices.at(voice).volume, 0.2F);
    // The one-shot keeps its factor of 0.5 and follows the source's new volume: 0.5 * 0.2 = 0.1.
    EXPECT_FLOAT_EQ(device->voices.at(device->lastVoice).volume, 0.1F);
    EXPECT_FLOAT_EQ(m_engine.service<Audio>().length(click()), 1.5F);

    speaker.setActive(false);
    // Both the loop and the one-shot must be gone, not just the source's main voice.
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioTest, ASceneLoadedAloneFreesTheClipsThatItLeavesSilent) {
    auto device = std::make_shared<RecordingAudio>();
    m_engine.provide<AudioDevice>(device);
    for (const char* name : {"music", "roar", "horn"}) {
        m_engine.assets().add({std::string("Res/music/") + name + ".wav", emptyWave()});
    }
    const auto clip = [&](const char* name) {
        return m_engine.assets().find<SoundClip>(std::string("Res/music/") + name + ".wav");
    };
    const auto loadScene = [&](const char* name, SceneMode mode) {
        // The scene has no objects, so nothing in it plays or holds a clip.
        const auto scene = std::make_shared<SceneAsset>(parseJson(R"({"objects": []})"));
        scene->setName(name);
        world().loadScene(scene, mode);
    };
    Audio& audio = m_engine.service<Audio>();
    // The music loops on; a battle's roar and horn have sounded and ended.
    audio.play(clip("music"), 1, true);
    // Stopping the voice on the device makes it look as if the sound had run out. The clips load
    // in the order music 1, roar 2, horn 3.
    device->stop(audio.play(clip("roar"), 1, false));
    device->stop(audio.play(clip("horn"), 1, false));
    runFrames(2);
    loadScene("Beside", SceneMode::Additive);
    runFrames(10);
    ASSERT_EQ(audio.loadedCount(), 3U) << "a scene beside the others frees nothing";
    // The main screen again, alone, loaded at the end of the next frame: the horn sounds in its first frames and stays,
    // as the music does.
    loadScene("Main", SceneMode::Single);
    runFrames(2);
    // Played after the scene has loaded but before the unused clips go. If they were freed at the
    // load itself, the horn would be freed too and have to be decoded again.
    device->stop(audio.play(clip("horn"), 1, false));
    runFrames(10);
    EXPECT_EQ(audio.loadedCount(), 2U);
    EXPECT_THAT(device->freed, testing::ElementsAre(2U)) << "the roar, decoded second";
    const ClipId loads = device->loads;
    audio.play(clip("roar"), 1, false);
    EXPECT_EQ(device->loads, loads + 1) << "decoded again when it plays again";
}

TEST_F(AudioTest, SelfDestructEndsItsObjectAfterItsSeconds) {
    Object& spark = Object::create("spark");
    spark.addComponent<SelfDestruct>().seconds = 0.5F;
    // A handle turns false once its object is destroyed, where the reference would dangle.
    const Handle<Object> handle(spark);
    // 30 frames of 1/64 s make 0.469 s, just short of the 0.5 s; the 4 below bring it to 0.531 s.
    // Sixty-fourths are exact in binary, so the sum gathers no rounding error.
    runFrames(30, 1.0F / 64);
    EXPECT_TRUE(handle);
    runFrames(4, 1.0F / 64);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace kelvarra::engine
