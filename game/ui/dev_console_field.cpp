#include "game/ui/dev_console_field.h"

#include "platform/services/dev_console.h"

namespace UI {

void DevConsoleField::Submit(const std::string& line) {
    auto& console = Platform::DevConsole::Instance();
    // A closed console runs nothing, whatever the scene holds.
    if (!console.IsOpen() || line.empty()) return;
    const std::string result = console.Run(line);
    if (Output) Output->SetText(result);
    if (Field) Field->SetTextWithoutNotify("");
}

}  // namespace UI
