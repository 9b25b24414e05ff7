/*
 * Shows the age dialog and keeps it open until a positive age is confirmed. ParseAge is the one
 * test of the text, used on each change to enable the button and again on closing.
 * OpenAndAwaitClose looks at the root object once a frame, so hiding that object is what ends the
 * wait.
 */
#include "game/architecture/age_gate_manager.h"

#include <cctype>
#include <charconv>

#include "game/architecture/service_settings.h"
#include "platform/services/services.h"

namespace Architecture::Ads {

std::optional<int> AgeGateManager::ParseAge(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand. Without the
    // second check "+-5" would then be read as -5.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && text[begin] == '-') return std::nullopt;
    }
    if (begin == end) return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(text.data() + begin, text.data() + end, value);
    // The whole text must be used up: "12a" stops at the "a" and gives none. 2147483648 does not
    // fit an int and gives none too.
    if (result.ec != std::errc() || result.ptr != text.data() + end) return std::nullopt;
    return value;
}

Platform::Routine AgeGateManager::OpenAndAwaitClose() {
    if (Root) Root->SetActive(true);
    // Typing goes straight into the field, and its caret shows where.
    if (InputField) InputField->ActivateInputField();
    while (Root && Root->ActiveSelf()) co_await Platform::NextFrame();
}

void AgeGateManager::OnValueChanged(const std::string& text) {
    if (!ContinueButton) return;
    // Disabled first, so text that does not parse leaves it disabled. "0" and "-3" do parse but
    // fail the test for a positive age.
    ContinueButton->SetInteractable(false);
    const auto age = ParseAge(text);
    if (age) ContinueButton->SetInteractable(*age > 0);
}

void AgeGateManager::Close() {
    // A missing field reads as empty text, which is no age, so the dialog stays open.
    const auto age = ParseAge(InputField ? InputField->Text() : std::string());
    if (!age || *age <= 0) return;
    // Listeners get the age before the root is hidden, and so before OpenAndAwaitClose can end.
    OnConfirmed.Invoke(*age);
    if (Root) Root->SetActive(false);
}

void AgeGateManager::OpenPrivacyPolicy() {
    Platform::Services::Links().Open(Core::ServiceSettings::Get().PrivacyPolicyUrl);
}

void AgeGateManager::OpenTos() { Platform::Services::Links().Open(Core::ServiceSettings::Get().TermsUrl); }

}  // namespace Architecture::Ads
