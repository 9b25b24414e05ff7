#pragma once

#include <string>

namespace Architecture::Core {

// The ads project identifier and the addresses the game links to, read once from
// content/service_settings.json; a missing or unreadable member keeps its default.
struct ServiceSettings {
    static constexpr const char* FILE_NAME = "service_settings.json";

    std::string AdsGameId = "5528311";
    bool AdsTestMode = false;
    std::string PrivacyPolicyUrl = "https://idle-workshop.example.org/privacy";
    std::string TermsUrl = "https://idle-workshop.example.org/terms";
    std::string StoreAppPageUrl = "https://play.google.com/store/apps/details?id=";
    std::string ApplicationId = "org.example.idleworkshop";

    static const ServiceSettings& Get();
    static void ResetForTests();
};

}  // namespace Architecture::Core
