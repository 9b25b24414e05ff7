/*
 * Holds a label's text and parses it into runs only when they are asked for, so several changes in
 * a row cost one parse.
 */
#include "platform/ui/label.h"

namespace Platform {

void Label::SetText(std::string text) {
    _text = std::move(text);
    _parsed = false;
}

void Label::SetPlainText(std::string text) {
    // Stays off afterwards, so later SetText calls on this label are shown without markup too.
    _richText = false;
    SetText(std::move(text));
}

const std::vector<TextRun>& Label::Runs() const {
    if (!_parsed) {
        _runs = _richText ? RichText::Parse(_text) : RichText::Plain(_text);
        _parsed = true;
    }
    return _runs;
}

std::string Label::VisibleText() const { return RichText::Visible(Runs()); }

}  // namespace Platform
