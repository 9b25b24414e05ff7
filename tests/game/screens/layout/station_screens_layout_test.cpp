// The station screens laid out on the reference canvas in their main states: every shown text
// stays inside the screen, fits its box by a generous glyph-width estimate, and no two shown
// texts cover each other.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory/recipe_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/decoration_build_view.h"
#include "game/screens/building/structure_view.h"
#include "game/screens/crafting/recipe_view.h"
#include "game/screens/stations/building_information_popup.h"
#include "game/screens/support/station_screens_fixture.h"
#include "game/world/world_station.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_driver.h"

namespace {

using Definitions::StationCategory;
using Platform::UiDriver;

// Wider than the font's average letter, so a pass means room to spare.
constexpr float GLYPH_WIDTH = 0.56f;
// Multiple of the font size that one line takes up. At size 40 a line is 48 high, so a box 100
// high has room for 2.08 lines.
constexpr float LINE_HEIGHT = 1.2f;

// One label as Collect found it, with its box in canvas coordinates. CheckShown works from these
// copies alone, so the path is kept for its failure messages.
struct ShownText {
    std::string Path;
    std::string Text;
    Platform::Rect Box;
    float FontSize;
    // Inside a scroll view, whose mask clips what reaches past it.
    bool Scrolled = false;
};

// Walks up the parents and puts each name in front, giving the same slash-separated form the tests
// pass to UiDriver::Find.
std::string PathOf(Platform::GameObject* object) {
    std::string path = object->Name;
    for (auto* p = object->Parent(); p; p = p->Parent()) path = p->Name + "/" + path;
    return path;
}

// Shared list rows are laid out by their own templates; a scrolled-out text is not shown.
void Collect(Platform::GameObject* object, std::vector<ShownText>& out, const Platform::Rect* viewport = nullptr) {
    // Returning here drops the whole subtree, so nothing below an inactive panel is collected.
    if (!object->ActiveInHierarchy()) return;
    if (object->Name == "IngredientRow" || object->Name == "DecorationSlot") return;
    // Has to live in this call's frame: viewport may point at it, and the recursion over the
    // children below reads it through that pointer.
    Platform::Rect clip;
    // An inner scroll view replaces the outer one's rectangle for its children; the two are not
    // intersected.
    if (object->GetComponent<Platform::ScrollRect>()) {
        clip = object->GetComponent<Platform::RectTransform>()->RectInCanvas();
        viewport = &clip;
    }
    // A label that is disabled or empty is left out, but its children are still visited.
    if (auto* label = object->GetComponent<Platform::Label>(); label && label->Enabled() && !label->Text().empty()) {
        const auto box = label->GetRectTransform()->RectInCanvas();
        // Touching edges count as out. With a viewport from X 0 to 100, a box starting at 100 is
        // dropped and one starting at 99 is kept whole, with its unclipped size.
        const bool scrolledOut =
            viewport && (box.X >= viewport->X + viewport->Width || box.X + box.Width <= viewport->X ||
                         box.Y >= viewport->Y + viewport->Height || box.Y + box.Height <= viewport->Y);
        if (!scrolledOut) out.push_back({PathOf(object), label->Text(), box, label->FontSize, viewport != nullptr});
    }
    for (auto* child : object->Children()) Collect(child, out, viewport);
}

// The widest line's estimated width and the number of lines the text needs at that width.
float EstimatedWidth(const std::string& line, float fontSize) {
    // A sprite counts as 1.1 font sizes however long its text is. At size 40, "Cauldron" comes to
    // 8 * 0.56 * 40 = 179.2, and a sprite in front of it adds 44.
    float width = 0;
    for (const auto& run : Platform::RichText::Parse(line))
        width += run.Kind == Platform::TextRunKind::Sprite
                     ? fontSize * 1.1f
                     : static_cast<float>(run.Text.size()) * GLYPH_WIDTH * fontSize;
    return width;
}

// Adds up the lines for each part between line breaks. A part of 20 letters at size 40 is
// estimated at 448, so in a box 200 wide it takes 2.24, rounded up to 3 lines.
int LinesNeeded(const ShownText& text) {
    int lines = 0;
    std::size_t start = 0;
    const std::string& t = text.Text;
    // The comparison includes the end of the text, so a trailing line break counts as one more
    // empty line: "a\n" needs 2. An empty part still takes one line through the max below.
    while (start <= t.size()) {
        const auto end = t.find('\n', start);
        const std::string line = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Words wrap inside the box; a line wider than the box takes as many lines as it needs.
        lines += std::max(1, static_cast<int>(std::ceil(EstimatedWidth(line, text.FontSize) / text.Box.Width)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The shared width and height are negative when the boxes lie apart. Both must exceed one unit, so
// boxes that share an edge, or cut into each other by half a unit, do not count as overlapping.
bool Overlap(const Platform::Rect& a, const Platform::Rect& b) {
    const float x = std::min(a.X + a.Width, b.X + b.Width) - std::max(a.X, b.X);
    const float y = std::min(a.Y + a.Height, b.Y + b.Height) - std::max(a.Y, b.Y);
    return x > 1 && y > 1;
}

class StationScreensLayoutTest : public TestSupport::StationScreensFixture {
protected:
    // Measures every label under rootPath after one more frame. The state name only labels
    // failures, which matters because one test calls this several times.
    void CheckShown(const std::string& state, const std::string& rootPath) {
        SCOPED_TRACE(state);
        Step();
        std::vector<ShownText> texts;
        Collect(UiDriver::Find(rootPath), texts);
        // Without this, a root with no text would pass every loop below. A failure here ends only
        // this call, and the test goes on to its next state.
        ASSERT_FALSE(texts.empty());
        for (const auto& t : texts) {
            const std::string shown = Platform::RichText::Visible(Platform::RichText::Parse(t.Text));
            // The limits are the 1080 by 1920 reference canvas with one unit of slack on each
            // side. Scrolled text may reach past them, but it still has to fit its own box.
            if (!t.Scrolled) {
                EXPECT_GE(t.Box.X, -1) << t.Path;
                EXPECT_GE(t.Box.Y, -1) << t.Path;
                EXPECT_LE(t.Box.X + t.Box.Width, 1081) << t.Path;
                EXPECT_LE(t.Box.Y + t.Box.Height, 1921) << t.Path;
            }
            // The 0.15 forgives a box slightly too low: 92 high at size 40 gives 1.92, which
            // becomes 2.07 and allows two lines. The lower bound of 1 lets a single line pass in a
            // box lower than the line height.
            const float room = t.Box.Height / (LINE_HEIGHT * t.FontSize);
            EXPECT_LE(static_cast<float>(LinesNeeded(t)), std::max(1.0f, std::floor(room + 0.15f)))
                << t.Path << " \"" << shown << "\" in " << t.Box.Width << "x" << t.Box.Height;
        }
        // Starting j after i compares each pair once and never a text with itself.
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(texts[i].Box, texts[j].Box)) << texts[i].Path << " covers " << texts[j].Path;
    }
    // The longest ingredient wording the content has.
    void LongestWording() {
        // Edits the fixture's shared definitions in place, so it affects every station or recipe
        // that refers to these two items.
        _water->StatAdjuster =
            std::make_shared<Statistics::StatModifier>(Statistics::Statistic::VegetableSellPriceIncrease, 12.5f, 0);
        _water->CraftingDisplayName = "Shimmering Moonlit";
        _dust->CraftingDisplayName = "Opaline Amethyst";
    }
};

// Takes one cauldron through its states in order; each check depends on the taps before it, so a
// step cannot be moved or dropped alone.
TEST_F(StationScreensLayoutTest, CraftingScreenInEachState) {
    LongestWording();
    StartScreens();
    auto cauldron = Build(_cauldron, 0);
    Build(_well, 1);
    Build(_mill, 2);
    Staff(cauldron);
    ScreenManager::ViewManager::OpenView<UI::RecipeView>(ScreenManager::ViewData(StationCategory::Potion));
    CheckShown("empty", "Canvas/RecipeView/Root");
    const std::string slots = "Canvas/RecipeView/Root/PotionPanel/BrewParent/";
    // Each Pick opens the definition popup, and its first entry fills the slot. The popup is
    // measured only at the second slot.
    for (int slot : {0, 1, 2}) {
        Tap(slots + "Slot" + std::to_string(slot) + "/Pick");
        if (slot == 1) CheckShown("picker", "Canvas/DefinitionPopupView/Root");
        // The entry is reached as a child object and not by a path, so Tap cannot be used and the
        // frame it would run has to be stepped by hand.
        UiDriver::Click(UiDriver::Find("Canvas/DefinitionPopupView/Root/Panel/ScrollView/Content")->GetChild(0));
        Step();
    }
    for (int i = 0; i < 4; ++i) Tap(slots + "Slot1/Filled/Increase");
    CheckShown("composed", "Canvas/RecipeView/Root");
    Tap("Canvas/RecipeView/Root/PotionPanel/BrewButton");
    CheckShown("brewing", "Canvas/RecipeView/Root");
    // Finishes the brew by a direct call instead of waiting out its time. The Wait then runs the
    // recipe manager's second tick and a frame before the screen is measured.
    Recipes().CompleteRecipe(StationCategory::Potion);
    Wait(std::chrono::seconds(1));
    CheckShown("completed", "Canvas/RecipeView/Root");
    // No talisman bench was built in this test, so this tab is measured in its locked state.
    Tap("Canvas/RecipeView/Root/TalismanTab");
    CheckShown("locked tab", "Canvas/RecipeView/Root");
}

TEST_F(StationScreensLayoutTest, InformationPopupAndBuildMenus) {
    StartScreens();
    auto cauldron = Build(_cauldron, 0);
    // A two-digit level and a nine-digit balance make the numbers on these screens long, which is
    // the hard case for their boxes.
    cauldron->CurrentLevel = 99;
    Staff(cauldron);
    Wallet().AddResource(Inventory::ResourceType::Currency, 123456789, "TEST");
    auto* object = Platform::GameObject::Create("CauldronObject");
    auto* worldStation = object->AddComponent<World::WorldStation>();
    // The popup gets the scene object and not the station itself, so the link has to be made
    // before it opens.
    worldStation->LinkStructure(cauldron);
    ScreenManager::ViewManager::OpenPopup<UI::BuildingInformationPopup>(ScreenManager::ViewData(worldStation));
    CheckShown("information", "Canvas/BuildingInformationPopup/Root");
    ScreenManager::ViewManager::ClosePopup<UI::BuildingInformationPopup>();
    ScreenManager::ViewManager::OpenView<UI::StructureView>();
    CheckShown("build menu", "Canvas/StructureView/Root");
    ScreenManager::ViewManager::CloseView<UI::StructureView>();
    ScreenManager::ViewManager::OpenPopup<UI::DecorationBuildView>();
    CheckShown("decorations", "Canvas/DecorationBuildView/Root");
    Tap("Canvas/DecorationBuildView/Root/Panel/RugTab");
    CheckShown("no decorations", "Canvas/DecorationBuildView/Root");
}

}  // namespace
