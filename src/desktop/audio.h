// Background music and the finish chime. One audio thread owns the sound
// output and the two players; the rest of the program sends it commands
// with send_music_command, which never blocks and never fails. Muting is
// the senders' business: the thread knows nothing of it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "desktop/audio_player.h"

namespace pm {

enum class MusicTag : uint8_t { Music = 0, Chime = 1, Volume = 2, Stop = 3 };

struct MusicCommand {
    MusicTag tag = MusicTag::Stop;
    bool on = false;     // Music: play (resume) or pause
    float level = 1.0f;  // Volume: linear gain, clamped to 0..1

    static MusicCommand music(bool on) { return {MusicTag::Music, on, 1.0f}; }
    static MusicCommand chime() { return {MusicTag::Chime, false, 1.0f}; }
    static MusicCommand volume(float level) { return {MusicTag::Volume, false, level}; }
    static MusicCommand stop() { return {MusicTag::Stop, false, 1.0f}; }
};

// Queues a command for the audio thread, starting that thread on the first
// call. Callable from any thread.
void send_music_command(const MusicCommand& command);

// While set, each command sent is also handed to `watcher` on the sender's
// thread, before the audio thread gets it (the window's tests see what the
// music is told); an empty function ends it.
void watch_music_commands(std::function<void(const MusicCommand&)> watcher);

// The unbounded first-in first-out queue from the senders to the audio
// thread.
class MusicChannel {
public:
    void send(const MusicCommand& command);
    // The next command, waiting for one; nothing once closed and empty.
    std::optional<MusicCommand> receive();
    void close();

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<MusicCommand> queue_;
    bool closed_ = false;
};

// The two embedded clips.
struct MusicClips {
    std::string_view music;  // repeated without end while a job runs
    std::string_view chime;  // played once when a job finishes
};
MusicClips embedded_clips();

// What the audio thread holds.
struct AudioThreadState {
    float volume = 1.0f;
    std::unique_ptr<Player> music;
    std::unique_ptr<Player> chime;
};

// Applies one command.
void handle_music_command(AudioOutput& output, AudioThreadState& state, const MusicClips& clips,
                          const MusicCommand& command);

// Handles commands in order until the channel closes, from `state`; returns
// what the thread then holds.
AudioThreadState serve_music_commands(MusicChannel& channel, AudioOutput& output, const MusicClips& clips,
                                      AudioThreadState state = {});

// The audio thread's body: opens the default output at the first command
// that plays a sound and serves the commands; without any output, logs one
// WARN line and discards them.
void run_audio_thread(MusicChannel& channel, const MusicClips& clips);

}  // namespace pm
