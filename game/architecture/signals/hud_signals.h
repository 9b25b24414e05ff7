/*
 * Signals without a payload: the type alone tells a listener what happened, and its callback takes
 * no arguments.
 */
#pragma once

#include "game/architecture/signals/signal.h"

namespace Architecture::Signals {

class OnChallengesChanged : public Signal<> {};
class OnRecipesChanged : public Signal<> {};
class HideHud : public Signal<> {};
class ShowHud : public Signal<> {};
class RequestInAppReview : public Signal<> {};

}  // namespace Architecture::Signals
