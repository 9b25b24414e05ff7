/*
 * Checks that a list which reuses earlier work still produces the text a full write would. One
 * SavedRecordList is filled over and over through its Writer, and after each fill its text is
 * compared with a plain JSON array dumped from the same notes. The list is kept between the steps,
 * because leftovers from an earlier fill are what the comparison is meant to catch.
 */
#include "platform/persistence/saved_record_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/json_text.h"

using namespace Platform;

namespace {

struct Note {
    int Level = 0;
    std::string Name;
    std::vector<int> Marks;
    bool operator==(const Note&) const = default;
};

// The member order here fixes the order in the expected text, and the results are compared as
// strings, so moving a field changes the outcome.
void to_json(Json& j, const Note& note) { j = Json{{"Level", note.Level}, {"Name", note.Name}, {"Marks", note.Marks}}; }

// Writes the notes as a save does: every field set in each fill.
void Write(SavedRecordList<Note>& list, const std::vector<Note>& notes) {
    // The writer is destroyed at the end of this function, before the callers read the list's text
    // or size.
    SavedRecordList<Note>::Writer records(list);
    for (const Note& note : notes)
        records.Add([&note](Note& saved) {
            saved.Level = note.Level;
            // Assigning replaces the whole old content, so a shorter name or list leaves no tail
            // behind, and the existing storage can be reused.
            saved.Name.assign(note.Name);
            saved.Marks.assign(note.Marks.begin(), note.Marks.end());
        });
}

std::string TextOf(const SavedRecordList<Note>& list) {
    std::string text;
    list.AppendTo(text);
    return text;
}

// What a list written from nothing holds.
std::string Fresh(const std::vector<Note>& notes) {
    // Starts as an explicit array so that no notes give "[]"; a default Json value would be dumped
    // as null.
    Json items = Json::array();
    for (const Note& note : notes) items.push_back(note);
    return JsonText::Dump(items);
}

// The three records differ in shape as well as value: several marks, a long name without marks,
// and an empty name with one mark.
const Note A{1, "a", {1, 2, 3}};
const Note B{2, "a name longer than any short-text buffer", {}};
const Note C{3, "", {7}};

}  // namespace

// Whatever the list held before, the text after a write is what the same records written from
// nothing give: every field's change, records added, removed or moved, and values changed back.
TEST(SavedRecordListTest, TheTextIsAlwaysWhatTheRecordsWrittenFromNothingGive) {
    // Takes the note by value, so a change applies to a copy and the shared constants stay as they
    // are for later steps.
    const auto with = [](Note note, const std::function<void(Note&)>& change) {
        change(note);
        return note;
    };
    // Each step starts from what the previous one left, so order matters. Going from A, B, C to A,
    // C puts C where B was, and "all again" refills a list that had shrunk to nothing.
    const std::vector<std::pair<const char*, std::vector<Note>>> steps = {
        {"first write", {A, B, C}},
        {"nothing changed", {A, B, C}},
        {"a number", {A, with(B, [](Note& n) { n.Level = 9; }), C}},
        {"a number back", {A, B, C}},
        {"a text", {with(A, [](Note& n) { n.Name = "renamed"; }), B, C}},
        {"a list grown", {A, B, with(C, [](Note& n) { n.Marks.push_back(8); })}},
        {"a list emptied", {with(A, [](Note& n) { n.Marks.clear(); }), B, C}},
        {"a record removed in the middle", {A, C}},
        {"a record added at the end", {A, C, B}},
        {"records moved", {B, C, A}},
        {"the last records removed", {B}},
        {"none", {}},
        {"all again", {A, B, C}},
    };
    SavedRecordList<Note> list;
    for (const auto& [step, notes] : steps) {
        Write(list, notes);
        EXPECT_EQ(TextOf(list), Fresh(notes)) << step;
        EXPECT_EQ(list.Size(), notes.size()) << step;
    }
}

TEST(SavedRecordListTest, AnEmptyListIsAnEmptyArrayAndTextIsAppended) {
    SavedRecordList<Note> list;
    std::string text = "before:";
    list.AppendTo(text);
    EXPECT_EQ(text, "before:[]");
    Write(list, {A});
    // Clearing after a write must also discard the text built for A, not just the count of
    // records.
    list.Clear();
    EXPECT_EQ(TextOf(list), "[]");
}
