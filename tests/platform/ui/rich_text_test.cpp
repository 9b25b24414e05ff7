/*
 * Checks how marked-up text becomes styled runs and what a reader finally sees. Most tests push a
 * string through RichText::Parse and compare either the runs or the string that RichText::Visible
 * builds from them, in which a sprite appears as [sprite N]. The rule behind the cases is that a
 * tag disappears only when it is known and well formed; other text, angle brackets included, comes
 * through unchanged. The label test follows the same markup through Label, where the caller
 * chooses between parsed and plain text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"

namespace {

using namespace Platform;

struct MarkupCase {
    const char* Text;
    const char* Visible;
};

TEST(RichTextTest, KnownTagsAreInterpretedAndEverythingElseShowsAsWritten) {
    // A colour is accepted with six or eight hex digits in either letter case, so #12345 and
    // #GGGGGG stay visible. In <<b>> only the inner <b> is a tag, which leaves <>.
    const std::vector<MarkupCase> cases = {
        {"<sprite index=[2]> 25", "[sprite 2] 25"},
        {"<sprite index=0>100", "[sprite 0]100"},
        {"<sprite=1>x", "[sprite 1]x"},
        {"<b>Bold</b> and <u>under</u>", "Bold and under"},
        {"<color=#FF0000>red</color>", "red"},
        {"<COLOR=#ff000080>half</COLOR>", "half"},
        {"line<br>break\nagain", "line\nbreak\nagain"},
        // Wrong nesting and stray closers are tolerated.
        {"<b><u>x</b></u></b>", "x"},
        {"</color>plain", "plain"},
        // Unknown or malformed tags stay visible.
        {"<i>italic</i>", "<i>italic</i>"},
        {"a < b > c", "a < b > c"},
        {"<sprite index=[-1]>", "<sprite index=[-1]>"},
        {"<sprite index=[x]>", "<sprite index=[x]>"},
        {"<sprite index=[99999999]>", "<sprite index=[99999999]>"},
        {"<sprite index=[3>", "<sprite index=[3>"},
        {"<color=red>", "<color=red>"},
        {"<color=#12345>", "<color=#12345>"},
        {"<color=#GGGGGG>x", "<color=#GGGGGG>x"},
        {"unclosed <b", "unclosed <b"},
        {"<<b>>", "<>"},
        {"<", "<"},
        {">", ">"},
        {"<>", "<>"},
        {"", ""},
        {"caf\xC3\xA9 <b>\xE2\x98\x85</b>", "caf\xC3\xA9 \xE2\x98\x85"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Visible(RichText::Parse(c.Text)), c.Visible) << c.Text;
}

TEST(RichTextTest, RunsCarryTheStyleInForce) {
    // Bold and colour end independently: </b> arrives while the colour is still open, so d loses
    // bold but keeps the green, and e has neither.
    const auto runs = RichText::Parse("a<b>b<color=#00FF00>c</b>d</color>e<sprite index=[1]>");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].Text, "a");
    EXPECT_FALSE(runs[0].Bold);
    EXPECT_EQ(runs[1].Text, "b");
    EXPECT_TRUE(runs[1].Bold);
    EXPECT_EQ(runs[2].Text, "c");
    EXPECT_TRUE(runs[2].Bold);
    EXPECT_EQ(runs[2].Tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[3].Text, "d");
    EXPECT_FALSE(runs[3].Bold);
    EXPECT_EQ(runs[3].Tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[4].Text, "e");
    EXPECT_FALSE(runs[4].Tint.has_value());
    EXPECT_EQ(runs[5].Kind, TextRunKind::Sprite);
    EXPECT_EQ(runs[5].SpriteIndex, 1);
}

TEST(RichTextTest, HostileInputNeverBreaksTheParser) {
    std::string hostile;
    for (int i = 0; i < 2000; ++i) hostile += (i % 3 == 0) ? "<b" : (i % 3 == 1 ? "</" : "<color=#");
    // The explicit length keeps the leading NUL, at which a plain C string would end; 7 also takes
    // in the literal's own closing NUL.
    hostile += std::string("\0<u>\xFF\xFE", 7);
    const auto runs = RichText::Parse(hostile);
    EXPECT_FALSE(runs.empty());
    EXPECT_NE(RichText::Visible(runs).find("<color=#"), std::string::npos);
}

TEST(RichTextTest, UnmatchedOpeningsStayLiteralBeforeAndAfterRealTags) {
    struct Case {
        std::string Text;
        std::string Visible;
        std::size_t BoldRuns;
    };
    // Looking through the rest of the string at each of these characters would cost about five
    // billion steps, so the parser must not rescan for every opening.
    const std::string many(100000, '<');
    const std::vector<Case> cases = {
        {"<<b>x</b>", "<x", 1},
        {"<a<b>y", "<ay", 1},
        {"a>b<", "a>b<", 0},
        {"<b>1</b><<<b>2", "1<<2", 2},
        {many, many, 0},
        {many + ">", many + ">", 0},
        {many + "<b>z</b>" + many, many + "z" + many, 1},
    };
    for (const auto& c : cases) {
        const auto runs = RichText::Parse(c.Text);
        EXPECT_EQ(RichText::Visible(runs), c.Visible) << c.Text.substr(0, 20);
        std::size_t bold = 0;
        // Counting bold runs catches a tag that was removed but not applied: <b>1</b><<<b>2 must
        // give two, with the plain << between them.
        for (const auto& run : runs) bold += run.Bold ? 1 : 0;
        EXPECT_EQ(bold, c.BoldRuns) << c.Text.substr(0, 20);
    }
}

TEST(LabelTest, PlayerTextIsShownWithoutMarkup) {
    Label label;
    label.SetText("<b>Gold</b> <sprite index=[0]>");
    EXPECT_EQ(label.VisibleText(), "Gold [sprite 0]");
    label.SetPlainText("<b>Bob</b>");
    EXPECT_EQ(label.VisibleText(), "<b>Bob</b>");
    EXPECT_FALSE(label.RichText());
    // Unparsed text stays in a single run, tags and all.
    EXPECT_EQ(label.Runs().size(), 1u);
}

}  // namespace
