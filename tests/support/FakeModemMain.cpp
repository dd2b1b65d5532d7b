// fake_modem: a Hayes modem on a pseudo-terminal for trying the dialer by hand.
//
//   fake_modem [--phonebook FILE] [COMMAND=ANSWER[@MILLISECONDS]]...
//
// Prints the port to dial through, writes a phonebook entry "OB" for it when asked, and prints
// every command line it hears until it is interrupted. Without rules, ATD rings for ever (no
// answer) and everything else is answered OK; "ATD*=BUSY@4000" answers a dial BUSY after 4 s.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "support/FakeModem.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void Stop(int) {
    g_stop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<orbly::test::ModemRule> rules;
    std::string phonebook;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--phonebook" && i + 1 < argc) {
            phonebook = argv[++i];
            continue;
        }
        const auto equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "usage: fake_modem [--phonebook FILE] [COMMAND=ANSWER[@MS]]...\n");
            return 2;
        }
        orbly::test::ModemRule rule{arg.substr(0, equals), arg.substr(equals + 1)};
        if (const auto at = rule.answer.find('@'); at != std::string::npos) {
            rule.delay = std::chrono::milliseconds(std::stoi(rule.answer.substr(at + 1)));
            rule.answer.erase(at);
        }
        rules.push_back(rule);
    }
    if (rules.empty()) {
        rules.push_back({"ATD*", ""});
    }
    orbly::test::CFakeModem modem(rules);
    std::printf("%s\n", modem.Device().c_str());
    if (!phonebook.empty()) {
        std::ofstream(phonebook) << "[OB]\nDevice=" << modem.Device()
                                 << "\nSpeed=115200\nInit=ATZ\nInit=ATE0V1Q0X4M1&C1&D2\n";
    }
    std::fflush(stdout);
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::size_t shown = 0;
    while (g_stop == 0) {
        const auto lines = modem.Lines();
        for (; shown < lines.size(); ++shown) {
            std::printf("heard: %s\n", lines[shown].c_str());
        }
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}
