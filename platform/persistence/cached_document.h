#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace Platform {

// One save file's document in memory, member by member in the file's order. Each member keeps
// its value as compact JSON text, so a store joins texts rather than dumping the document again;
// a member read from the file (or asked for in place) also keeps its parsed value until it is
// written again or stored.
class CachedDocument {
public:
    CachedDocument() = default;
    // The members of a parsed document (an object), in its order.
    explicit CachedDocument(Json document);

    bool Contains(std::string_view key) const;
    // A copy of the member's value; nothing when absent.
    std::optional<Json> Copy(std::string_view key) const;
    // The member's value in place, parsed when only its text is held; valid until the document
    // changes or is stored.
    const Json* Find(std::string_view key);

    // Sets the member, appended when new.
    void Set(const std::string& key, const Json& value);
    // Sets the member from text `write` appends to an empty string, which must be one compact JSON
    // value (the string keeps its memory from the last write).
    template <class Write>
    void SetText(const std::string& key, Write&& write) {
        Member& member = MemberForWrite(key);
        member.Text.clear();
        try {
            write(member.Text);
        } catch (...) {
            // Half a value would leave a document that no longer parses.
            Erase(key);
            throw;
        }
    }
    void Erase(std::string_view key);

    // The whole document as compact JSON text, byte for byte the compact dump of its members in
    // order. Parsed values are dropped: from here on the texts alone serve.
    std::vector<std::uint8_t> Text();

private:
    struct Member {
        std::string Key;
        // The quoted key and its colon, as the document writes them.
        std::string KeyText;
        std::string Text;
        std::optional<Json> Parsed;
    };

    Member* FindMember(std::string_view key);
    const Member* FindMember(std::string_view key) const;
    // The member to write, with its parsed value dropped; appended when new.
    Member& MemberForWrite(const std::string& key);
    static Member NewMember(std::string key);
    // Fills the text of a member held only parsed.
    static void WriteText(Member& member);

    std::vector<Member> _members;
};

}  // namespace Platform
