#include "desktop/audio_player.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

#include "app/logger.h"
#include "app/program_module.h"
#include "app/thread_guard.h"
#include "modules/sound_module.h"

namespace pm {

struct PlayerState {
    struct Source {
        std::unique_ptr<Mp3Decoder> decoder;
        bool repeat = false;
        uint64_t since_start = 0;  // frames since the clip last began
    };
    std::deque<Source> queue;
    bool paused = false;
    float volume = 1.0f;
    uint64_t played = 0;
};

// What the output thread and the players share, under one mutex.
struct OutputCore {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::shared_ptr<PlayerState>> players;
    bool quit = false;
};

namespace {

constexpr size_t PERIOD_FRAMES = AUDIO_RATE / 50;  // 20 ms a pass
constexpr unsigned LATENCY_US = 100000;

// ALSA reports its own failures on the standard error stream; ours are the
// program's, so its messages are dropped.
void silence_alsa(const char*, int, const char*, int, const char*, ...) {}

// The module's calls, loaded with the first sound, with mpg123 set up and
// ALSA's messages dropped for the whole process; nothing (the reason logged
// once) when it cannot be loaded: then no device opens and no clip decodes.
const SoundModule* sound() {
    static const SoundModule* const module = []() -> const SoundModule* {
        const Result<const SoundModule*, std::string> table =
            program_module_table<SoundModule>(SOUND_MODULE_FILE, SOUND_MODULE_ENTRY, SOUND_MODULE_VERSION);
        if (!table) {
            log_line("ERROR", "audio: " + table.error());
            return nullptr;
        }
        if ((*table)->mpg123_init() != MPG123_OK) {
            log_line("ERROR", "audio: initialisation de mpg123 impossible");
            return nullptr;
        }
        (*table)->snd_lib_error_set_handler(silence_alsa);
        return *table;
    }();
    return module;
}

bool audible(const OutputCore& core) {
    return std::any_of(core.players.begin(), core.players.end(),
                       [](const auto& p) { return !p->paused && !p->queue.empty(); });
}

// Adds up to `frames` frames of the player's sound to `mix`.
void mix_player(PlayerState& p, float* mix, size_t frames, std::vector<float>& scratch) {
    size_t done = 0;
    while (done < frames && !p.paused && !p.queue.empty()) {
        PlayerState::Source& src = p.queue.front();
        size_t want = frames - done;
        size_t got = src.decoder->read(scratch.data(), want);
        float* to = mix + done * AUDIO_CHANNELS;
        for (size_t i = 0; i < got * AUDIO_CHANNELS; ++i) to[i] += scratch[i] * p.volume;
        done += got;
        src.since_start += got;
        p.played += got;
        if (got == want) break;
        // The clip ended: a repeated one starts over, unless it gave nothing
        // at all since it began (it would spin for ever).
        if (src.repeat && src.since_start > 0 && src.decoder->rewind())
            src.since_start = 0;
        else
            p.queue.pop_front();
    }
}

void to_s16(const std::vector<float>& mix, std::vector<int16_t>& out) {
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
}

void write_period(const SoundModule& lib, snd_pcm_t* pcm, const std::vector<int16_t>& samples) {
    size_t frames = samples.size() / AUDIO_CHANNELS, off = 0;
    while (off < frames) {
        snd_pcm_sframes_t n = lib.snd_pcm_writei(pcm, samples.data() + off * AUDIO_CHANNELS, frames - off);
        if (n < 0) {
            if (lib.snd_pcm_recover(pcm, static_cast<int>(n), 1) < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return;
            }
            continue;
        }
        off += static_cast<size_t>(n);
    }
}

snd_pcm_t* open_pcm(const SoundModule& lib, const char* name) {
    snd_pcm_t* pcm = nullptr;
    if (lib.snd_pcm_open(&pcm, name, SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
    if (lib.snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, AUDIO_CHANNELS,
                               AUDIO_RATE, 1, LATENCY_US) < 0) {
        lib.snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

// The playback devices of ALSA's name hints, in their order.
std::vector<std::string> hinted_devices(const SoundModule& lib) {
    std::vector<std::string> out;
    void** hints = nullptr;
    if (lib.snd_device_name_hint(-1, "pcm", &hints) < 0) return out;
    for (void** h = hints; *h; ++h) {
        char* name = lib.snd_device_name_get_hint(*h, "NAME");
        char* io = lib.snd_device_name_get_hint(*h, "IOID");
        if (name && (!io || std::strcmp(io, "Output") == 0)) out.emplace_back(name);
        std::free(name);
        std::free(io);
    }
    lib.snd_device_name_free_hint(hints);
    return out;
}

}  // namespace

// --- Decoder

// Nothing without the module: a decoder made is one the module's calls,
// already loaded, serve to the end.
std::unique_ptr<Mp3Decoder> Mp3Decoder::open(std::string_view mp3) {
    const SoundModule* lib = sound();
    if (!lib) return nullptr;
    int err = MPG123_OK;
    mpg123_handle* h = lib->mpg123_new(nullptr, &err);
    if (!h) return nullptr;
    std::unique_ptr<Mp3Decoder> d(new Mp3Decoder(h, mp3));
    lib->mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (lib->mpg123_format_none(h) != MPG123_OK ||
        lib->mpg123_format(h, AUDIO_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK || !d->rewind() ||
        lib->mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK)
        return nullptr;
    return d;
}

Mp3Decoder::~Mp3Decoder() { sound()->mpg123_delete(handle_); }

bool Mp3Decoder::rewind() {
    const SoundModule& lib = *sound();
    return lib.mpg123_open_feed(handle_) == MPG123_OK &&
           lib.mpg123_feed(handle_, reinterpret_cast<const unsigned char*>(mp3_.data()), mp3_.size()) == MPG123_OK;
}

size_t Mp3Decoder::read(float* out, size_t frames) {
    constexpr size_t FRAME_BYTES = sizeof(float) * AUDIO_CHANNELS;
    const SoundModule& lib = *sound();
    size_t got = 0;
    while (got < frames) {
        size_t bytes = 0;
        int r = lib.mpg123_read(handle_, reinterpret_cast<unsigned char*>(out + got * AUDIO_CHANNELS),
                            (frames - got) * FRAME_BYTES, &bytes);
        got += bytes / FRAME_BYTES;
        if (r == MPG123_NEW_FORMAT) continue;
        if (r != MPG123_OK || bytes == 0) break;
    }
    return got;
}

std::optional<std::vector<float>> decode_mp3(std::string_view mp3) {
    auto d = Mp3Decoder::open(mp3);
    if (!d) return std::nullopt;
    std::vector<float> out;
    std::vector<float> chunk(PERIOD_FRAMES * AUDIO_CHANNELS);
    while (size_t got = d->read(chunk.data(), PERIOD_FRAMES))
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<long>(got * AUDIO_CHANNELS));
    return out;
}

// --- Player

Player::~Player() {
    std::lock_guard lock(core_->mutex);
    std::erase(core_->players, state_);
}

bool Player::append(std::string_view mp3, bool repeat) {
    auto decoder = Mp3Decoder::open(mp3);
    if (!decoder) return false;
    std::lock_guard lock(core_->mutex);
    state_->queue.push_back({std::move(decoder), repeat, 0});
    core_->wake.notify_all();
    return true;
}

void Player::set_volume(float gain) {
    std::lock_guard lock(core_->mutex);
    state_->volume = gain;
}

void Player::pause() {
    std::lock_guard lock(core_->mutex);
    state_->paused = true;
}

void Player::play() {
    std::lock_guard lock(core_->mutex);
    state_->paused = false;
    core_->wake.notify_all();
}

void Player::stop() {
    std::lock_guard lock(core_->mutex);
    state_->queue.clear();
}

bool Player::is_paused() const {
    std::lock_guard lock(core_->mutex);
    return state_->paused;
}

bool Player::has_sound() const {
    std::lock_guard lock(core_->mutex);
    return !state_->queue.empty();
}

float Player::volume() const {
    std::lock_guard lock(core_->mutex);
    return state_->volume;
}

uint64_t Player::position() const {
    std::lock_guard lock(core_->mutex);
    return state_->played;
}

// --- Output

std::unique_ptr<AudioOutput> AudioOutput::open(const std::string& device) {
    const SoundModule* lib = sound();
    if (!lib) return nullptr;
    snd_pcm_t* pcm = open_pcm(*lib, device.c_str());
    if (!pcm) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(pcm, device));
}

std::unique_ptr<AudioOutput> AudioOutput::open_default() {
    const SoundModule* lib = sound();
    if (!lib) return nullptr;
    if (auto out = open("default")) return out;
    for (const std::string& name : hinted_devices(*lib)) {
        if (name == "null" || name == "default") continue;
        if (auto out = open(name)) return out;
    }
    return nullptr;
}

AudioOutput::AudioOutput(snd_pcm_t* pcm, std::string device)
    : pcm_(pcm), device_(std::move(device)), core_(std::make_shared<OutputCore>()) {
    thread_ = std::thread([this] { run_guarded([this] { run(); }); });
}

AudioOutput::~AudioOutput() {
    {
        std::lock_guard lock(core_->mutex);
        core_->quit = true;
        core_->wake.notify_all();
    }
    thread_.join();
    sound()->snd_pcm_close(pcm_);
}

std::unique_ptr<Player> AudioOutput::new_player() {
    auto state = std::make_shared<PlayerState>();
    std::lock_guard lock(core_->mutex);
    core_->players.push_back(state);
    return std::unique_ptr<Player>(new Player(core_, std::move(state)));
}

// The output thread: mixes a period from every player and writes it; with
// nothing to play it lets the device run dry and sleeps until a player has
// sound again.
void AudioOutput::run() {
    const SoundModule& lib = *sound();
    std::vector<float> mix(PERIOD_FRAMES * AUDIO_CHANNELS);
    std::vector<float> scratch(mix.size());
    std::vector<int16_t> samples(mix.size());
    bool running = false;
    for (;;) {
        {
            std::unique_lock lock(core_->mutex);
            if (!core_->quit && !audible(*core_)) {
                if (running) {
                    lock.unlock();
                    lib.snd_pcm_drain(pcm_);
                    running = false;
                    lock.lock();
                }
                core_->wake.wait(lock, [this] { return core_->quit || audible(*core_); });
            }
            if (core_->quit) return;
            std::fill(mix.begin(), mix.end(), 0.0f);
            for (const auto& p : core_->players) mix_player(*p, mix.data(), PERIOD_FRAMES, scratch);
        }
        to_s16(mix, samples);
        if (!running) {
            lib.snd_pcm_prepare(pcm_);
            running = true;
        }
        write_period(lib, pcm_, samples);
    }
}

}  // namespace pm
