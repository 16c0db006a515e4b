/*
 * Creates the one KXMVUUID on first use and never destroys it.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVUUID.h"

namespace kx {

KXMVUUID& KXMVUUID::shareManager() {
    static auto& manager = *new KXMVUUID;
    return manager;
}

}  // namespace kx
