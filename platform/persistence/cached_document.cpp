/*
 * Keeps a JSON object as an ordered list of members and joins their texts into the whole document.
 * A member's value may be held as text, as a parsed Json or as both. Values from the constructor
 * get their text in the first Text() call, while Set and SetText write text at once and Find
 * parses it back on demand. Each write drops the parsed value first, so the two forms never
 * disagree.
 */
#include "platform/persistence/cached_document.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/core/json_input.h"
#include "platform/core/json_text.h"

namespace Platform {

CachedDocument::CachedDocument(Json document) {
    // Anything but an object leaves the document without members, and Text() then gives {}.
    if (!document.is_object()) return;
    auto& members = document.get_ref<Json::object_t&>();
    _members.reserve(members.size());
    for (auto& [key, value] : members) {
        Member member = NewMember(std::move(key));
        member.Parsed = std::move(value);
        _members.push_back(std::move(member));
    }
}

CachedDocument::Member CachedDocument::NewMember(std::string key) {
    Member member;
    // Dumping the key as a JSON string adds its quotes and escapes once, so later stores only copy
    // them.
    member.KeyText = JsonText::Dump(Json(key));
    member.KeyText += ':';
    // Moved last, because the dump above still reads it.
    member.Key = std::move(key);
    return member;
}

CachedDocument::Member* CachedDocument::FindMember(std::string_view key) {
    auto it = std::find_if(_members.begin(), _members.end(), [key](const Member& m) { return m.Key == key; });
    return it == _members.end() ? nullptr : &*it;
}

const CachedDocument::Member* CachedDocument::FindMember(std::string_view key) const {
    // The cast is only there to share one search; the other overload changes nothing.
    return const_cast<CachedDocument*>(this)->FindMember(key);
}

bool CachedDocument::Contains(std::string_view key) const { return FindMember(key) != nullptr; }

std::optional<Json> CachedDocument::Copy(std::string_view key) const {
    const Member* member = FindMember(key);
    if (!member) return std::nullopt;
    if (member->Parsed) return *member->Parsed;
    // Being const, this keeps no parsed value, so each copy of a member held as text parses again.
    // Find parses once and keeps the result.
    return JsonInput::Parse(member->Text);
}

const Json* CachedDocument::Find(std::string_view key) {
    Member* member = FindMember(key);
    if (!member) return nullptr;
    if (!member->Parsed) member->Parsed = JsonInput::Parse(member->Text);
    return member->Parsed ? &*member->Parsed : nullptr;
}

CachedDocument::Member& CachedDocument::MemberForWrite(const std::string& key) {
    Member* member = FindMember(key);
    // Appending may move all members, which ends the life of pointers that Find returned for other
    // keys too.
    if (!member) member = &_members.emplace_back(NewMember(key));
    member->Parsed.reset();
    return *member;
}

void CachedDocument::Set(const std::string& key, const Json& value) {
    // Goes through SetText so that a throw while writing erases the member rather than leaving
    // half a value.
    SetText(key, [&value](std::string& text) { JsonText::Append(text, value); });
}

void CachedDocument::Erase(std::string_view key) {
    std::erase_if(_members, [key](const Member& m) { return m.Key == key; });
}

void CachedDocument::WriteText(Member& member) {
    // A compact value is never empty text, so empty text means the member is held parsed only.
    if (!member.Text.empty()) return;
    if (member.Parsed) JsonText::Append(member.Text, *member.Parsed);
    // A writer that wrote nothing still leaves a whole document.
    else member.Text = "null";
}

std::vector<std::uint8_t> CachedDocument::Text() {
    // The braces and the commas between members.
    std::size_t size = 2 + (_members.empty() ? 0 : _members.size() - 1);
    // The first pass fills missing texts and adds up the exact size, so the buffer is allocated
    // once. For a = 1 and b = true that is 3 for braces and comma, 5 for "a":1 and 8 for "b":true,
    // 16 bytes in all.
    for (Member& member : _members) {
        WriteText(member);
        // The text now holds the value, so dropping the parsed form loses nothing.
        member.Parsed.reset();
        size += member.KeyText.size() + member.Text.size();
    }
    std::vector<std::uint8_t> bytes(size);
    std::uint8_t* out = bytes.data();
    const auto append = [&out](const std::string& text) {
        // Copies without a bounds check: the texts must stay as they were when the size was added
        // up.
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    *out++ = '{';
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (i) *out++ = ',';
        append(_members[i].KeyText);
        append(_members[i].Text);
    }
    *out++ = '}';
    return bytes;
}

}  // namespace Platform
