// The background music: the clips, the choice of the sound output, and the
// audio thread's commands played through an ALSA file device.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "desktop/audio.h"
#include "desktop/audio_player.h"
#include "desktop_support.h"
#include "app/fileio.h"
#include "test_support.h"

namespace pm {
namespace {

using namespace std::chrono_literals;
using test::ScopedEnv;
using test::TempDir;

const std::string& clip_file(const char* name) {
    static std::string music = read_file(std::string(PM_SOURCE_DIR) + "/assets/audio/music.mp3").value_or("");
    static std::string chime = read_file(std::string(PM_SOURCE_DIR) + "/assets/audio/chime.mp3").value_or("");
    return std::string_view(name) == "music" ? music : chime;
}

MusicClips source_clips() { return {clip_file("music"), clip_file("chime")}; }

constexpr const char* NO_DEVICE_LINE = "audio: aucun périphérique de sortie, musique désactivée";

// ALSA reads its configuration from this file only while the scope lasts.
struct AlsaConfig {
    TempDir dir;
    ScopedEnv env;
    explicit AlsaConfig(const std::string& text) : env("ALSA_CONFIG_PATH", dir.file("asound.conf")) {
        std::string conf = text;
        for (size_t at; (at = conf.find("@DIR@")) != std::string::npos;) conf.replace(at, 5, dir.path());
        EXPECT_EQ(write_file_atomic(dir.file("asound.conf"), conf), std::nullopt);
    }
    std::string written() const { return read_file(dir.file("out.raw")).value_or(""); }
};

// A default device that writes what it plays to out.raw.
const char* FILE_DEVICE = R"(
pcm.!default { type file; slave.pcm "sink"; file "@DIR@/out.raw"; format "raw" }
pcm.sink { type null }
)";

TEST(MusicClips, DecodeToTheirLengthAndTheMusicLoopsWithoutASeam) {
    auto music = decode_mp3(clip_file("music"));
    ASSERT_TRUE(music);
    // The encoder's delay and padding are trimmed: exactly 48 bars of 2.5 s,
    // so the repeat lands on the beat.
    EXPECT_EQ(music->size() / AUDIO_CHANNELS, 120u * AUDIO_RATE);
    // The end flows into the start: no jump between the last and the first
    // sample, and the same loudness on both sides of the seam.
    auto rms = [&](size_t from, size_t frames) {
        double sum = 0;
        for (size_t i = from * 2; i < (from + frames) * 2; ++i) sum += (*music)[i] * (*music)[i];
        return std::sqrt(sum / (frames * 2));
    };
    size_t n = music->size() / 2, window = AUDIO_RATE / 10;
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_LT(std::fabs((*music)[(n - 1) * 2 + ch] - (*music)[ch]), 0.05f) << "channel " << ch;
    double before = rms(n - window, window), after = rms(0, window);
    EXPECT_GT(before, 0.005);
    EXPECT_LT(std::fabs(before - after) / std::max(before, after), 0.5);

    auto chime = decode_mp3(clip_file("chime"));
    ASSERT_TRUE(chime);
    double seconds = static_cast<double>(chime->size() / AUDIO_CHANNELS) / AUDIO_RATE;
    EXPECT_GT(seconds, 5.5);
    EXPECT_LT(seconds, 6.5);

    EXPECT_EQ(decode_mp3("not an mp3 at all, just text"), std::nullopt);
    EXPECT_EQ(decode_mp3(""), std::nullopt);
}

TEST(AudioOutput, DefaultThenHintedDevicesNeverNull) {
    struct Case {
        const char* what;
        const char* conf;
        std::optional<std::string> device;
    } cases[] = {
        {"the default device", FILE_DEVICE, "default"},
        {"no device at all", "", std::nullopt},
        {"only the null device", R"(pcm.null { type null; hint { show on; description "Null" } })", std::nullopt},
        {"a listed device when there is no default",
         R"(pcm.null { type null; hint { show on; description "Null" } }
            pcm.speaker { type file; slave.pcm "null"; file "@DIR@/out.raw"; format "raw";
                          hint { show on; description "Speaker" } })",
         "speaker"},
    };
    for (const Case& c : cases) {
        AlsaConfig alsa(c.conf);
        auto out = AudioOutput::open_default();
        EXPECT_EQ(out ? std::optional<std::string>(out->device()) : std::nullopt, c.device) << c.what;
    }
}

