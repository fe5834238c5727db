// The ALSA and mpg123 calls the program makes, handed out as one table.
#include "modules/sound_module.h"

namespace pm {
namespace {

constexpr SoundModule kModule{
    SOUND_MODULE_VERSION,
    &snd_pcm_open,
    &snd_pcm_set_params,
    &snd_pcm_writei,
    &snd_pcm_recover,
    &snd_pcm_prepare,
    &snd_pcm_drain,
    &snd_pcm_close,
    &snd_lib_error_set_handler,
    &snd_device_name_hint,
    &snd_device_name_get_hint,
    &snd_device_name_free_hint,
    &mpg123_init,
    &mpg123_new,
    &mpg123_delete,
    &mpg123_param,
    &mpg123_format_none,
    &mpg123_format,
    &mpg123_open_feed,
    &mpg123_feed,
    &mpg123_read,
    &mpg123_getformat,
};

}  // namespace
}  // namespace pm

extern "C" __attribute__((visibility("default"))) const pm::SoundModule* pivomark_sound_module() { return &pm::kModule; }
