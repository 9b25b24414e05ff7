/*
 * Checks the exact text and level that DebugLog writes, using a LogCapture to collect the entries.
 * The plain calls put an optional type name after the message; the typed calls take the owner from
 * a template argument and put its short name in brackets in front. Both shorten a full type name
 * to the part after its last dot. Doubled braces in the message are folded to single ones.
 */
#include "game/common/debug_log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"

using Architecture::Extensions::DebugLog;
using Architecture::Extensions::LogType;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {
// Serves as the template argument of the typed calls, which take the owner's name from
// TypeFullName.
struct SaveSystemName {
    static constexpr std::string_view TypeFullName = "Architecture.Core.SaveSystem";
};
// Without a dot the short name is empty, so a line logged for this owner starts with empty
// brackets.
struct NoDotName {
    static constexpr std::string_view TypeFullName = "Loose";
};
}  // namespace

TEST(DebugLogTest, GetTypeName) {
    struct Case {
        const char* FullName;
        const char* Expected;
    };
    // Only text behind a dot counts as the short name. A name without a dot gives an empty string,
    // not the name itself, and so does one that ends in a dot.
    const std::vector<Case> cases = {
        {"Architecture.Interfaces.IArchitecture", "IArchitecture"},
        {"World.Workshop", "Workshop"},
        {"Workshop", ""},
        {"", ""},
        {"Trailing.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FullName);
        EXPECT_EQ(DebugLog::GetTypeName(c.FullName), c.Expected);
    }
}

TEST(DebugLogTest, LineFormatsAndLevels) {
    struct Case {
        const char* Name;
        std::function<void()> Write;
        LogLevel Level;
        std::string Text;
    };
    // The plain form joins message, blank and short name, so the blank remains when no type is
    // given. The typed form adds the name with no blank, which gives GotWorkshop. A typed
    // exception drops the brackets and joins owner and error text with an arrow.
    const std::vector<Case> cases = {
        {"plain without type ends in a blank", [] { DebugLog::Log("Hello"); }, LogLevel::Info, "Hello "},
        {"plain with type", [] { DebugLog::Log("Loaded", "World.Workshop"); }, LogLevel::Info, "Loaded Workshop"},
        {"plain warning", [] { DebugLog::LogWarning("Careful"); }, LogLevel::Warning, "Careful "},
        {"plain error", [] { DebugLog::LogError("Broken", "A.B.C"); }, LogLevel::Error, "Broken C"},
        {"typed", [] { DebugLog::Log<SaveSystemName>("Beginning Save!"); }, LogLevel::Info,
         "[SaveSystem] Beginning Save!"},
        {"typed with type: no blank before it", [] { DebugLog::Log<SaveSystemName>("Got", "World.Workshop"); },
         LogLevel::Info, "[SaveSystem] GotWorkshop"},
        {"typed warning", [] { DebugLog::LogWarning<SaveSystemName>("w"); }, LogLevel::Warning, "[SaveSystem] w"},
        {"typed error", [] { DebugLog::LogError<SaveSystemName>("e"); }, LogLevel::Error, "[SaveSystem] e"},
        {"typed with a dotless name", [] { DebugLog::Log<NoDotName>("x"); }, LogLevel::Info, "[] x"},
        {"exception level", [] { DebugLog::Log("oops", {}, LogType::Exception); }, LogLevel::Exception, "oops "},
        {"plain exception", [] { DebugLog::LogException(std::runtime_error("bad")); }, LogLevel::Exception, "bad"},
        {"typed exception names the owner and the inner error",
         [] { DebugLog::LogException<SaveSystemName>(std::runtime_error("bad")); }, LogLevel::Exception,
         "SaveSystem ---> bad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new capture for each row, so that exactly one entry is expected every time.
        LogCapture capture;
        c.Write();
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].Level, c.Level);
        EXPECT_EQ(capture.Entries()[0].Text, c.Text);
    }
}

// Both the plain and the typed form discard this level, so not even an empty entry appears.
TEST(DebugLogTest, AssertLevelIsDropped) {
    LogCapture capture;
    DebugLog::Log("ignored", {}, LogType::Assert);
    DebugLog::Log<SaveSystemName>("ignored", {}, LogType::Assert);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(DebugLogTest, OnlyDoubledBracesFold) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // Braces are read from left to right in equal pairs: three opening ones fold to one plus the
    // single left over, and four closing ones to two. Single braces stay, so {0} is kept as text
    // and not treated as a placeholder. The blank at the end of each result is there because no
    // type is passed.
    const std::vector<Case> cases = {
        {"{{0}}", "{0} "},
        {"a {{ b }} c", "a { b } c "},
        {"{\"key\": 1}", "{\"key\": 1} "},
        {"Save failed! Reason : {0}", "Save failed! Reason : {0} "},
        {"{{{", "{{ "},
        {"}}}}", "}} "},
        {"{}", "{} "},
        {"}{", "}{ "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        LogCapture capture;
        DebugLog::Log(c.Text);
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].Text, c.Expected);
    }
}
