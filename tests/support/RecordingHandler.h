// A program that records how it was started, for tests of what Orbly hands to other programs,
// and a desktop whose default application for a type is such a program.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/File.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orbly::test {

// A program that writes its arguments one per line, then sleeps before it says it is done: it
// shows what it received and whether its caller waited for it.
class RecordingHandler {
public:
    RecordingHandler(const std::string& folder, const std::string& name)
        : path(folder + "/" + name), args(folder + "/args"), done(folder + "/done") {
        WriteFile(path, "#!/bin/sh\n: > '" + args +
                                  ".tmp'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + args +
                                  ".tmp'; done\nmv '" + args + ".tmp' '" + args +
                                  "'\nsleep 3\n: > '" + done + "'\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // The arguments it received, once it has written them.
    std::vector<std::string> Received() const {
        for (int i = 0; i < 250 && !platform::FileExists(args); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::vector<std::string> lines;
        std::string text = platform::FileExists(args) ? ReadFile(args) : "";
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    }
    bool Finished() const { return platform::FileExists(done); }

    std::string path, args, done;
};

// Makes `program` (with `arguments`, an Exec line's rest) the user's default application for
// `mimeType` in the home `home`, which becomes the user's home.
inline void MakeDefaultApplication(ScopedEnv& env, const TempDir& home, const std::string& mimeType,
                                   const std::string& program, const std::string& arguments) {
    env.UseHome(home.Path());
    std::filesystem::create_directories(home.File("config"));
    std::filesystem::create_directories(home.File("data/applications"));
    const std::string id = "recorder-" + std::to_string(std::hash<std::string>()(mimeType)) +
                           ".desktop";
    const std::string list = home.File("config/mimeapps.list");
    const std::string before = platform::FileExists(list) ? ReadFile(list)
                                                          : "[Default Applications]\n";
    WriteFile(list, before + mimeType + "=" + id + "\n");
    WriteFile(home.File("data/applications/" + id),
              "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + program + " " +
                  arguments + "\nMimeType=" + mimeType + ";\n");
}

}  // namespace orbly::test
