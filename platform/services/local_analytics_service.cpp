/*
 * Turns an event into one line of JSON and appends it to the events file, which is opened anew for
 * each event; a failed write costs a warning and does not reach the caller.
 */
#include "platform/services/local_analytics_service.h"

#include <fstream>

#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/data_folder.h"

namespace Platform {

std::string LocalAnalyticsService::ToJsonLine(const CustomEvent& event) {
    Json parameters = Json::object();
    for (const auto& parameter : event.Parameters()) {
        const auto& name = parameter.first;
        // The visit hands over the value in the type it holds, and the JSON type follows from
        // that.
        std::visit([&parameters, &name](const auto& v) { parameters[name] = v; }, parameter.second);
    }
    Json line = Json::object();
    line["time"] = Clock::ToIso8601(Clock::UtcNow());
    line["name"] = event.Name();
    line["parameters"] = std::move(parameters);
    // The indent of -1 keeps the object on one line, and invalid UTF-8 is replaced where the
    // default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LocalAnalyticsService::RecordEvent(const CustomEvent& event) {
    if (!_collecting) return;
    const std::string path = DataFolder::FullPath(EVENTS_FILE);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << ToJsonLine(event) << '\n';
    // Flushing before the check lets a failure of the buffered write show in the stream state.
    out.flush();
    if (!out) Log::Write(LogLevel::Warning, "Analytics event '" + event.Name() + "' could not be written");
}

}  // namespace Platform
