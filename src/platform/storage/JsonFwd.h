/// Names the JSON value without the cost of its definition. Sources include "platform/storage/Json.h".
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace glacet {

/// Members keep their order, for that order is on the wire.
using Json = nlohmann::ordered_json;

}  // namespace glacet
