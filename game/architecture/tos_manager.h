#pragma once

#include <string_view>

#include "game/vocabulary/switch_ref.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Platform {
class GameObject;
}
namespace UI {
class SlidingToggle;
}

namespace Architecture::Core {

// The privacy screen: allow or refuse personalised ads and analytics, read the policies, accept.
// The choices are player preferences; the next start hands them to the ads service and analytics.
class TOSManager : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.TOSManager";
    static constexpr const char* ALLOWS_ADS_KEY = "TRACKING_ALLOWSADS";
    static constexpr const char* ALLOWS_ANALYTICS_KEY = "TRACKING_ALLOWSANALYTICS";
    static constexpr const char* SHOWN_KEY = "SHOWNPRIVACYPOLICY";

    Platform::Ref<Platform::GameObject> Root;
    UI::SwitchRef<UI::SlidingToggle> AdsSectionToggle;
    UI::SwitchRef<UI::SlidingToggle> AnalyticsToggle;

    void Open();
    Platform::Routine OpenAwaitClose();
    void Close();
    void AcceptAndClose();
    void OpenPrivacy();
    void OpenTerms();
    void OpenAnalyticsPrivacy();

    // An unset choice reads as allowed.
    static bool IsAllowed(const char* key);
};

}  // namespace Architecture::Core
