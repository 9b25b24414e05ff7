/*
 * Runs ProgramOptions::TryParse over tables of command lines, one for accepted lines and one for
 * refused ones. An accepted line fills the options and leaves the error text empty. A refused line
 * returns false, gives an exact message and leaves the caller's options as they were. The argument
 * lists hold options and values alone, without a program name in front.
 */
#include "game/common/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Architecture::Core::ProgramOptions;

TEST(ProgramOptionsTest, AcceptedCommandLines) {
    // Each row brings its own check, so it looks at just the fields its arguments concern.
    struct Case {
        std::vector<std::string> Args;
        std::function<void(const ProgramOptions&)> Check;
    };
    // A value may follow as the next argument or after an equals sign. When an option is repeated
    // the last value wins, so 5 then 7 gives 7. The seed row holds 2^32 - 1, the largest accepted.
    // A notification can be named or numbered, and PotionCrafted is stored as 10001.
    const std::vector<Case> cases = {
        {{},
         [](const ProgramOptions& o) {
             // With no arguments nothing is set; the fields that hold a value read as false until
             // their option is given, which lets a caller tell a missing --data-dir from a given
             // one.
             EXPECT_FALSE(o.Headless);
             EXPECT_FALSE(o.Frames);
             EXPECT_FALSE(o.Seconds);
             EXPECT_FALSE(o.Seed);
             EXPECT_FALSE(o.DataDir);
             EXPECT_FALSE(o.Offline || o.Dev || o.Help || o.Version);
         }},
        {{"--headless", "--frames", "120"},
         [](const ProgramOptions& o) {
             EXPECT_TRUE(o.Headless);
             EXPECT_EQ(o.Frames, 120);
         }},
        {{"--frames=0"}, [](const ProgramOptions& o) { EXPECT_EQ(o.Frames, 0); }},
        {{"--seconds", "2.5"}, [](const ProgramOptions& o) { EXPECT_EQ(o.Seconds, 2.5); }},
        {{"--seconds=1e2"}, [](const ProgramOptions& o) { EXPECT_EQ(o.Seconds, 100.0); }},
        {{"--seed", "4294967295"}, [](const ProgramOptions& o) { EXPECT_EQ(o.Seed, 4294967295u); }},
        {{"--data-dir", "/tmp/run 1"}, [](const ProgramOptions& o) { EXPECT_EQ(o.DataDir, "/tmp/run 1"); }},
        {{"--data-dir=rel/dir"}, [](const ProgramOptions& o) { EXPECT_EQ(o.DataDir, "rel/dir"); }},
        {{"--offline", "--dev"}, [](const ProgramOptions& o) { EXPECT_TRUE(o.Offline && o.Dev); }},
        {{"--help"}, [](const ProgramOptions& o) { EXPECT_TRUE(o.Help); }},
        {{"-h"}, [](const ProgramOptions& o) { EXPECT_TRUE(o.Help); }},
        {{"--version"}, [](const ProgramOptions& o) { EXPECT_TRUE(o.Version); }},
        {{"--frames", "5", "--frames", "7"}, [](const ProgramOptions& o) { EXPECT_EQ(o.Frames, 7); }},
        {{"--frames", "3", "--screenshot", "shot.png"},
         [](const ProgramOptions& o) { EXPECT_EQ(o.Screenshot, "shot.png"); }},
        {{"--frames", "1", "--start-time", "2026-03-01T23:59:30Z"},
         [](const ProgramOptions& o) { EXPECT_EQ(o.StartTime, Platform::MakeUtc(2026, 3, 1, 23, 59, 30)); }},
        {{"--opened-from-notification", "PotionCrafted"},
         [](const ProgramOptions& o) { EXPECT_EQ(o.OpenedFromNotification, 10001); }},
        {{"--opened-from-notification=100007"},
         [](const ProgramOptions& o) { EXPECT_EQ(o.OpenedFromNotification, 100007); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        ProgramOptions options;
        std::string error;
        // Stops the test on a refused line, since the check would otherwise read options that were
        // never filled.
        ASSERT_TRUE(ProgramOptions::TryParse(c.Args, options, error)) << error;
        EXPECT_EQ(error, "");
        c.Check(options);
    }
}

TEST(ProgramOptionsTest, RejectedCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string> Args;
        std::string Error;
    };
    // A following argument that starts with two dashes is not taken as a value, so --frames
    // --headless lacks one, while -3 is taken and then fails the range. Numbers must use the whole
    // text: 12x and 1.5 are refused for --frames, and +5 for --seed. 4294967296 is one past the
    // seed's range. A notification number has to be a known one: 100005 is refused though 100007
    // is accepted above. Some rows are well formed option by option but clash, such as --frames
    // with --seconds.
    const std::vector<Case> cases = {
        {{"--frames"}, "Option --frames needs a value."},
        {{"--screenshot", "a.png"}, "Option --screenshot needs --frames or --seconds."},
        {{"--start-time", "2026-03-01T23:59:30Z"},
         "Option --start-time needs --frames or --seconds; a game played in real time follows the real clock."},
        {{"--seconds", "1", "--headless", "--screenshot", "a.png"},
         "Option --screenshot needs the window; it cannot be used with --headless."},
        {{"--frames", "1", "--screenshot="}, "Option --screenshot expects a file, got an empty value."},
        {{"--frames", "--headless"}, "Option --frames needs a value."},
        {{"--frames", "abc"}, "Option --frames expects a whole number of frames, 0 or more, got 'abc'."},
        {{"--frames", "-3"}, "Option --frames expects a whole number of frames, 0 or more, got '-3'."},
        {{"--frames", "1.5"}, "Option --frames expects a whole number of frames, 0 or more, got '1.5'."},
        {{"--frames", "12x"}, "Option --frames expects a whole number of frames, 0 or more, got '12x'."},
        {{"--frames", "99999999999999999999"},
         "Option --frames expects a whole number of frames, 0 or more, got '99999999999999999999'."},
        {{"--frames="}, "Option --frames expects a whole number of frames, 0 or more, got ''."},
        {{"--seconds", "soon"}, "Option --seconds expects a number of seconds, 0 or more, got 'soon'."},
        {{"--seconds", "-1"}, "Option --seconds expects a number of seconds, 0 or more, got '-1'."},
        {{"--seconds", "inf"}, "Option --seconds expects a number of seconds, 0 or more, got 'inf'."},
        {{"--seconds", "nan"}, "Option --seconds expects a number of seconds, 0 or more, got 'nan'."},
        {{"--seconds"}, "Option --seconds needs a value."},
        {{"--seed", "4294967296"}, "Option --seed expects a whole number from 0 to 4294967295, got '4294967296'."},
        {{"--seed", "-1"}, "Option --seed expects a whole number from 0 to 4294967295, got '-1'."},
        {{"--seed", "+5"}, "Option --seed expects a whole number from 0 to 4294967295, got '+5'."},
        {{"--data-dir"}, "Option --data-dir needs a value."},
        {{"--start-time", "tomorrow"},
         "Option --start-time expects a UTC time such as 2026-01-31T08:00:00Z, got 'tomorrow'."},
        {{"--data-dir="}, "Option --data-dir expects a folder, got an empty value."},
        {{"--opened-from-notification", "100005"},
         "Option --opened-from-notification expects a notification name such as PotionCrafted, or its number, got "
         "'100005'."},
        {{"--window"}, "Unknown option '--window'. Try --help."},
        {{"-x"}, "Unknown option '-x'. Try --help."},
        {{"play"}, "Unexpected argument 'play'. Try --help."},
        {{"--headless=yes"}, "Option --headless takes no value."},
        {{"--frames", "10", "--seconds", "1"}, "Options --frames and --seconds cannot be used together."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        ProgramOptions options;
        // A marker that none of the rows passes for --frames. In the row with --frames 10
        // --seconds 1 the clash comes after a valid 10, so a parser writing straight into options
        // would leave 10 here.
        options.Frames = 77;
        std::string error;
        EXPECT_FALSE(ProgramOptions::TryParse(c.Args, options, error));
        EXPECT_EQ(error, c.Error);
        EXPECT_EQ(options.Frames, 77) << "options changed on a rejected line";
    }
}
