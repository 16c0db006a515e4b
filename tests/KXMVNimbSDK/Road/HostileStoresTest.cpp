/*
 * Feeds property lists nested too deeply to the two places that read them at launch, the keychain
 * store and the settings files. A damaged store must be kept under another name and replaced by a
 * fresh one, with the launch going on. A damaged settings file must give a single log line and no
 * request to the server.
 */
#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/security/Crypto.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"
#include "tests/support/Hostile.h"

namespace kx::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kDeviceItem[] = "KXMVUUID-KeyChain-Device-Idfa/KXMVUUID-KeyChain-Device-Idfa";

struct DeepList {
    const char* name;
    std::string bytes;
};

/// Lists nested far deeper than a parser that goes down by recursion can take on a thread's stack.
/// Made when first asked for: every run of the program would pay for them, under the sanitizers a second.
const std::vector<DeepList>& deepLists() {
    // Built once, on the first call. The order counts, since the launch test takes the binary list
    // by its index, 1.
    static const std::vector<DeepList> lists = {
        {"XML", nestedXmlPlist(200'000)},
        {"binary", nestedBinaryPlist(200'000)},
        {"binary, doubling", nestedBinaryPlist(64, 2)},
    };
    return lists;
}


class HostileStores : public RoadTest {
protected:
    std::filesystem::path store() const { return os::foundation::Bundle::main().dataPath() / "keychain.json"; }

    /// The store holding the device item's archive; its text.
    std::string storeArchive(const std::string& archive) {
        const auto text = os::jsonText({{kDeviceItem, os::security::base64Encode(archive)}});
        EXPECT_TRUE(os::files::writeAtomically(store(), text));
        // Removes the copy that an earlier round set aside; otherwise `expectSetAside` could find
        // a stale file under the name it reads.
        std::filesystem::remove(store().string() + ".damaged-1");
        return text;
    }

    // Expects the old text unchanged in the copy, and a new store that holds the device item and
    // nothing else.
    void expectSetAside(const std::string& text) {
        EXPECT_EQ(os::files::read(store().string() + ".damaged-1"), text) << "kept as it was";
        EXPECT_THAT(logLines(), Contains(store().string() + " was damaged and is kept as keychain.json.damaged-1"));
        const auto fresh = os::parseJson(os::files::read(store()).value_or(""));
        EXPECT_EQ(fresh.size(), 1U);
        EXPECT_TRUE(fresh.contains(kDeviceItem));
    }
};

TEST_F(HostileStores, AKeychainItemNestedTooDeeplySetsTheStoreAsideAndTheGameLaunches) {
    const auto text = storeArchive(deepLists()[1].bytes);
    EXPECT_TRUE(core.didFinishLaunchingWithOptions(app, {}));
    settle();
    // The id sent at launch must be the one that the device reports afterwards, so the replacement
    // was stored and not made up twice.
    EXPECT_EQ(lastRequest("/init").header("devicesInfo"), SKXMVUUID::uuidForDevice());
    expectSetAside(text);

    // The first round went through the launch; these ask for the id directly, once for each kind
    // of list.
    for (const auto& [name, bytes] : deepLists()) {
        SCOPED_TRACE(name);
        const auto again = storeArchive(bytes);
        // A UUID in text form has 36 characters: 32 hex digits and 4 hyphens.
        EXPECT_EQ(SKXMVUUID::uuidForDevice().size(), 36U);
        expectSetAside(again);
    }
}

TEST_F(HostileStores, ASettingsListNestedTooDeeplyIsNamedInOneLine) {
    for (const auto* file : {"KXMVPLIST.plist", "TaVexPLIST.plist"}) {
        for (const auto& [name, bytes] : deepLists()) {
            SCOPED_TRACE(std::string(file) + ", " + name);
            ASSERT_TRUE(os::files::writeAtomically(bundlePath() / file, bytes));
            // The log runs on through all six rounds, so only the lines after this mark belong to
            // the current one.
            const auto before = logLines().size();
            core.didFinishLaunchingWithOptions(app, {});
            settle();
            const auto lines = logLines();
            const std::vector<std::string> told(lines.begin() + before, lines.end());
            EXPECT_EQ(std::ranges::count_if(told, [](const auto& line) { return line.find("plist") != line.npos; }),
                      1)
                << testing::PrintToString(told);
            EXPECT_THAT(told, Contains(std::string(file) + " is not a valid property list"));
        }
    }
    EXPECT_THAT(requestedPaths(), testing::Not(Contains("/init"))) << "without the settings, no server";
}

}  // namespace
}  // namespace kx::test
