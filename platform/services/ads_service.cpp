/*
 * Turns the ads enums into fixed upper-case names, with one ToString overload for each enum,
 * chosen by the argument's type. Each result points to a string literal, so it stays valid for the
 * whole run and the caller must not free it.
 */
#include "platform/services/ads_service.h"

namespace Platform {

const char* ToString(AdsInitializationError error) {
    // There is no default case, so compilers that check switches can warn when a new enumerator
    // has no name here.
    switch (error) {
        case AdsInitializationError::Unknown: return "UNKNOWN";
        case AdsInitializationError::InternalError: return "INTERNAL_ERROR";
        case AdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
        case AdsInitializationError::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value outside the enumerators, such as the integer 7 cast to the enum.
    return "UNKNOWN";
}

const char* ToString(AdsLoadError error) {
    switch (error) {
        case AdsLoadError::Unknown: return "UNKNOWN";
        case AdsLoadError::InitializeFailed: return "INITIALIZE_FAILED";
        case AdsLoadError::InternalError: return "INTERNAL_ERROR";
        case AdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
        case AdsLoadError::NoFill: return "NO_FILL";
        case AdsLoadError::Timeout: return "TIMEOUT";
    }
    return "UNKNOWN";
}

const char* ToString(AdsShowError error) {
    switch (error) {
        case AdsShowError::Unknown: return "UNKNOWN";
        case AdsShowError::NotInitialized: return "NOT_INITIALIZED";
        case AdsShowError::NotReady: return "NOT_READY";
        case AdsShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
        case AdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
        case AdsShowError::NoConnection: return "NO_CONNECTION";
        case AdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
        case AdsShowError::InternalError: return "INTERNAL_ERROR";
        case AdsShowError::Timeout: return "TIMEOUT";
    }
    return "UNKNOWN";
}

const char* ToString(AdsShowCompletionState state) {
    switch (state) {
        case AdsShowCompletionState::Skipped: return "SKIPPED";
        case AdsShowCompletionState::Completed: return "COMPLETED";
        // Shares its text with the fallback below, so the name alone does not tell Unknown from an
        // out-of-range value.
        case AdsShowCompletionState::Unknown: return "UNKNOWN";
    }
    return "UNKNOWN";
}

}  // namespace Platform
