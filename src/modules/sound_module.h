// Sound output through ALSA and MP3 decoding with mpg123, built as the
// shared module pivomark-sound.so: the table below hands out the ALSA and
// mpg123 calls the program makes, so that the program itself links neither
// library. The program loads it with its first sound (a device opened or a
// clip decoded); any thread may call it.
#pragma once

#include <alsa/asoundlib.h>
#include <mpg123.h>

namespace pm {

inline constexpr const char* SOUND_MODULE_FILE = "pivomark-sound.so";
inline constexpr const char* SOUND_MODULE_ENTRY = "pivomark_sound_module";
// Raised whenever the table below changes.
inline constexpr int SOUND_MODULE_VERSION = 1;

// The ALSA and mpg123 functions of the same names. mpg123.h makes
// mpg123_param the function mpg123_param2, which takes the parameter as a
// plain int, in the table as in every caller.
struct SoundModule {
    int version;
    int (*snd_pcm_open)(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode);
    int (*snd_pcm_set_params)(snd_pcm_t* pcm, snd_pcm_format_t format, snd_pcm_access_t access,
                              unsigned channels, unsigned rate, int soft_resample, unsigned latency_us);
    snd_pcm_sframes_t (*snd_pcm_writei)(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t frames);
    int (*snd_pcm_recover)(snd_pcm_t* pcm, int err, int silent);
    int (*snd_pcm_prepare)(snd_pcm_t* pcm);
    int (*snd_pcm_drain)(snd_pcm_t* pcm);
    int (*snd_pcm_close)(snd_pcm_t* pcm);
    int (*snd_lib_error_set_handler)(snd_lib_error_handler_t handler);
    int (*snd_device_name_hint)(int card, const char* iface, void*** hints);
    char* (*snd_device_name_get_hint)(const void* hint, const char* id);
    int (*snd_device_name_free_hint)(void** hints);
    int (*mpg123_init)();
    mpg123_handle* (*mpg123_new)(const char* decoder, int* error);
    void (*mpg123_delete)(mpg123_handle* handle);
    int (*mpg123_param)(mpg123_handle* handle, int type, long value, double fvalue);
    int (*mpg123_format_none)(mpg123_handle* handle);
    int (*mpg123_format)(mpg123_handle* handle, long rate, int channels, int encodings);
    int (*mpg123_open_feed)(mpg123_handle* handle);
    int (*mpg123_feed)(mpg123_handle* handle, const unsigned char* in, size_t size);
    int (*mpg123_read)(mpg123_handle* handle, void* out, size_t out_size, size_t* done);
    int (*mpg123_getformat)(mpg123_handle* handle, long* rate, int* channels, int* encoding);
};

}  // namespace pm
