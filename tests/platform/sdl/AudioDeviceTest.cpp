/*
 * Loads, plays and stops clips through SdlAudio, with tones built in memory and with the music
 * packed by the build. SDL chooses its driver from SDL_AUDIODRIVER, so each test sets that before
 * it makes an SdlAudio. An unknown driver name stands for a machine without sound, and "dummy"
 * gives a working device without hardware.
 */
#include "engine/assets/Package.h"
#include "engine/core/Files.h"
#include "platform/sdl/SdlAudio.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace kelvarra::test {
namespace {

/// A WAV file of `seconds` of a quiet tone, 16-bit mono.
std::string toneWave(float seconds, int rate = 22050) {
    // Half a second at 22050 gives 11025 samples, and so 22050 bytes of data at two bytes each.
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = samples * 2;
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        // WAV numbers are stored low byte first: 22050 is 0x5622 and goes out as 22 56 00 00.
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>(value >> (8 * i) & 0xffU));
        }
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // plain samples
    put(1, 2); // one channel
    put(static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The sign flips every 25 samples, a square wave of 441 Hz at the default rate. The mask
        // leaves the low 16 bits, so -800 is stored as 0xfce0.
        put(static_cast<std::uint32_t>(static_cast<std::int16_t>((i / 25) % 2 == 0 ? 800 : -800)) & 0xffffU, 2);
    }
    return bytes;
}

// This is a view into the string, which has to live as long as the span is used.
std::span<const std::byte> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

TEST(AudioDeviceTest, WithoutASoundDeviceEverythingSucceedsSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    platform::SdlAudio audio;
    EXPECT_FALSE(audio.audible());
    const std::string tone = toneWave(0.5F);
    const engine::ClipId clip = audio.loadClip(bytesOf(tone));
    // Without a device, ids are still given out, so callers need no special case. Bytes that are
    // no sound are still told apart by the id 0.
    EXPECT_NE(clip, 0U);
    EXPECT_EQ(audio.loadClip(bytesOf("no sound at all")), 0U);
    const engine::VoiceId voice = audio.play(clip, 1, true);
    EXPECT_NE(voice, 0U);
    audio.setVolume(voice, 0.5F);
    // The voice has an id but does not count as playing, even though it was asked to loop.
    EXPECT_FALSE(audio.playing(voice));
    audio.stop(voice);
    audio.freeClip(clip);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(AudioDeviceTest, APlayedClipSoundsUntilStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.audible());
    const std::string tone = toneWave(3); // long enough to outlast the test on the real-time dummy device
    const engine::ClipId clip = audio.loadClip(bytesOf(tone));
    ASSERT_NE(clip, 0U);
    EXPECT_NEAR(audio.clipLength(clip), 3, 0.01F);
    EXPECT_EQ(audio.loadClip(bytesOf("RIFF but not really a wave file")), 0U);

    const engine::VoiceId looping = audio.play(clip, 0.5F, true);
    // One clip can sound in two voices at once, and stopping one must leave the other alone.
    const engine::VoiceId once = audio.play(clip, 1, false);
    ASSERT_NE(looping, 0U);
    EXPECT_NE(once, looping);
    EXPECT_TRUE(audio.playing(looping));
    audio.stop(looping);
    EXPECT_FALSE(audio.playing(looping));
    EXPECT_TRUE(audio.playing(once));
    audio.freeClip(clip); // halts what plays it
    EXPECT_FALSE(audio.playing(once));
    // The id of a freed clip gives no voice.
    EXPECT_EQ(audio.play(clip, 1, false), 0U);
}

TEST(AudioDeviceTest, TheGamesSoundsDecode) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.audible());
    const std::filesystem::path packed = std::filesystem::path(KELVARRA_BINARY_DIR) / "kelvarra!assets/res/music";
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packed)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Whether a file is a sound is judged by the path stored inside the package, not by its
        // name on disk.
        const engine::PackageContent content = engine::PackageContent::decode(*engine::files::read(entry.path()));
        if (content.path.ends_with(".wav") || content.path.ends_with(".ogg")) {
            const engine::ClipId clip = audio.loadClip(bytesOf(content.bytes));
            EXPECT_NE(clip, 0U) << content.path;
            EXPECT_GT(audio.clipLength(clip), 0.01F) << content.path;
            ++sounds;
        }
    }
    // Without a lower bound, a folder with no sounds in it would pass with nothing checked.
    EXPECT_GE(sounds, 10);
}

} // namespace
} // namespace kelvarra::test
