#pragma once

namespace Architecture::Ads {

// The ads service's privacy metadata, from the player's age and the consent screen's ads choice.
class AdsPrivacy {
public:
    static constexpr int ADULT_AGE = 18;
    static constexpr const char* UNDER_AGE_KEY = "ISUNDERAGE";
    static constexpr const char* ALLOWS_ADS_KEY = "TRACKING_ALLOWSADS";
    static constexpr const char* ALLOWS_ANALYTICS_KEY = "TRACKING_ALLOWSANALYTICS";

    // The age gate's answer: sets the metadata for the age, stores the analytics choice and
    // whether the player is under age, and logs which it was.
    static void SetAdsAge(int age);
    // Sets the metadata of the stored age and ads choice, unless this run has already set it.
    static void ApplyStoredChoices();

    static void ResetForTests() { _appliedThisRun = false; }

private:
    static void ApplyAge(bool underAge);
    static void ApplyAdsChoice(bool underAge);

    static inline bool _appliedThisRun = false;
};

}  // namespace Architecture::Ads
