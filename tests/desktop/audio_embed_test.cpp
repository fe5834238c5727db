// Once assets/audio/*.mp3 are embedded: the program plays the committed clips.
#include <gtest/gtest.h>

#include "desktop/audio.h"
#include "app/fileio.h"

TEST(MusicClips, AreEmbedded) {
    pm::MusicClips clips = pm::embedded_clips();
    EXPECT_EQ(clips.music, pm::read_file(std::string(PM_SOURCE_DIR) + "/assets/audio/music.mp3").value_or("-"));
    EXPECT_EQ(clips.chime, pm::read_file(std::string(PM_SOURCE_DIR) + "/assets/audio/chime.mp3").value_or("-"));
}
