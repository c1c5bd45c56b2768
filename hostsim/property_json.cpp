// A document property's value as the stand-in keeps it in a saved document.
#include "property_json.h"

#include "text.h"

namespace hostsim {

nlohmann::json propertyValueToJson(const vtapi::PropertyValue& v) {
    if (v.isText()) return toUtf8(v.text());
    if (v.isNumber()) return v.number();
    return nullptr;
}

vtapi::PropertyValue propertyValueFromJson(const nlohmann::json& j) {
    if (j.is_string()) return vtapi::PropertyValue(fromUtf8(j.get<std::string>()));
    if (j.is_number()) return vtapi::PropertyValue(j.get<double>());
    return {};
}

}  // namespace hostsim
