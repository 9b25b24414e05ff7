/*
 * Feeds command lines to the developer console, directly through Run and from a pipe through Poll,
 * and checks both the answer and which actions ran. The fixture registers four commands whose
 * actions append to _calls, so an empty list shows that nothing was carried out. The console is a
 * single shared instance that starts closed after a reset, and a test must open it before its
 * commands can run.
 */
#include "platform/services/dev_console.h"

#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/static_resets.h"

namespace {

class DevConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The console outlives each test, so the reset clears what an earlier one registered or
        // opened before the commands are added again.
        Platform::StaticResets::ResetAll();
        auto& console = Console();
        // The std::function type is spelled out because its signature decides the kind of argument
        // a command takes: none, an integer or text.
        console.Register("Ping", "Pings", std::function<void()>([this] { _calls.push_back("Ping"); }));
        console.Register("AddGold", "Adds gold",
                         std::function<void(int)>([this](int v) { _calls.push_back("AddGold " + std::to_string(v)); }));
        console.Register("Level", "Sets level",
                         std::function<void(int)>([this](int v) { _calls.push_back("Level " + std::to_string(v)); }),
                         [] {
                             // Both ends belong to the range: 1 and 9 are accepted, 0 and 10
                             // refused.
                             return std::pair{1, 9};
                         });
        console.Register("Named", "Takes a name", std::function<void(const std::string&)>([this](const std::string& t) {
                             // The call is recorded before any throw, so a failing action still
                             // shows that it ran.
                             _calls.push_back("Named " + t);
                             // An action that fails says so by throwing, with or without a reason.
                             if (t == "Broken") throw std::invalid_argument("no such name");
                             if (t == "Silent") throw std::runtime_error("");
                         }));
    }
    // The actions hold a pointer to this fixture, so they must be dropped before it is destroyed.
    void TearDown() override { Platform::StaticResets::ResetAll(); }

    static Platform::DevConsole& Console() { return Platform::DevConsole::Instance(); }
    std::vector<std::string> _calls;
};

TEST_F(DevConsoleTest, RunsGoodLinesAndRefusesBadOnesWithoutActing) {
    struct Case {
        const char* Line;
        const char* Call;     // empty: nothing may run
        const char* Message;  // part of the answer
    };
    // Names match by exact case, and blanks around the name and argument are ignored, while a text
    // argument keeps its inner ones. An integer must use up the whole word, so 5x and 1.5 are
    // refused, as is 99999999999, which does not fit a 32-bit int.
    const Case cases[] = {
        {"Ping", "Ping", "Ran Ping."},
        {"  AddGold   500  ", "AddGold 500", "Ran AddGold 500."},
        {"AddGold -20", "AddGold -20", "Ran AddGold -20."},
        {"Named Lucky Star", "Named Lucky Star", "Ran Named"},
        {"Unknown 5", "", "Unknown command 'Unknown'"},
        {"addgold 5", "", "Unknown command 'addgold'"},
        {"AddGold", "", "AddGold needs an integer argument."},
        {"AddGold five", "", "not 'five'"},
        {"AddGold 5x", "", "not '5x'"},
        {"AddGold 1.5", "", "not '1.5'"},
        {"AddGold 99999999999", "", "not '99999999999'"},
        {"Named", "", "Named needs a text argument."},
        {"Level 1", "Level 1", "Ran Level 1."},
        {"Level 9", "Level 9", "Ran Level 9."},
        {"Level 0", "", "Level takes 1 to 9, not 0."},
        {"Level 10", "", "Level takes 1 to 9, not 10."},
        {"Ping now", "", "Ping takes no argument."},
        {"Named Broken", "Named Broken", "Named Broken failed: no such name"},
        {"Named Silent", "Named Silent", "Named Silent failed."},
    };
    Console().Open();
    for (const auto& c : cases) {
        _calls.clear();
        const std::string message = Console().Run(c.Line);
        EXPECT_NE(message.find(c.Message), std::string::npos) << c.Line << " -> " << message;
        // The conversion to std::string makes this compare text; two char pointers would compare
        // addresses.
        if (std::string(c.Call).empty()) EXPECT_TRUE(_calls.empty()) << c.Line;
        else EXPECT_EQ(_calls, std::vector<std::string>{c.Call}) << c.Line;
    }
}

TEST_F(DevConsoleTest, HelpListsCommandsInRegistrationOrderWithDescriptions) {
    Console().Open();
    // The order is that of registration, since by alphabet AddGold would come before Ping. help
    // itself is not listed.
    EXPECT_EQ(Console().Run("help"),
              "Commands:\n  Ping - Pings\n  AddGold <integer> - Adds gold\n  Level <integer> - Sets level\n  Named "
              "<text> - Takes a name");
}

TEST_F(DevConsoleTest, ClosedConsoleRunsNothing) {
    EXPECT_FALSE(Console().IsOpen());
    EXPECT_EQ(Console().Run("AddGold 5"), "The developer console is closed.");
    EXPECT_TRUE(_calls.empty());
}

TEST_F(DevConsoleTest, PollRunsArrivedLinesWithoutWaitingAndStopsAtEndOfInput) {
    // The console reads from end 0 and the test writes to end 1. While the write end is open, an
    // empty pipe is not the end of input, and a plain blocking read would hang.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    Console().SetInput(pipeEnds[0]);
    Console().Open();
    Console().Poll();  // nothing written yet: must return at once
    EXPECT_TRUE(_calls.empty());

    // The console has to keep "Pi" between polls, until "ng" and the newline complete it to Ping.
    const std::string first = "AddGold 7\nPi";
    ASSERT_EQ(::write(pipeEnds[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
    Console().Poll();
    EXPECT_EQ(_calls, std::vector<std::string>{"AddGold 7"});  // the half line waits

    // The last line has no newline. It runs because closing the write end marks the end of the
    // input.
    const std::string rest = "ng\nNamed x";
    ASSERT_EQ(::write(pipeEnds[1], rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    ::close(pipeEnds[1]);
    Console().Poll();
    EXPECT_EQ(_calls, (std::vector<std::string>{"AddGold 7", "Ping", "Named x"}));
    Console().Poll();  // ended: silent and does nothing
    EXPECT_EQ(_calls, (std::vector<std::string>{"AddGold 7", "Ping", "Named x"}));
    ::close(pipeEnds[0]);
}

TEST_F(DevConsoleTest, PollOnClosedConsoleLeavesInputUnread) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    Console().SetInput(pipeEnds[0]);
    const std::string line = "Ping\n";
    ASSERT_EQ(::write(pipeEnds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    // The console was never opened, so the waiting Ping must not run.
    Console().Poll();
    EXPECT_TRUE(_calls.empty());
    ::close(pipeEnds[1]);
    ::close(pipeEnds[0]);
}

TEST_F(DevConsoleTest, PollWithNoInputIsSilent) {
    Console().SetInput(-1);
    Console().Open();
    // The capture starts after Open, so only messages from the polls count. Polling twice also
    // catches one that appears on a later poll.
    Platform::LogCapture log;
    Console().Poll();
    Console().Poll();
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
