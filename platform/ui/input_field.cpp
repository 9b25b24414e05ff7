/*
 * Holds the text and focus of an entry field and reports changes through events. SetText and
 * SetTextWithoutNotify replace the whole text through Apply, and Type appends one code point at a
 * time; these run Filter, while Backspace just drops the last code point. Each path stores the
 * text and calls Show before raising onValueChanged, so handlers find the field up to date. Type
 * and Backspace work only while the field is focused, and focusing also makes its object the
 * selected one in EventSystem.
 */
#include "platform/ui/input_field.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"

namespace Platform {

namespace {

// Splits UTF-8 into code points with their bytes; a broken sequence yields its bytes one by one.
struct CodePoint {
    char32_t Value;
    std::string Bytes;
};

std::vector<CodePoint> Decode(const std::string& text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // The length is checked first, so a sequence cut off at the end of the text is never read
        // past it.
        bool ok = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; ok && k < length; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            // Accepts refuses this value, so broken bytes are dropped by Filter.
            out.push_back({0xFFFD, std::string(1, text[i])});
            ++i;
            continue;
        }
        // Strips the length bits from the lead byte. For the bytes C3 A9 the mask is 0xFF >> 3 =
        // 0x1F, which leaves 3, and the loop then gives (3 << 6) | 0x29 = 0xE9.
        char32_t value = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back({value, text.substr(i, length)});
        i += length;
    }
    return out;
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Filters the current text again, so a lower limit cuts it at once and raises onValueChanged
    // if it got shorter.
    Apply(_text, true);
}

bool InputField::Accepts(char32_t c, std::size_t position) const {
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
    switch (ContentType) {
        case InputContentType::Standard: return true;
        case InputContentType::Alphanumeric:
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // The position counts accepted characters, not typed ones: in "a-5" the letter is refused
        // first, so the minus still stands at 0 and "-5" remains.
        case InputContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && position == 0);
    }
    return false;
}

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    std::size_t count = 0;
    for (auto& cp : Decode(text)) {
        if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) break;
        if (!Accepts(cp.Value, count)) continue;
        // Only a to z are raised, and these are single bytes, so changing the first byte is
        // enough.
        if (UpperCase && cp.Value >= 'a' && cp.Value <= 'z') cp.Bytes[0] = static_cast<char>(cp.Bytes[0] - 'a' + 'A');
        out += cp.Bytes;
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& text) { Apply(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Apply(text, false); }

void InputField::Apply(const std::string& text, bool notify) {
    const std::string filtered = Filter(text);
    const bool changed = filtered != _text;
    _text = filtered;
    Show();
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::Show() {
    if (TextComponent) TextComponent->SetPlainText(_text);
    if (Placeholder) Placeholder->SetActive(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    EventSystem::SetSelectedGameObject(GetGameObject());
    onSelect.Invoke(_text);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the selection changes and the events run, so a handler that calls this again
    // returns at the check above and the events are not raised twice.
    _focused = false;
    if (EventSystem::CurrentSelectedGameObject() == GetGameObject()) EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(_text);
    onDeselect.Invoke(_text);
}

void InputField::Type(const std::string& characters) {
    if (!IsInteractable()) return;
    ActivateInputField();
    for (const auto& cp : Decode(characters)) {
        // A handler of onSelect or onValueChanged may have ended the editing; the remaining
        // characters are then dropped.
        if (!_focused) return;
        // The whole text is filtered again so that the limit and the leading minus are judged from
        // its start.
        const std::string next = Filter(_text + cp.Bytes);
        if (next == _text) continue;
        _text = next;
        Show();
        onValueChanged.Invoke(_text);
    }
}

void InputField::Backspace() {
    if (!_focused || _text.empty()) return;
    auto points = Decode(_text);
    points.pop_back();
    std::string next;
    for (const auto& cp : points) next += cp.Bytes;
    _text = next;
    Show();
    onValueChanged.Invoke(_text);
}

void InputField::Submit() {
    if (!_focused || !IsInteractable()) return;
    // Raised while the field is still focused; if a handler ends the editing itself, the call
    // below does nothing.
    onSubmit.Invoke(_text);
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace Platform
