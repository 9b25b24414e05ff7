/*
 * Keeps one process-wide tally of load problems: the logging calls all end in Note, which adds
 * one, and Reset, also registered with StaticResets, puts it back to zero.
 */
#include "platform/persistence/load_report.h"

#include "platform/core/log.h"
#include "platform/core/static_resets.h"

namespace Platform {

namespace {

int& Count() {
    static int count = 0;
    static const bool registered = (StaticResets::Register([] { LoadReport::Reset(); }), true);
    (void)registered;
    return count;
}

}  // namespace

void LoadReport::Warn(const std::string& line) {
    Log::Write(LogLevel::Warning, line);
    Note();
}

void LoadReport::Dropped(const std::string& key, const std::string& what) {
    // Dropped("hats", "a record") logs "Save key 'hats': dropped a record" and counts once,
    // through Warn.
    Warn("Save key '" + key + "': dropped " + what);
}

void LoadReport::NotAList(const std::string& key) { Warn("Save key '" + key + "' is not a list; it took its default"); }

void LoadReport::Note() { ++Count(); }

int LoadReport::Problems() { return Count(); }

void LoadReport::Reset() { Count() = 0; }

}  // namespace Platform
