/*
 * Builds the console's object tree the first time Toggle runs with the console open, then keeps it
 * and only switches its root on and off. A submitted line travels from the input field through
 * onSubmit to Run, which hands it to DevConsole and shows the returned text in the answer label.
 * Run only sets _refocus; AfterEvents has to be called afterwards for the field to take focus
 * again.
 */
#include "platform/window/console_overlay.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

constexpr int ABOVE_EVERYTHING = 10000;

// The callers stack strips by hand inside the 260 high backdrop: the command takes 30 to 120, the
// answer 140 to 240.
GameObject* Strip(const std::string& name, GameObject* parent, float top, float height) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Setup({0, 1}, {1, 1}, {0.5f, 1}, {-40, height}, {0, -top});
    return object;
}

Label* Line(GameObject* parent, float fontSize, Color colour) {
    auto* object = GameObject::Create("Text", parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->Stretch();
    rect->SetOffsetMin({20, 0});
    rect->SetOffsetMax({-20, 0});
    auto* label = object->AddComponent<Label>();
    label->FontSize = fontSize;
    label->Color = colour;
    label->Alignment = TextAlignment::Left;
    label->RaycastTarget = false;
    return label;
}

}  // namespace

ConsoleOverlay::~ConsoleOverlay() {
    if (_root) Destroy(_root.Get());
}

bool ConsoleOverlay::IsShown() const { return _root && _root->ActiveSelf(); }

void ConsoleOverlay::Toggle() {
    if (!DevConsole::Instance().IsOpen()) return;
    if (!_root) Build();
    // Build leaves the root inactive, so the first toggle after it shows the console.
    const bool show = !_root->ActiveSelf();
    _root->SetActive(show);
    if (show && _field) _field->ActivateInputField();
}

void ConsoleOverlay::Build() {
    auto* root = GameObject::Create("DeveloperConsole");
    Runtime::Current().Scenes().MarkPersistent(root);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SortingOrder = ABOVE_EVERYTHING;
    auto* back = Strip("Backdrop", root, 0, 260);
    back->GetComponent<RectTransform>()->Setup({0, 1}, {1, 1}, {0.5f, 1}, {0, 260}, {0, 0});
    back->AddComponent<Image>()->Color = {0, 0, 0, 0.85f};

    auto* lineObject = Strip("Command", root, 30, 90);
    lineObject->AddComponent<Image>()->Color = {0.15f, 0.15f, 0.18f, 1};
    auto* field = lineObject->AddComponent<InputField>();
    field->TextComponent = Line(lineObject, 44, Color::White());
    auto* answer = Line(Strip("Answer", root, 140, 100), 32, {0.75f, 0.85f, 0.75f, 1});
    answer->SetPlainText("Type a command (\"help\" lists them), Enter runs it, F1 hides this.");

    _root = root;
    _field = field;
    _answer = answer;
    // The listener holds a bare this, so the field's wiring depends on this overlay staying alive.
    field->onSubmit.AddListener([this](const std::string& line) { Run(line); });
    root->SetActive(false);
}

void ConsoleOverlay::Run(const std::string& line) {
    if (line.empty()) return;
    const std::string answer = DevConsole::Instance().Run(line);
    if (_answer) _answer->SetPlainText(answer);
    if (_field) _field->SetTextWithoutNotify("");
    // This runs inside the field's own submit event, so focusing waits for AfterEvents.
    _refocus = true;
}

void ConsoleOverlay::AfterEvents() {
    if (!_refocus) return;
    // Cleared before the check, so a request made while the overlay is hidden is dropped, not kept
    // for later.
    _refocus = false;
    if (IsShown() && _field) _field->ActivateInputField();
}

}  // namespace Platform
