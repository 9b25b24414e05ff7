/*
 * Gathers the preference keys as compile-time constants. The string identifies a stored
 * preference, not the constant's name, and the two often differ, so a constant can be renamed
 * freely while a changed string no longer finds the value stored under the old one.
 */
#pragma once

namespace Architecture::Core {

// Player-preference keys; each preference is an integer 0 or 1.
struct GameConstants {
    static constexpr const char* PRIVACYPOLICYNOTIFIED = "SHOWNPRIVACYPOLICY";
    static constexpr const char* ALLOWSADS = "TRACKING_ALLOWSADS";
    static constexpr const char* ALLOWSANALYTICS = "TRACKING_ALLOWSANALYTICS";
    static constexpr const char* CLOUDSYNCED = "ISCLOUDSYNCED";
    static constexpr const char* HASASKEDTOSYNC = "HASASKEDTOCLOUD";
    static constexpr const char* HASASKEDFORREVIEW = "HASASKEDFORREVIEW";
    static constexpr const char* HASASKEDFORREVIEWTWICE = "HASASKEDFORREVIEW_02";
    static constexpr const char* HASREVIEWED = "DIDREVIEW";
    static constexpr const char* HASASKEDFORNOTIFICATIONS = "HASASKEDFORNOTIFS";
    static constexpr const char* ISUNDERAGE = "ISUNDERAGE";
    // The constant and its string are spelled differently; the string is the key.
    static constexpr const char* HASKASKEDFORAGE = "HASASKEDFORAGE";
};

}  // namespace Architecture::Core
