/*
 * Decides when a dynamic value counts as blank and turns single values into text, with null,
 * arrays and dictionaries giving the empty text.
 */
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNObject.h"

#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNGeneral.h"

namespace kx {

bool drn_isValidObject(const os::Json& value) {
    return value.is_null() || (value.is_string() && drn_isEmpty(os::textOf(value)));
}

std::string drn_safeString(const os::Json& value) {
    return value.is_string() || value.is_number() || value.is_boolean() ? os::textOf(value) : "";
}

}  // namespace kx
