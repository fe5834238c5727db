#include "desktop/audio.h"

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

#include "app/embedded.h"
#include "app/logger.h"
#include "app/thread_guard.h"

namespace pm {
namespace {

void start_music(AudioOutput& output, AudioThreadState& state, std::string_view clip) {
    if (!state.music || !state.music->has_sound()) {
        auto player = output.new_player();
        player->set_volume(state.volume);
        if (!player->append(clip, true)) return;
        state.music = std::move(player);
    }
    state.music->play();
}

void play_chime(AudioOutput& output, AudioThreadState& state, std::string_view clip) {
    state.music.reset();
    auto player = output.new_player();
    player->set_volume(state.volume);
    if (!player->append(clip, false)) return;
    state.chime = std::move(player);  // cuts a chime still ringing
}

bool makes_sound(const MusicCommand& c) { return c.tag == MusicTag::Chime || (c.tag == MusicTag::Music && c.on); }

void set_volume(AudioThreadState& state, float level) {
    state.volume = std::isnan(level) ? 1.0f : std::clamp(level, 0.0f, 1.0f);
    if (state.music) state.music->set_volume(state.volume);
    if (state.chime) state.chime->set_volume(state.volume);
}

// The sending end, once the audio thread runs; nothing when it could not
// be started. Never destroyed, so the channel stays open for the process.
std::shared_ptr<MusicChannel>* start_audio_thread() {
    auto channel = std::make_shared<MusicChannel>();
    try {
        std::thread thread([channel] { run_guarded([&] { run_audio_thread(*channel, embedded_clips()); }); });
        pthread_setname_np(thread.native_handle(), "pm-audio");
        thread.detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return new std::shared_ptr<MusicChannel>(std::move(channel));
}

}  // namespace

void MusicChannel::send(const MusicCommand& command) {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    queue_.push_back(command);
    ready_.notify_one();
}

std::optional<MusicCommand> MusicChannel::receive() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return closed_ || !queue_.empty(); });
    if (queue_.empty()) return std::nullopt;
    MusicCommand c = queue_.front();
    queue_.pop_front();
    return c;
}

void MusicChannel::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    ready_.notify_all();
}

namespace {

struct MusicWatcher {
    std::mutex mutex;
    std::function<void(const MusicCommand&)> watch;
};
MusicWatcher& music_watcher() {
    static auto* watcher = new MusicWatcher;
    return *watcher;
}

}  // namespace

void send_music_command(const MusicCommand& command) {
    std::function<void(const MusicCommand&)> watch;
    {
        std::lock_guard lock(music_watcher().mutex);
        watch = music_watcher().watch;
    }
    if (watch) watch(command);
    static std::shared_ptr<MusicChannel>* const sender = start_audio_thread();
    if (sender) (*sender)->send(command);
}

void watch_music_commands(std::function<void(const MusicCommand&)> watcher) {
    std::lock_guard lock(music_watcher().mutex);
    music_watcher().watch = std::move(watcher);
}

MusicClips embedded_clips() { return {embedded_file("music.mp3"), embedded_file("chime.mp3")}; }

void handle_music_command(AudioOutput& output, AudioThreadState& state, const MusicClips& clips,
                          const MusicCommand& command) {
    switch (command.tag) {
        case MusicTag::Music:
            if (command.on)
                start_music(output, state, clips.music);
            else if (state.music)
                state.music->pause();
            break;
        case MusicTag::Chime: play_chime(output, state, clips.chime); break;
        case MusicTag::Volume: set_volume(state, command.level); break;
        case MusicTag::Stop: state.music.reset(); break;
    }
}

AudioThreadState serve_music_commands(MusicChannel& channel, AudioOutput& output, const MusicClips& clips,
                                      AudioThreadState state) {
    while (auto command = channel.receive()) handle_music_command(output, state, clips, *command);
    return state;
}

void run_audio_thread(MusicChannel& channel, const MusicClips& clips) {
    // The output is opened for the first sound: until then only the volume
    // is kept, and pausing or stopping has nothing to act on.
    AudioThreadState state;
    std::optional<MusicCommand> first;
    while ((first = channel.receive()) && !makes_sound(*first))
        if (first->tag == MusicTag::Volume) set_volume(state, first->level);
    if (!first) return;
    auto output = AudioOutput::open_default();
    if (!output) {
        log_line("WARN", "audio: aucun périphérique de sortie, musique désactivée");
        while (channel.receive()) {
        }
        return;
    }
    handle_music_command(*output, state, clips, *first);
    serve_music_commands(channel, *output, clips, std::move(state));
}

}  // namespace pm
