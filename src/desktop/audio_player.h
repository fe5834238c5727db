// Sound output: an ALSA playback stream fed by its own output thread, which
// mixes the players created on it. A player plays MP3 clips held in memory,
// decoded with mpg123 as they are played; it can be paused and resumed
// where it stopped, and a clip can repeat without end. ALSA and mpg123 are
// those of the module pivomark-sound.so, loaded with the first sound:
// without it no output opens and no clip decodes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

typedef struct _snd_pcm snd_pcm_t;
typedef struct mpg123_handle_struct mpg123_handle;

namespace pm {

// Every clip is decoded to, and every stream opened at, this format.
constexpr long AUDIO_RATE = 24000;
constexpr int AUDIO_CHANNELS = 2;

// One MP3 clip decoded as it is read, to interleaved float stereo at
// AUDIO_RATE. The bytes must outlive the decoder.
class Mp3Decoder {
public:
    // Nothing when the bytes hold no MP3 stream that decodes to the format.
    static std::unique_ptr<Mp3Decoder> open(std::string_view mp3);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Decodes up to `frames` frames into out (2 floats a frame); fewer only
    // at the end of the clip.
    size_t read(float* out, size_t frames);
    // Back to the first frame.
    bool rewind();

private:
    Mp3Decoder(mpg123_handle* handle, std::string_view mp3) : handle_(handle), mp3_(mp3) {}
    mpg123_handle* handle_;
    std::string_view mp3_;
};

// The whole clip decoded (tests and checks of the clips).
std::optional<std::vector<float>> decode_mp3(std::string_view mp3);

struct OutputCore;
struct PlayerState;

class Player {
public:
    ~Player();  // the player falls silent at once
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Queues a clip after what the player holds; false when it does not
    // decode. With `repeat` the clip starts again whenever it ends.
    bool append(std::string_view mp3, bool repeat);
    void set_volume(float gain);  // linear: 0 silent, 1 the clip's level
    void pause();
    void play();
    // Discards everything queued.
    void stop();

    bool is_paused() const;
    // True while something is queued (paused or not).
    bool has_sound() const;
    float volume() const;
    // Frames played since the player was made (all clips, every repeat).
    uint64_t position() const;

private:
    friend class AudioOutput;
    Player(std::shared_ptr<OutputCore> core, std::shared_ptr<PlayerState> state)
        : core_(std::move(core)), state_(std::move(state)) {}
    std::shared_ptr<OutputCore> core_;
    std::shared_ptr<PlayerState> state_;
};

class AudioOutput {
public:
    // The system's default ALSA output, else the first other playback
    // device that ALSA's name hints list and that opens ("null" skipped);
    // nothing when none opens.
    static std::unique_ptr<AudioOutput> open_default();
    // One named ALSA device.
    static std::unique_ptr<AudioOutput> open(const std::string& device);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // A new player on this stream, playing (not paused), volume 1.
    std::unique_ptr<Player> new_player();
    const std::string& device() const { return device_; }

private:
    AudioOutput(snd_pcm_t* pcm, std::string device);
    void run();
    snd_pcm_t* pcm_;
    std::string device_;
    std::shared_ptr<OutputCore> core_;
    std::thread thread_;
};

}  // namespace pm
