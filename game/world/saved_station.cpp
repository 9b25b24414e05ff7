/*
 * Copies a live station into its save record and writes that record as a Key and Value pair, with
 * the cell as the key.
 */
#include "game/world/saved_station.h"

#include "game/definitions/saved_reference.h"
#include "game/world/station.h"
#include "platform/core/json_record_writer.h"

namespace World {

void SavedStation::Take(const GridCell& cell, const Station& station) {
    Cell = cell;
    TargetDefinition = Definitions::SavedReference::IdOf(station.TargetDefinition.get());
    // Assigning into the existing string lets a reused record keep its buffer.
    CurrentCreatureGuid.assign(station.CurrentCreatureGuid);
    CurrentLevel = station.CurrentLevel;
}

void to_json(Platform::Json& j, const SavedStation& saved) {
    // The 2 matches the Key and Value slots, as the 3 below matches the fields inside Value.
    Platform::JsonRecordWriter entry(j, 2);
    to_json(entry.Slot("Key"), saved.Cell);
    Platform::JsonRecordWriter fields(entry.Slot("Value"), 3);
    fields.Field("TargetDefinition", Definitions::SavedReference::WriteId(saved.TargetDefinition));
    fields.Field("CurrentCreatureGuid", saved.CurrentCreatureGuid);
    fields.Field("CurrentLevel", saved.CurrentLevel);
}

}  // namespace World
