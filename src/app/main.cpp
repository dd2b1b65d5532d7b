// Orbly, the address book. A start while Orbly already runs hands its book to the running
// program, which brings its window forward, and ends without opening a window of its own.
#include <string>
#include <vector>

#include "app/OBApp.h"
#include "app/StartupRules.h"

wxIMPLEMENT_APP_NO_MAIN(orbly::app::COBApp);

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (orbly::app::HandOverToRunningInstance(args)) {
        return 0;
    }
    return wxEntry(argc, argv);
}
