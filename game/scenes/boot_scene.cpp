/*
 * Builds the start-up scene in code and registers it with the asset loader under a key. Start
 * first makes sure the definition library exists, then registers the boot and main scenes, then
 * loads the boot scene by its key. Build creates the manager objects, a canvas with a popup and a
 * hidden age gate, and last the Bootstrap component, which receives that gate. Registration has to
 * come before the load, because the loader finds a scene's builder by its key.
 */
#include "game/scenes/boot_scene.h"

#include "game/architecture/age_gate_manager.h"
#include "game/architecture/bootstrap.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/low_memory_management.h"
#include "game/architecture/notification_manager.h"
#include "game/scenes/main_scene_builder.h"
#include "game/scenes/scene_widgets.h"
#include "game/ui/dialog_templates.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace Scenes {

namespace {

using Platform::GameObject;
using W = SceneWidgets;

// The manager sits on the outer object and only its Root child is switched off, so hiding the
// dialog leaves the manager's own object active. Field, button and gate are tied together here
// before Build gets the pointer.
Architecture::Ads::AgeGateManager* BuildAgeGate(GameObject* canvas) {
    auto* object = W::Stretched("AgeGate", canvas);
    auto* gate = object->AddComponent<Architecture::Ads::AgeGateManager>();
    auto* root = W::Stretched("Root", object);
    W::Stretched("Shade", root)->AddComponent<Platform::Image>()->Color = W::SHADE;
    auto* panel = W::Panel(root, {900, 760});
    W::Text("Title", panel, {0.5f, 0.85f}, {820, 100}, "Welcome to the workshop!", 56);
    W::Text("Question", panel, {0.5f, 0.68f}, {820, 120}, "How old are you?", 44);

    auto* fieldObject = W::Placed("AgeInput", panel, {0.5f, 0.45f}, {420, 120});
    fieldObject->AddComponent<Platform::Image>()->Color = Platform::Color::White();
    auto* field = fieldObject->AddComponent<Platform::InputField>();
    field->ContentType = Platform::InputContentType::IntegerNumber;
    // Three characters hold any age up to 999; a fourth digit is not taken.
    field->SetCharacterLimit(3);
    field->TextComponent = W::Text("Text", fieldObject, {0.5f, 0.5f}, {400, 110}, "", 48);
    auto* placeholder = W::Text("Placeholder", fieldObject, {0.5f, 0.5f}, {400, 110}, "Age", 48);
    placeholder->Color = {0.5f, 0.5f, 0.5f, 1};
    field->Placeholder = placeholder->GetGameObject();

    auto* button = W::Button("ContinueButton", panel, {0.5f, 0.15f}, {360, 120}, "Continue");
    button->SetInteractable(false);

    gate->Root = root;
    gate->InputField = field;
    gate->ContinueButton = button;
    Platform::Ref<Architecture::Ads::AgeGateManager> self(gate);
    field->onValueChanged.AddPersistentListener([self](const std::string& text) {
        if (self) self->OnValueChanged(text);
    });
    button->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    root->SetActive(false);
    return gate;
}

}  // namespace

void BootScene::PrepareDefinitions() {
    auto& scenes = Platform::Runtime::Current().Scenes();
    // Both BootSequence::Begin and Start get here, so a library that is already in the scene ends
    // the call and no second one is made.
    if (scenes.FindObjectOfType<Architecture::Core::DefinitionLibrary>(true)) return;
    // Its creation callback marks it to survive scene changes and loads the content.
    GameObject::Create("DefinitionLibrary")->AddComponent<Architecture::Core::DefinitionLibrary>();
}

void BootScene::RegisterScenes() {
    auto& loader = Platform::AssetLoader::Current();
    loader.RegisterScene(KEY, &BootScene::Build);
    loader.RegisterScene(MainSceneBuilder::KEY, &MainSceneBuilder::Build);
    MainSceneBuilder::RegisterTemplates();
}

Platform::Scene* BootScene::Start() {
    PrepareDefinitions();
    RegisterScenes();
    auto load = Platform::AssetLoader::Current().LoadScene(KEY);
    // A load that has not completed by now yields nullptr, which BootSequence::Begin reports as a
    // failed start.
    return load.IsCompleted() ? load.Result() : nullptr;
}

void BootScene::Build(Platform::Scene&) {
    // Created before the start-up runs, so the singleton it takes is this one and it survives.
    GameObject::Create("NotificationManager")->AddComponent<Architecture::Core::NotificationManager>();
    GameObject::Create("LowMemoryManagement")->AddComponent<Architecture::Core::LowMemoryManagement>();

    // Sign-in errors can come before the workshop scene exists, so the boot scene has its own popup.
    auto* canvas = W::Canvas("BootCanvas");
    UI::DialogTemplates::BuildConfirmationPopup(canvas);
    auto* gate = BuildAgeGate(canvas);

    auto* bootstrap = GameObject::Create("Bootstrap")->AddComponent<Architecture::Core::Bootstrap>();
    // Both fields are set after AddComponent returns, so code that runs during the component's
    // creation cannot read them yet.
    bootstrap->LoadIntoMainGame = true;
    bootstrap->AgeManager = gate;
}

}  // namespace Scenes
