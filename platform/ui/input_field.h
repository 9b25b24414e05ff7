#pragma once

#include <string>

#include "platform/runtime/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

enum class InputContentType { Standard, Alphanumeric, IntegerNumber };

// A one-line text entry. CharacterLimit counts characters (UTF-8 code points); 0 means none.
class InputField : public Selectable, public IPointerClickHandler {
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;
    UIEvent<const std::string&> onSelect;
    UIEvent<const std::string&> onDeselect;

    // Shows the text (as player text, without markup) when set.
    Ref<Label> TextComponent;
    // Shown while the text is empty, when set.
    Ref<GameObject> Placeholder;

    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    InputContentType ContentType = InputContentType::Standard;
    bool UpperCase = false;

    const std::string& Text() const { return _text; }
    // Filters, cuts to the limit and raises onValueChanged when the text changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return _focused; }
    // Focuses the field (when interactable).
    void ActivateInputField();
    // Ends editing: raises onEndEdit and onDeselect.
    void DeactivateInputField();
    // Types characters at the end, one at a time through the filter and limit, as a keyboard would.
    // Focuses the field first; nothing happens when it is not interactable.
    void Type(const std::string& characters);
    // Deletes the last character.
    void Backspace();
    // The Enter key: raises onSubmit, then ends editing.
    void Submit();

    void OnPointerClick(const PointerEventData& data) override;

    std::string TypeName() const override { return "InputField"; }

protected:
    void OnDisable() override;

private:
    std::string Filter(const std::string& text) const;
    bool Accepts(char32_t c, std::size_t position) const;
    void Apply(const std::string& text, bool notify);
    void Show();

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
};

}  // namespace Platform
