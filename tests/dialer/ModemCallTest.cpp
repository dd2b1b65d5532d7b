// Calls through a modem on a pseudo-terminal: what the modem hears, what the call reports, and
// what the dialing window makes of the reports.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

#include "core/StringTable.h"
#include "dialer/DialCommand.h"
#include "dialer/DialProgress.h"
#include "dialer/DialString.h"
#include "dialer/ModemLine.h"
#include "support/FakeModem.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::dialer {
namespace {

using namespace std::chrono_literals;
using test::CFakeModem;
using test::ModemRule;

// Layout such as spaces, brackets and dashes is dropped, a leading + becomes the prefix passed in,
// and the number ends at the first character that cannot belong to it. With prefix "00", "+49 30
// 1234" gives 0049301234, while "555 ext 12" ends at the e and gives 555, without the 12.
TEST(DialStringTest, OnlyDialCharactersReachTheModem) {
    const struct {
        const char* number;
        const char* dialed;  // nullptr: refused
    } cases[] = {
        {"555-1234", "5551234"},
        {"(030) 123 45.67/8",
         "0301234567"
         "8"},
        {"+49 30 1234", "0049301234"},
        {"  +1 (555) 0100", "0015550100"},
        {"555\rATS0=1", "555"},  // a command smuggled in a contact's number
        {"555;ATH1", "555"},
        {"9W555,,123#", "9W555,,123#"},  // wait for the tone, pauses, DTMF keys
        {"*67 555 1234", "*675551234"},
        {"555 ext 12", "555"},
        {"+1 555 0100 Work", "0015550100"},  // a label is no part of the number
        {"555 0101 Cellular", "5550101"},
        {"555 0102 home", "5550102"},
        {"555 0103 Pager", "5550103"},
        {"call me", nullptr},
        {"+", nullptr},  // the international prefix alone dials nobody
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto dialed = DialString(c.number, "00");
        if (c.dialed == nullptr) {
            EXPECT_FALSE(dialed.has_value()) << c.number;
        } else {
            // A refusal becomes a text that no case expects, so it fails the comparison with a
            // readable message where value() would throw.
            EXPECT_EQ(dialed.value_or("(refused)"), c.dialed) << c.number;
        }
    }
}

// The same Disconnected report has two meanings, and the reports before it decide: after OpenPort
// alone the modem was busy, after PortOpened and ConnectDevice as well it was the line.
TEST(DialProgressTest, TheWindowTellsABusyModemFromABusyLine) {
    using S = DialState;
    const struct {
        const char* name;
        std::vector<S> states;
        DialStep last;
    } cases[] = {
        {"dropped after two reports", {S::OpenPort, S::Disconnected}, DialStep::ModemBusy},
        {"busy line",
         {S::OpenPort, S::PortOpened, S::ConnectDevice, S::Disconnected},
         DialStep::LineBusy},
    };
    for (const auto& c : cases) {
        // OnDialReport remembers earlier reports in this object, so each case needs a fresh one.
        DialProgress progress;
        DialStep step = DialStep::ShowStatus;
        for (const S state : c.states) {
            step = OnDialReport(progress, {state, std::nullopt});
        }
        EXPECT_EQ(step, c.last) << c.name;
        EXPECT_EQ(progress.status, "Disconnected");
    }
    // "&Talk" only once the modem dials.
    DialProgress progress;
    OnDialReport(progress, {S::PortOpened, std::nullopt});
    EXPECT_FALSE(progress.talkEnabled);
    OnDialReport(progress, {S::ConnectDevice, std::nullopt});
    EXPECT_TRUE(progress.talkEnabled);
    EXPECT_EQ(progress.status, "Connecting Device");
    EXPECT_EQ(DialStateText(18), "Undefined Error Code");
    EXPECT_EQ(DialStateText(0x1003), "Password Expired");
}

// Collects a call's reports from the worker thread.
class Reports {
public:
    // The returned function keeps a pointer to this object and runs on the worker thread, so a
    // Reports must outlive the line that calls it. The tests declare it before the CModemLine,
    // which is therefore destroyed first.
    CModemLine::Reporter Sink() {
        return [this](const DialReport& report) {
            const std::lock_guard lock(m_mutex);
            m_reports.push_back(report);
            m_changed.notify_all();
        };
    }
    // Waits for "Disconnected"; the reports so far.
    std::vector<DialReport> UntilEnd(std::chrono::milliseconds limit = 5s) {
        // wait_for releases the mutex while it sleeps; otherwise Sink could not add the report
        // being waited for.
        std::unique_lock lock(m_mutex);
        // The condition is also checked before sleeping, so an end that came early is not missed.
        // When the limit runs out, the list is returned as it stands, and the caller's checks have
        // to notice that the end is absent.
        m_changed.wait_for(lock, limit, [this] {
            return !m_reports.empty() && m_reports.back().state == DialState::Disconnected;
        });
        return m_reports;
    }
    // Does not wait, which suits a cancelled call: it sends no Disconnected, and UntilEnd would
    // use up its whole limit.
    std::vector<DialReport> Now() {
        const std::lock_guard lock(m_mutex);
        return m_reports;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<DialReport> m_reports;
};

PhonebookEntry EntryFor(const CFakeModem& modem) {
    PhonebookEntry entry;
    entry.name = "OB";
    entry.device = modem.Device();
    entry.init = {"ATZ", "ATE0V1Q0X4M1&C1&D2"};
    entry.dialTimeout = 5;
    return entry;
}

// EXPECT_EQ does not leave the function, so after a failed open the caller still gets a port, with
// the failure already recorded. Ownership passes to the caller, who hands the port on to
// CModemLine::Start.
platform::CSerialPort OpenPort(const PhonebookEntry& entry, const std::string& lockFolder) {
    platform::CSerialPort port;
    EXPECT_EQ(port.Open(entry.device, entry.speed, lockFolder).status,
              platform::PortOpenStatus::Opened);
    return port;
}

// What the dialing window does after the last of these reports.
DialStep WindowStepAfter(const std::vector<DialReport>& reports) {
    // One DialProgress goes through the whole list, because the answer to the last report depends
    // on those before it. With no reports the step stays ShowStatus.
    DialProgress progress;
    DialStep step = DialStep::ShowStatus;
    for (const DialReport& report : reports) {
        step = OnDialReport(progress, report);
    }
    return step;
}

std::vector<std::string> Texts(const std::vector<DialReport>& reports) {
    std::vector<std::string> texts;
    for (const DialReport& report : reports) {
        texts.emplace_back(DialStateText(static_cast<int>(report.state)));
    }
    return texts;
}

TEST(ModemCallTest, EachAnswerToTheDialEndsTheCallAsTheWindowExpects) {
    const std::vector<std::string> dialing = {"Opening Port", "Port Opened", "Connecting Device",
                                              "Waiting For Answer"};
    // The first four reports are the same in each case and then() appends the rest, so BUSY
    // expects five texts and CONNECT six.
    auto then = [&dialing](std::vector<std::string> rest) {
        std::vector<std::string> all = dialing;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    // BUSY and CONNECT end in LineBusy. The other answers end in Problem with a text for the user,
    // and a modem that stays silent is reported like NO ANSWER.
    const struct {
        const char* answer;  // to ATD; "" for none (the dial times out)
        std::vector<std::string> reports;
        DialStep step;        // what the window does: only a busy line offers a redial
        const char* problem;  // the start of what the user is told instead
    } cases[] = {
        {"BUSY", then({"Disconnected"}), DialStep::LineBusy, ""},
        {"NO CARRIER", then({"Disconnected"}), DialStep::Problem,
         "The call ended without a connection: the modem answered \"NO CARRIER\"."},
        {"NO DIALTONE", then({"Disconnected"}), DialStep::Problem, "The modem hears no dial tone."},
        {"NO ANSWER", then({"Disconnected"}), DialStep::Problem, "Nobody answered"},
        {"ERROR", then({"Disconnected"}), DialStep::Problem, "The modem refused"},
        {"", then({"Disconnected"}), DialStep::Problem, "Nobody answered"},
        {"CONNECT 33600", then({"Device Connected", "Disconnected"}), DialStep::LineBusy, ""},
    };
    test::TempDir locks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The rule matches any line that begins with ATD and holds its answer back for 50 ms.
        CFakeModem modem({ModemRule{"ATD*", c.answer, 50ms}});
        PhonebookEntry entry = EntryFor(modem);
        // Shortened so that the dial without an answer times out well before UntilEnd gives up.
        entry.dialTimeout = 1;
        Reports reports;
        CModemLine line;
        line.Start(OpenPort(entry, locks.Path()), entry, "5551234", reports.Sink());
        const auto got = reports.UntilEnd();
        EXPECT_EQ(Texts(got), c.reports);
        // The worker closes the port on its own thread, so wait for the close before reading
        // Lines; the ATH0 checked below might not have arrived yet.
        ASSERT_TRUE(modem.WaitForCloses(1, 3s));
        EXPECT_EQ(WindowStepAfter(got), c.step);
        ASSERT_FALSE(got.empty());
        // The problem is cut to the length of the expected start, so only the beginning of the
        // message has to match.
        EXPECT_EQ(got.back().problem.value_or("").substr(0, std::string(c.problem).size()),
                  c.problem);
        const auto heard = modem.Lines();
        // The first three lines are read by index below, so a shorter list must end the test here.
        ASSERT_GE(heard.size(), 3u);
        EXPECT_EQ(heard[0], "ATZ");
        EXPECT_EQ(heard[1], "ATE0V1Q0X4M1&C1&D2");
        EXPECT_EQ(heard[2], "ATDT5551234");  // no ';': the modem reports BUSY and the ring
        EXPECT_EQ(heard.back(), "ATH0");
    }
}

TEST(ModemCallTest, TalkWhileRingingHangsUpAtOnceWithoutAnotherReport) {
    test::TempDir locks;
    // Ten seconds keep the call waiting for its answer until Cancel comes.
    CFakeModem modem({ModemRule{"ATD*", "BUSY", 10s}});
    const PhonebookEntry entry = EntryFor(modem);
    Reports reports;
    CModemLine line;
    line.Start(OpenPort(entry, locks.Path()), entry, "5551234", reports.Sink());
    // Cancel must come after the dial has gone out, or the test would catch the call at an earlier
    // stage.
    ASSERT_TRUE(modem.WaitForLine("ATDT5551234", 3s));
    const auto talk = CFakeModem::Clock::now();
    line.Cancel();
    ASSERT_TRUE(modem.WaitForCloses(1, 3s));
    // One second is far less than the ten the answer takes, so the hang-up cannot have waited for
    // BUSY.
    EXPECT_LT(modem.Closes()[0] - talk, 1s);
    EXPECT_EQ(modem.Lines().back(), "ATH0");
    line.Finish();
    EXPECT_EQ(Texts(reports.Now()),
              (std::vector<std::string>{"Opening Port", "Port Opened", "Connecting Device",
                                        "Waiting For Answer"}));
}

TEST(ModemCallTest, ASilentModemOrARefusedInitLineIsSaidNotRedialed) {
    test::TempDir locks;
    // The first rule leaves every line without an answer. The second fails the second init line
    // alone, so ATZ still goes through.
    const struct {
        const char* name;
        ModemRule rule;
        std::string problem;
    } cases[] = {
        {"silent", {"*", ""}, "does not answer"},
        {"refuses", {"ATE0*", "ERROR"}, "answered ERROR to \"ATE0V1Q0X4M1&C1&D2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFakeModem modem({c.rule});
        const PhonebookEntry entry = EntryFor(modem);
        Reports reports;
        CModemLine line;
        // The timing argument cuts the waits to 300 ms, so the silent modem is given up well
        // within UntilEnd's five seconds.
        line.Start(OpenPort(entry, locks.Path()), entry, "5551234", reports.Sink(),
                   ModemTiming{300ms, 300ms});
        const auto got = reports.UntilEnd();
        ASSERT_FALSE(got.empty());
        ASSERT_TRUE(got.back().problem.has_value());
        EXPECT_NE(got.back().problem->find(c.problem), std::string::npos) << *got.back().problem;
        EXPECT_EQ(WindowStepAfter(got), DialStep::Problem);
        const auto heard = modem.Lines();
        // A call that fails during the init lines must stop there, so no dial command may have
        // been heard.
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                                [](const std::string& l) { return l.starts_with("ATD"); }),
                  0);
    }
}

// The dial as the window starts it: phonebook, number and port.
class PrepareDialTest : public ::testing::Test {
protected:
    PrepareDialTest() {
        // PrepareDial takes both paths from env, so phonebook and lock files stay inside the
        // temporary folder.
        env.phonebookPath = dir.File("phonebook");
        env.lockFolder = dir.Path();
    }
    void WritePhonebook(const std::string& device) {
        test::WriteFile(env.phonebookPath, "[Work]\nDevice=" + device + "\nInit=ATZ\n");
    }
    // The default create fails the test if it is called, so a test passes its own function only
    // where an entry is to be created.
    DialStart Prepare(
        const std::string& number, std::function<bool()> create = [] {
            ADD_FAILURE() << "no entry should be created";
            return false;
        }) {
        return PrepareDial(ui, number, env, create);
    }