struct MusicFixture : ::testing::Test {
    AlsaConfig alsa{FILE_DEVICE};
    std::unique_ptr<AudioOutput> output = AudioOutput::open_default();
    AudioThreadState state;
    MusicClips clips = source_clips();

    void SetUp() override { ASSERT_TRUE(output); }
    void TearDown() override { state = {}; }
    void run(const MusicCommand& c) { handle_music_command(*output, state, clips, c); }
    // Waits until the music has played past `frames`.
    bool music_passes(uint64_t frames) {
        return test::run_events_until([&] { return state.music && state.music->position() > frames; });
    }
};

TEST_F(MusicFixture, PlaysPausesAndResumesWhereItStopped) {
    run(MusicCommand::music(true));
    ASSERT_TRUE(state.music);
    ASSERT_TRUE(music_passes(AUDIO_RATE));
    Player* first = state.music.get();
    run(MusicCommand::music(true));
    EXPECT_EQ(state.music.get(), first) << "a second Music on does not restart";
    EXPECT_FALSE(state.music->is_paused());

    run(MusicCommand::music(false));
    EXPECT_TRUE(state.music->is_paused());
    std::this_thread::sleep_for(50ms);
    uint64_t paused_at = state.music->position();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(state.music->position(), paused_at) << "nothing plays while paused";

    run(MusicCommand::music(true));
    EXPECT_EQ(state.music.get(), first);
    ASSERT_TRUE(music_passes(paused_at));
    EXPECT_GE(state.music->position(), paused_at) << "resumed, not restarted";

    // What the device received is sound, not silence.
    std::string raw = alsa.written();
    EXPECT_GT(raw.size(), static_cast<size_t>(AUDIO_RATE) * 4);
    EXPECT_NE(raw.find_first_not_of('\0'), std::string::npos);
}

TEST_F(MusicFixture, StopAndChimeEndTheMusic) {
    run(MusicCommand::music(false));
    run(MusicCommand::stop());
    EXPECT_FALSE(state.music) << "nothing to pause or stop";

    // The test device takes sound as fast as it comes, so the player's count
    // grows quickly: a long head start tells a fresh count from a kept one
    // however late this thread looks at it.
    run(MusicCommand::music(true));
    ASSERT_TRUE(music_passes(120u * AUDIO_RATE));
    run(MusicCommand::stop());
    EXPECT_FALSE(state.music);
    run(MusicCommand::music(true));
    ASSERT_TRUE(state.music);
    EXPECT_LT(state.music->position(), 120u * AUDIO_RATE) << "after Stop it starts from the beginning";

    run(MusicCommand::chime());
    EXPECT_FALSE(state.music);
    ASSERT_TRUE(state.chime);
    EXPECT_TRUE(state.chime->has_sound());
    Player* first_chime = state.chime.get();
    ASSERT_TRUE(test::run_events_until([&] { return state.chime->position() > 0; }));
    run(MusicCommand::chime());
    ASSERT_TRUE(state.chime);
    EXPECT_NE(state.chime.get(), first_chime) << "a second chime starts again";
    run(MusicCommand::stop());
    EXPECT_TRUE(state.chime->has_sound() || state.chime->position() > 0) << "Stop leaves the chime alone";
    // The chime is played once: it runs out.
    ASSERT_TRUE(test::run_events_until([&] { return !state.chime->has_sound(); }, 20s));
    EXPECT_GT(state.chime->position(), 5u * AUDIO_RATE);
}

