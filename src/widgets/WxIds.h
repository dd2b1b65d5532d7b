// The program's command numbers as wxWidgets sees them. wxWidgets takes ids below 32767 only,
// while the program's commands are numbered from 33000 and the framework's from 57600; every
// menu item, tool, accelerator and command event passes through this one mapping.
#pragma once

namespace orbly::widgets {

inline constexpr int kProgramCommandsFirst = 33000;
inline constexpr int kProgramCommandsLast = 33999;
inline constexpr int kFrameworkCommandsFirst = 57600;
inline constexpr int kFrameworkCommandsLast = 59999;
inline constexpr int kProgramCommandsShift = 10000;    // 33000 -> 23000
inline constexpr int kFrameworkCommandsShift = 30000;  // 57600 -> 27600

constexpr int ToWxId(int command) {
    if (command >= kProgramCommandsFirst && command <= kProgramCommandsLast) {
        return command - kProgramCommandsShift;
    }
    if (command >= kFrameworkCommandsFirst && command <= kFrameworkCommandsLast) {
        return command - kFrameworkCommandsShift;
    }
    return command;
}

constexpr int FromWxId(int id) {
    if (id >= kProgramCommandsFirst - kProgramCommandsShift &&
        id <= kProgramCommandsLast - kProgramCommandsShift) {
        return id + kProgramCommandsShift;
    }
    if (id >= kFrameworkCommandsFirst - kFrameworkCommandsShift &&
        id <= kFrameworkCommandsLast - kFrameworkCommandsShift) {
        return id + kFrameworkCommandsShift;
    }
    return id;
}

static_assert(FromWxId(ToWxId(33000)) == 33000 && ToWxId(59393) < 32767);
static_assert(ToWxId(1534) == 1534 && FromWxId(1534) == 1534);

}  // namespace orbly::widgets
