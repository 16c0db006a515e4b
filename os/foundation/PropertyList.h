#pragma once

#include <string>
#include <string_view>

#include "os/foundation/Value.h"

namespace os::foundation {

enum class PlistFormat { xml, binary };

/// Reads either format. Data becomes binary values, dates become seconds since 1970.
/// Null when the bytes are no property list.
Json parsePropertyList(std::string_view bytes);

/// Property lists have no null: such members and elements are left out.
std::string serializePropertyList(const Json& value, PlistFormat format = PlistFormat::xml);

}  // namespace os::foundation
