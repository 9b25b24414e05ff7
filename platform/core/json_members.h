#pragma once

#include <cstddef>

#include "platform/core/json.h"

namespace Platform {

// Makes `j` an empty object and hands its member list, room made for `count` members. Large saves
// build their records through it: appending moves each value in, where a braced list copies it.
inline Json::object_t& ObjectMembers(Json& j, std::size_t count) {
    j = Json::object();
    auto& members = j.get_ref<Json::object_t&>();
    members.reserve(count);
    return members;
}

}  // namespace Platform
