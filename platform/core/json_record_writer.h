#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/json.h"

namespace Platform {

// Writes a value over the one already in `slot`, reusing its memory where the kinds match: a save
// writes the same large records again and again, and rebuilding them costs more than the file.
inline void WriteOver(Json& slot, std::string_view text) {
    if (slot.is_string()) slot.get_ref<std::string&>().assign(text);
    else slot = std::string(text);
}
inline void WriteOver(Json& slot, const std::string& text) { WriteOver(slot, std::string_view(text)); }
inline void WriteOver(Json& slot, const char* text) { WriteOver(slot, std::string_view(text)); }
inline void WriteOver(Json& slot, Json&& value) { slot = std::move(value); }
template <class T>
requires std::is_arithmetic_v<T>
void WriteOver(Json& slot, T value) { slot = value; }

// Writes an object's members in the given order over the members `target` already has. Members
// left over from a longer record are dropped when the writer ends. A slot handed out stays valid
// only until the next member is written.
class JsonRecordWriter {
public:
    JsonRecordWriter(Json& target, std::size_t count) {
        if (!target.is_object()) target = Json::object();
        _members = &target.get_ref<Json::object_t&>();
        _members->reserve(count);
    }
    ~JsonRecordWriter() {
        if (_members->size() > _next)
            _members->erase(_members->begin() + static_cast<std::ptrdiff_t>(_next), _members->end());
    }
    JsonRecordWriter(const JsonRecordWriter&) = delete;
    JsonRecordWriter& operator=(const JsonRecordWriter&) = delete;

    // The next member's value, to write a nested record into.
    Json& Slot(std::string_view key) {
        if (_next < _members->size()) {
            // Indexed through the iterator: the member list's operator[] looks up a key.
            auto& member = _members->begin()[static_cast<std::ptrdiff_t>(_next++)];
            if (member.first != key) {
                member.first.assign(key);
                member.second = nullptr;
            }
            return member.second;
        }
        ++_next;
        return _members->emplace_back(std::string(key), Json()).second;
    }
    template <class T>
    void Field(std::string_view key, T&& value) {
        WriteOver(Slot(key), std::forward<T>(value));
    }

private:
    Json::object_t* _members;
    std::size_t _next = 0;
};

// Writes an array's items over the items `target` already has; items past the last one written
// are dropped when the writer ends.
class JsonArrayWriter {
public:
    explicit JsonArrayWriter(Json& target, std::size_t count = 0) {
        if (!target.is_array()) target = Json::array();
        _items = &target.get_ref<Json::array_t&>();
        _items->reserve(count);
    }
    ~JsonArrayWriter() {
        if (_items->size() > _next) _items->erase(_items->begin() + static_cast<std::ptrdiff_t>(_next), _items->end());
    }
    JsonArrayWriter(const JsonArrayWriter&) = delete;
    JsonArrayWriter& operator=(const JsonArrayWriter&) = delete;

    // The next item, to write into; valid until the next item is asked for.
    Json& Next() {
        if (_next < _items->size()) return (*_items)[_next++];
        ++_next;
        return _items->emplace_back();
    }

private:
    Json::array_t* _items;
    std::size_t _next = 0;
};

}  // namespace Platform
