// Reads arbitrary keychain stores, and the device id archived in them, then stores and removes an item.

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVKeyChain.h"
#include "fuzz/Require.h"
#include "fuzz/Scratch.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/DictionaryFile.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = fuzz::scratchFolder();
    os::foundation::Bundle::main().setDataPath(folder);
    // The input is the whole store, so it may be broken JSON or hold items of unexpected types.
    fuzz::writeFile(folder / "keychain.json", {reinterpret_cast<const char*>(data), size});

    const std::string domain = "KXMVUUID-KeyChain-ServiceDomain";
    kx::SKXMVKeyChain::getDataWithServiceDomain(domain);
    // Both lookups only have to survive the store, the one with an empty domain included.
    kx::SKXMVKeyChain::getDataWithServiceDomain("");
    // Read before the store is changed, as the measure for the comparison at the end.
    const auto others = os::foundation::readDictionaryFile(folder / "keychain.json");

    require(kx::SKXMVKeyChain::setData("E621E1F8-C36C-495A-93FC-0C247A3E6E5F", domain), "an item is stored");
    require(kx::SKXMVKeyChain::getDataWithServiceDomain(domain) == "E621E1F8-C36C-495A-93FC-0C247A3E6E5F",
            "a stored item reads back");
    require(kx::SKXMVKeyChain::deleteDataWithServiceDomain(domain), "a stored item is removed");
    require(!kx::SKXMVKeyChain::getDataWithServiceDomain(domain), "a removed item is gone");

    auto left = os::foundation::readDictionaryFile(folder / "keychain.json");
    auto expected = others;
    // An item's key in the file is its domain twice, joined by a slash. The input may already hold
    // this item; it is then overwritten and removed, so it must leave the expected content too.
    expected.erase(domain + "/" + domain);
    require(left == expected, "the other items stay");
    return 0;
}
