/*
 * Runs two routines over the tickables gathered in Initialise, one per tick interval, so
 * Initialise has to come before Begin. Each routine holds its own copy of the shared flag, which
 * the destructor sets to false. That copy is what a routine may still read once the manager is
 * gone.
 */
#include "game/common/tick_manager.h"

#include <exception>

#include "game/common/coroutine_runner.h"
#include "game/common/debug_log.h"

namespace Architecture::Core {

TickManager::~TickManager() { *_alive = false; }

void TickManager::Initialise() { _tickables = GetArchitecture()->GetSystemsOfType<ITick>(); }

void TickManager::Begin() {
    _begun = true;
    CoroutineRunner::RunCoroutine(TickRoutine(&ITick::OnSecondTick, SECOND_TICK_SECONDS, _alive));
    CoroutineRunner::RunCoroutine(TickRoutine(&ITick::OnMinuteTick, MINUTE_TICK_SECONDS, _alive));
}

Platform::Routine TickManager::TickRoutine(void (ITick::*tick)(), double waitSeconds, std::shared_ptr<bool> alive) {
    while (*alive) {
        for (std::size_t i = 0; i < _tickables.size(); ++i) {
            try {
                (_tickables[i]->*tick)();
            } catch (const std::exception& e) {
                Extensions::DebugLog::LogException<TickManager>(e);
            } catch (...) {
                Extensions::DebugLog::LogError<TickManager>("A tick handler failed with an unknown error");
            }
            co_await Platform::EndOfFrame();
            // Tested straight after the resume, because the loop header would read _tickables of a
            // destroyed manager.
            if (!*alive) co_return;
        }
        // The wait is added to the pass: 30 systems take 30 frames first, so at 60 frames per
        // second the second tick comes about every 1.5 seconds.
        co_await Platform::WaitForSeconds(waitSeconds);
    }
}

}  // namespace Architecture::Core
