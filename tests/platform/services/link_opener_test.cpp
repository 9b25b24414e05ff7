/*
 * Checks which addresses a link opener accepts and what the local one does with them. With the
 * browser launch off, an accepted link is only remembered and a refused one leaves no trace. With
 * the launch on but its program missing, opening fails and the log explains it.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/services/local_link_opener.h"

using Platform::ILinkOpener;
using Platform::LocalLinkOpener;

TEST(LinkOpenerTest, OnlyWebAndMailAddressesWithoutBlanksAreAllowed) {
    struct Case {
        const char* Url;
        bool Allowed;
    };
    for (const auto c :
         {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
          Case{"mailto:help@example.org", true}, Case{"https://", false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"https://a.org/ x", false}, Case{"https://a.org/\n--help", false},
          Case{"-https://a.org", false}, Case{"", false}, Case{"ftp://example.org", false}}) {
        SCOPED_TRACE(c.Url);
        EXPECT_EQ(ILinkOpener::IsAllowed(c.Url), c.Allowed);
    }
}

TEST(LinkOpenerTest, WithoutTheBrowserALinkIsOnlyRememberedAndARefusedOneNotAtAll) {
    LocalLinkOpener opener;
    EXPECT_TRUE(opener.Open("https://example.org/terms"));
    EXPECT_FALSE(opener.Open("$(rm -rf ~)"));
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened().front(), "https://example.org/terms");
}

// Without the opener program the buttons cannot open anything: the log says so, once.
TEST(LinkOpenerTest, WithoutTheOpenerProgramTheLogSaysSoOnce) {
    LocalLinkOpener opener;
    opener.LaunchesBrowser = true;
    opener.OpenerProgram = "idle-workshop-no-such-opener";
    Platform::LogCapture capture;
    // Both calls fail, but only the first may write the message, hence a count of 1.
    EXPECT_FALSE(opener.Open("https://example.org/terms"));
    EXPECT_FALSE(opener.Open("https://example.org/privacy"));
    int told = 0;
    for (const auto& line : capture.Lines())
        if (line.find("Links cannot open: idle-workshop-no-such-opener is not installed") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
}
