/*
 * Maps a sound's number to the path of its wave file, with an empty path for a number outside the
 * three kinds.
 */
#include "core/EventSounds.h"

#include "platform/Paths.h"

namespace orbly {

std::string GetSoundFileName(int kind) {
    switch (kind) {
        case static_cast<int>(EventSound::Added):
            return platform::ProgramFile("Added.wav");
        case static_cast<int>(EventSound::Updated):
            return platform::ProgramFile("Updated.wav");
        case static_cast<int>(EventSound::Group):
            return platform::ProgramFile("Group.wav");
        default:
            return "";
    }
}

}  // namespace orbly
