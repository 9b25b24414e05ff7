#include "game/architecture/age_gate_manager.h"

#include <cctype>
#include <charconv>

#include "game/architecture/service_settings.h"
#include "platform/runtime/game_object.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Architecture::Ads {

std::optional<int> AgeGateManager::ParseAge(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

Platform::Routine AgeGateManager::OpenAndAwaitClose() {
    if (auto* root = Root.Get()) root->SetActive(true);
    while (auto* root = Root.Get()) {
        if (!root->ActiveSelf()) break;
        co_await Platform::NextFrame();
    }
}

void AgeGateManager::OnValueChanged(const std::string& text) {
    auto* button = ContinueButton.Get();
    if (!button) return;
    button->SetInteractable(false);
    if (const auto age = ParseAge(text)) button->SetInteractable(*age > 0);
}

void AgeGateManager::Close() {
    const auto* field = InputField.Get();
    if (!field) return;
    const auto age = ParseAge(field->Text());
    if (!age || *age <= 0) return;
    OnConfirmed.Invoke(*age);
    if (auto* root = Root.Get()) root->SetActive(false);
}

void AgeGateManager::OpenPrivacyPolicy() { Platform::Services::Links().Open(Core::ServiceSettings::Get().PrivacyPolicyUrl); }

void AgeGateManager::OpenTos() { Platform::Services::Links().Open(Core::ServiceSettings::Get().TermsUrl); }

}  // namespace Architecture::Ads
