#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/json_text.h"

namespace Platform {

// A long list of records written at every save, kept as each record's compact text beside the
// fields it was written from, so a save serialises again only the records whose fields changed.
// The text is made from the kept fields alone and the fields compare whole, so a change cannot
// miss the file. `Record` is a plain value with == and to_json.
template <class Record>
class SavedRecordList {
public:
    // Writes this save's records in order. Each is filled into a scratch record that keeps the
    // memory of an earlier one, so a fill sets every field; it is then compared with the record
    // at its place in the last save. Records past the last one added go when the writer ends.
    class Writer {
    public:
        explicit Writer(SavedRecordList& list) : _list(list) {}
        ~Writer() { _list.Truncate(_next); }
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        template <class Fill>
        void Add(Fill&& fill) {
            fill(_list._scratch);
            _list.Place(_next++);
        }

    private:
        SavedRecordList& _list;
        std::size_t _next = 0;
    };

    std::size_t Size() const { return _entries.size(); }
    const Record& At(std::size_t index) const { return _entries[index].Fields; }

    // The list as one compact JSON array.
    void AppendTo(std::string& out) const {
        out.reserve(out.size() + _textBytes + _entries.size() + 2);
        out += '[';
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (i) out += ',';
            out += _entries[i].Text;
        }
        out += ']';
    }

    void Clear() {
        _entries.clear();
        _textBytes = 0;
    }

private:
    struct Entry {
        Record Fields{};
        std::string Text;
    };

    void Place(std::size_t index) {
        if (index == _entries.size()) _entries.emplace_back();
        else if (_entries[index].Fields == _scratch) return;
        Entry& entry = _entries[index];
        std::swap(entry.Fields, _scratch);
        _textBytes -= entry.Text.size();
        const Json json = entry.Fields;
        entry.Text.clear();
        JsonText::Append(entry.Text, json);
        _textBytes += entry.Text.size();
    }

    void Truncate(std::size_t count) {
        for (std::size_t i = count; i < _entries.size(); ++i) _textBytes -= _entries[i].Text.size();
        if (count < _entries.size())
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(count), _entries.end());
    }

    std::vector<Entry> _entries;
    Record _scratch{};
    std::size_t _textBytes = 0;
};

}  // namespace Platform
