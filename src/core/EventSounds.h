// The wave files played when the book changes. They live in the program directory.
#pragma once

#include <string>

namespace orbly {

enum class EventSound { Added = 0, Updated = 1, Group = 2 };

// The full path of the sound's file; "" for a kind that has no sound.
std::string GetSoundFileName(int kind);
inline std::string GetSoundFileName(EventSound sound) {
    return GetSoundFileName(static_cast<int>(sound));
}

}  // namespace orbly
