/*
 * Refuses every read by throwing std::logic_error; writing is a template in the header.
 */
#include "game/common/json_enum_dictionary_converter.h"

#include <stdexcept>

namespace Architecture::Extensions {

void JsonEnumDictionaryConverter::Read(const Platform::Json&) { throw std::logic_error(READ_ERROR); }

}  // namespace Architecture::Extensions