    test::TempDir dir;
    DialEnvironment env;
    test::ScriptedUi ui;
};

TEST_F(PrepareDialTest, APortHeldByAnotherProgramIsTheBusyModem) {
    CFakeModem modem(std::vector<ModemRule>{});
    WritePhonebook(modem.Device());
    // Another program holds the port (root is not kept out by TIOCEXCL, flock holds anyone).
    const int other = open(modem.Device().c_str(), O_RDWR | O_NOCTTY);
    // A flock belongs to the open file and not to the process, so this one conflicts with another
    // open of the device even though the test itself holds it.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Prepare("5551234").kind, DialStartKind::ModemBusy);
    // Closing the descriptor gives up the flock, so the next busy result can come only from the
    // lock file.
    close(other);
    // So does a live UUCP lock file of another serial program.
    const std::string name = modem.Device().substr(modem.Device().rfind('/') + 1);
    // The file is named after the last part of the device path and holds a process number as text.
    // The test's own number is sure to be a running process.
    test::WriteFile(dir.File("LCK.." + name), "      " + std::to_string(getpid()) + "\n");
    EXPECT_EQ(Prepare("5551234").kind, DialStartKind::ModemBusy);
    // Linux process numbers end far below 99999999, so the lock is stale and the dial goes ahead.
    test::WriteFile(dir.File("LCK.." + name), "  99999999\n");  // its program is gone
    EXPECT_EQ(Prepare("5551234").kind, DialStartKind::Dialing);
    EXPECT_TRUE(ui.shown.empty());  // the window says "busy", not the preparation
}

TEST_F(PrepareDialTest, WhatStopsADialIsSaid) {
    // No phonebook: the question; declined, the message that there is no entry.
    ui.answers = {MsgResult::Cancel};
    EXPECT_EQ(Prepare("555").kind, DialStartKind::NoEntry);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, LoadString(StringId::DialCreateEntryQuestion));
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.shown[1].text, LoadString(StringId::DialNoEntry));

    // An empty phonebook: no question, the message.
    ui.shown.clear();
    // The file exists now but has no entry, which shows that the question depends on the missing
    // file.
    test::WriteFile(env.phonebookPath, "");
    EXPECT_EQ(Prepare("555").kind, DialStartKind::NoEntry);
    ASSERT_EQ(ui.shown.size(), 1u);

    // A number without digits, a port that is not there.
    ui.shown.clear();
    WritePhonebook(dir.File("ttyUSB7"));
    // The port is missing for both dials, yet this one is refused for its number, so the number is
    // judged before the port.
    EXPECT_EQ(Prepare("call me").kind, DialStartKind::Refused);
    EXPECT_EQ(Prepare("555").kind, DialStartKind::Refused);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "The number \"call me\" has no digits to dial.");
    EXPECT_NE(ui.shown[1].text.find("ttyUSB7 does not exist"), std::string::npos);
}

