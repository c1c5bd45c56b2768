// A document property's value as the stand-in keeps it in a saved document: text as a UTF-8 string,
// a number as a JSON number, no value as null.
#pragma once

#include <nlohmann/json.hpp>

#include "host/vtapi_types.h"

namespace hostsim {

nlohmann::json propertyValueToJson(const vtapi::PropertyValue& v);
// Anything but a string or a number reads back as no value.
vtapi::PropertyValue propertyValueFromJson(const nlohmann::json& j);

}  // namespace hostsim
