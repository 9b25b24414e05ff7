/*
 * Writes a JSON value as compact text by appending to one string while recursing through objects
 * and arrays. Numbers and ASCII strings are written directly; strings with bytes beyond ASCII, and
 * the binary and discarded kinds, go to the library's dump. A table built at compile time sorts
 * each byte into plain, escaped or beyond ASCII, which lets AppendString choose its path before it
 * writes anything.
 */
#include "platform/core/json_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Platform {

namespace {

enum class CharClass : unsigned char { Plain, Escaped, BeyondAscii };

constexpr std::array<CharClass, 256> CHAR_CLASSES = [] {
    std::array<CharClass, 256> classes{};
    // Quote, backslash and the control characters below 0x20 need escaping; 0x7F counts as plain.
    for (int c = 0; c < 256; ++c)
        classes[c] = c >= 0x80                             ? CharClass::BeyondAscii
                     : (c < 0x20 || c == '"' || c == '\\') ? CharClass::Escaped
                                                           : CharClass::Plain;
    return classes;
}();

// The cast matters where char is signed: a byte such as 0xC3 would otherwise be a negative index.
CharClass ClassOf(char c) { return CHAR_CLASSES[static_cast<unsigned char>(c)]; }

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\f': out += "\\f"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    static constexpr char HEX[] = "0123456789abcdef";
    const char escaped[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
    out.append(escaped, sizeof escaped);
}

// Text beyond ASCII goes through the library's own writer, which checks the UTF-8 and replaces
// what is invalid.
void AppendWithLibrary(std::string& out, const Json& value) {
    // No indent, and valid characters beyond ASCII stay as they are. The replace handler matters
    // because the default one throws on invalid UTF-8.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendString(std::string& out, const std::string& text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t plain = 0;
    while (plain < size && ClassOf(data[plain]) == CharClass::Plain) ++plain;
    // A string with nothing to escape is copied in one piece.
    if (plain == size) {
        out += '"';
        out.append(data, size);
        out += '"';
        return;
    }
    // The rest is scanned before the opening quote is written, because the library writes the
    // whole string, quotes included. The scan can start at the first byte that is not plain.
    for (std::size_t i = plain; i < size; ++i)
        if (ClassOf(data[i]) == CharClass::BeyondAscii) return AppendWithLibrary(out, Json(text));
    out += '"';
    // The plain start is copied at once and the loop goes on from there: for a"b it copies a,
    // escapes the quote, then adds b.
    out.append(data, plain);
    for (std::size_t i = plain; i < size; ++i) {
        if (ClassOf(data[i]) == CharClass::Plain) out += data[i];
        else AppendEscape(out, static_cast<unsigned char>(data[i]));
    }
    out += '"';
}

template <class Number>
void AppendInteger(std::string& out, Number number) {
    // The longest 64-bit integers take 20 characters, sign included. to_chars adds no NUL, so the
    // length comes from its end pointer.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void AppendFloat(std::string& out, double number) {
    // JSON has no notation for NaN or infinity, so they read back as null and not as numbers.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The library's shortest round-trip form, so a number reads back as it was written.
    char buffer[64];
    // Whole numbers keep their fraction, so 2.0 is written as 2.0 and parses as a float again, not
    // as an integer.
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace

// Adds to what the string already holds and never clears it, which is what lets the nested calls
// share it. Recursion goes as deep as the value is nested.
void JsonText::Append(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            const auto& members = value.get_ref<const Json::object_t&>();
            out += '{';
            bool first = true;
            // Members come out in the order the object list holds them, so equal content in
            // another order gives different text.
            for (const auto& [key, member] : members) {
                if (!first) out += ',';
                first = false;
                AppendString(out, key);
                out += ':';
                Append(out, member);
            }
            out += '}';
            return;
        }
        case Json::value_t::array: {
            const auto& items = value.get_ref<const Json::array_t&>();
            out += '[';
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                Append(out, items[i]);
            }
            out += ']';
            return;
        }
        case Json::value_t::string: return AppendString(out, value.get_ref<const std::string&>());
        case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case Json::value_t::number_integer: return AppendInteger(out, value.get<Json::number_integer_t>());
        case Json::value_t::number_unsigned: return AppendInteger(out, value.get<Json::number_unsigned_t>());
        case Json::value_t::number_float: return AppendFloat(out, value.get<double>());
        case Json::value_t::null: out += "null"; return;
        case Json::value_t::binary:
        case Json::value_t::discarded: return AppendWithLibrary(out, value);
    }
}

// Starts from an empty string; an object with a list under a comes out as {"a":[1,2]}, without
// spaces.
std::string JsonText::Dump(const Json& value) {
    std::string out;
    Append(out, value);
    return out;
}

}  // namespace Platform