TEST_F(MusicFixture, VolumeIsClampedAndKeptForNewPlayers) {
    run(MusicCommand::volume(0.4f));
    run(MusicCommand::music(true));
    ASSERT_TRUE(state.music);
    EXPECT_FLOAT_EQ(state.music->volume(), 0.4f) << "set before any player";
    struct Case {
        float sent;
        float kept;
    } cases[] = {{1.7f, 1.0f}, {-0.3f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        run(MusicCommand::volume(c.sent));
        EXPECT_FLOAT_EQ(state.volume, c.kept) << c.sent;
        EXPECT_FLOAT_EQ(state.music->volume(), c.kept) << c.sent;
    }
    run(MusicCommand::volume(0.6f));
    run(MusicCommand::chime());
    ASSERT_TRUE(state.chime);
    EXPECT_FLOAT_EQ(state.chime->volume(), 0.6f);
    run(MusicCommand::volume(0.1f));
    EXPECT_FLOAT_EQ(state.chime->volume(), 0.1f);
}

TEST_F(MusicFixture, AClipThatDoesNotDecodeChangesNothingMore) {
    clips = {"pas du son", "pas du son"};
    run(MusicCommand::music(true));
    EXPECT_FALSE(state.music);
    clips = source_clips();
    run(MusicCommand::music(true));
    ASSERT_TRUE(state.music);
    clips = {"pas du son", "pas du son"};
    run(MusicCommand::chime());
    EXPECT_FALSE(state.music) << "the music stops all the same";
    EXPECT_FALSE(state.chime);
}

TEST_F(MusicFixture, CommandsAreHandledInTheOrderSent) {
    MusicChannel channel;
    for (const MusicCommand& c : {MusicCommand::volume(0.25f), MusicCommand::music(true), MusicCommand::music(false),
                                  MusicCommand::volume(3.0f), MusicCommand::chime(), MusicCommand::stop()})
        channel.send(c);
    channel.close();
    AudioThreadState end = serve_music_commands(channel, *output, clips);
    EXPECT_FLOAT_EQ(end.volume, 1.0f);
    EXPECT_FALSE(end.music);
    ASSERT_TRUE(end.chime) << "the Stop after the chime does not cut it";
    EXPECT_FLOAT_EQ(end.chime->volume(), 1.0f);
}

TEST(AudioThread, WithoutAnyDeviceOneWarningAndCommandsAreDropped) {
    AlsaConfig alsa("");
    MusicChannel channel;
    size_t before = test::log_count(NO_DEVICE_LINE);
    std::thread thread([&] { run_audio_thread(channel, source_clips()); });
    for (int i = 0; i < 20; ++i) channel.send(MusicCommand::music(true));
    channel.send(MusicCommand::chime());
    channel.close();
    thread.join();
    EXPECT_EQ(test::log_count(NO_DEVICE_LINE), before + 1);
}

TEST(AudioThread, NoDeviceIsOpenedBeforeTheFirstSound) {
    AlsaConfig alsa("");
    MusicChannel channel;
    size_t before = test::log_count(NO_DEVICE_LINE);
    for (const MusicCommand& c : {MusicCommand::volume(0.4f), MusicCommand::music(false), MusicCommand::stop()})
        channel.send(c);
    channel.close();
    run_audio_thread(channel, source_clips());
    EXPECT_EQ(test::log_count(NO_DEVICE_LINE), before) << "nothing played, nothing opened";
}

// The process-wide sender: the first command starts the audio thread; no
// command waits for it. Only this test may send through it.
TEST(AudioThread, SendingNeverWaits) {
    AlsaConfig alsa("");
    size_t before = test::log_count(NO_DEVICE_LINE);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
        send_music_command(MusicCommand::volume(0.5f));
        send_music_command(MusicCommand::music(i % 2 == 0));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
    ASSERT_TRUE(test::run_events_until([&] { return test::log_count(NO_DEVICE_LINE) == before + 1; }));
    send_music_command(MusicCommand::chime());
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(test::log_count(NO_DEVICE_LINE), before + 1);
}

}  // namespace
}  // namespace pm
