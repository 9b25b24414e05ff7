#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace Platform {

class GameObject;
class InputField;
class Label;

// The developer console in the window: a line to type commands into across the top of the screen,
// and the answer below it. Shown and hidden with F1, only while the console is open (--dev).
class ConsoleOverlay {
public:
    ConsoleOverlay() = default;
    // The line goes with the window that feeds it.
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    void Toggle();
    bool IsShown() const;
    // After a command ran, the line takes typing again (submitting ends its editing).
    void AfterEvents();

private:
    void Build();
    void Run(const std::string& line);

    Ref<GameObject> _root;
    Ref<InputField> _field;
    Ref<Label> _answer;
    bool _refocus = false;
};

}  // namespace Platform