TEST_F(PrepareDialTest, AnEntryCreatedOnTheQuestionIsDialedAtOnce) {
    CFakeModem modem(std::vector<ModemRule>{});
    ui.answers = {MsgResult::Ok};
    // PrepareDial calls this after the OK. The entry must be in the phonebook before true is
    // returned, because the same call then goes on to open the port and reach Dialing.
    const DialStart start = Prepare("555-1234", [this, &modem] {
        PhonebookEntry entry;
        entry.name = "OB";
        entry.device = modem.Device();
        AddPhonebookEntry(env.phonebookPath, entry);
        return true;
    });
    EXPECT_EQ(start.kind, DialStartKind::Dialing);
    EXPECT_EQ(start.dialString, "5551234");
    EXPECT_TRUE(start.port.IsOpen());
}

// What the modem hears for stored numbers: a command smuggled into a number, and the labels a
// book keeps after its numbers, never reach it.
TEST(ModemCallTest, OnlyTheNumberReachesTheModem) {
    // Follows a stored number the whole way, through PrepareDial and the line to the modem. In the
    // first case the carriage return would end the command and start a second one if it got
    // through.
    const struct {
        const char* stored;
        const char* command;
    } cases[] = {
        {"555\rATS0=1", "ATDT555"},
        {"+1 555 0100 Work", "ATDT0015550100"},
        {"555 0101 Cellular", "ATDT5550101"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        CFakeModem modem({ModemRule{"ATD*", "BUSY"}});
        // The phonebook written to this path has one init line, so the modem must hear exactly
        // three commands. Its InternationalPrefix turns +1 555 0100 into 0015550100.
        DialEnvironment env{dir.File("phonebook"), dir.Path()};
        test::WriteFile(env.phonebookPath,
                        "[OB]\nDevice=" + modem.Device() + "\nInit=ATZ\nInternationalPrefix=00\n");
        test::ScriptedUi ui;
        DialStart start = PrepareDial(ui, c.stored, env, [] { return false; });
        ASSERT_EQ(start.kind, DialStartKind::Dialing) << c.stored;
        Reports reports;
        CModemLine line;
        // Only the port is moved out of start, so its entry and dial string can still be read in
        // the same call.
        line.Start(std::move(start.port), start.entry, start.dialString, reports.Sink());
        reports.UntilEnd();
        line.Finish();
        EXPECT_EQ(modem.Lines(), (std::vector<std::string>{"ATZ", c.command, "ATH0"})) << c.stored;
    }
}

// The dial loop over windows that answer from a script.
class ScriptedWindows : public IDialWindows {
public:
    // Results are taken from the front, one for each dial. front() on an empty vector is
    // undefined, so a test must script as many results as it expects dials; the same holds for
    // redials.
    int DialNumber(const std::string& number, bool fax) override {
        dialed.push_back(number + (fax ? " (fax)" : ""));
        const int result = results.front();
        results.erase(results.begin());
        return result;
    }
    std::optional<std::string> Redial(const std::string& number) override {
        offered.push_back(number);
        const auto again = redials.front();
        redials.erase(redials.begin());
        return again;
    }
    void ShowQuickDialer() override { ++quickDialer; }

    std::vector<int> results;
    std::vector<std::optional<std::string>> redials;
    std::vector<std::string> dialed, offered;
    int quickDialer = 0;
};

TEST(DialLoopTest, ABusyLineIsRedialedWithTheEditedNumber) {
    ScriptedWindows windows;
    // The first two dials end busy and each brings an offer, whose number is dialed next: 5551234,
    // 555 1234, 555 9999. The third ends as cancelled, and the loop stops without an offer.
    windows.results = {kDialLineBusy, kDialLineBusy, kDialCancelled};
    windows.redials = {"555 1234", "555 9999"};
    std::vector<std::string> kept;
    RunDialLoop("5551234", false, windows, [&kept](const std::string& n) { kept.push_back(n); });
    EXPECT_EQ(windows.dialed, (std::vector<std::string>{"5551234", "555 1234", "555 9999"}));
    EXPECT_EQ(windows.offered, (std::vector<std::string>{"5551234", "555 1234"}));
    // The callback receives the numbers accepted in an offer, not the one the loop was started
    // with.
    EXPECT_EQ(kept, (std::vector<std::string>{"555 1234", "555 9999"}));

    // Cancelling the offer ends the loop; a modem-busy call is not offered again.
    ScriptedWindows cancel;
    cancel.results = {kDialLineBusy};
    cancel.redials = {std::nullopt};
    RunDialLoop("1", true, cancel, [](const std::string&) {});
    EXPECT_EQ(cancel.dialed, (std::vector<std::string>{"1 (fax)"}));

    // No number: the quick dialer for a voice call, nothing for a fax.
    ScriptedWindows empty;
    RunDialLoop("", false, empty, [](const std::string&) {});
    RunDialLoop("", true, empty, [](const std::string&) {});
    // Both calls share this object, so a count of 1 means that just one of them opened the quick
    // dialer.
    EXPECT_EQ(empty.quickDialer, 1);
    EXPECT_TRUE(empty.dialed.empty());
}

TEST(DialLoopTest, RedialCountdown) {
    // The interval is held between 6 and 120: 0 is raised to 6 and 500 is lowered to 120.
    EXPECT_EQ(CRedialCountdown(0).Interval(), 6);
    EXPECT_EQ(CRedialCountdown(500).Interval(), 120);
    CRedialCountdown countdown(30);
    // The 10 given here counts for this run, not the interval of 30. Tick gives its text before
    // taking a second off, so the first one still says 10.
    countdown.Start(10);
    EXPECT_EQ(countdown.Tick(), "Orbly will dial the number after 10 seconds");
    EXPECT_EQ(countdown.Tick(), "Orbly will dial the number after 9 seconds");
    EXPECT_EQ(countdown.Tick(), "Orbly will dial the number after 8 seconds");
}

}  // namespace
}  // namespace orbly::dialer
