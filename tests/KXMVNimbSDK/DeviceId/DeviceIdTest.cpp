/*
 * Checks where each identifier of the device comes from and where it is kept. The device's own
 * identifier is a fingerprint of its attributes; without one, the keychain item, the advertising
 * identifier and a random one follow in that order. Tests set the simulated device first and ask
 * afterwards, then compare the answer with the keychain item. Other tests cover the keychain's
 * format, failed writes and two threads asking at once.
 */
#include <future>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVKeyChain.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVUUID.h"
#include "os/device/Device.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/PropertyList.h"
#include "os/foundation/UserDefaults.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

using os::device::Attributes;
using os::device::TrackingStatus;

constexpr char kDeviceItem[] = "KXMVUUID-KeyChain-Device-Idfa";
constexpr char kAllZero[] = "00000000-0000-0000-0000-000000000000";
constexpr char kAdvertising[] = "ADADADAD-0000-4000-8000-000000000001";

// Worked out apart from this code, with Python's hashlib, from the texts
// "812.000000,D22AP,iPhone10,3,-1073741824,2020-01-01 00:00:00 +0000,2021-03-04 05:06:07 +0000,64000000000"
// and "375.000000,14.2,170001,小明的手机".
constexpr char kFingerprint[] = "0F5AA9F0-DC74-BBCE-E27D-F60CC21D1555";

auto isUuidShaped() {
    // The whole text must match, in upper case. Zeros match as well, so a test that must rule them
    // out checks that separately.
    return testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}");
}

class DeviceIdTest : public AppTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from this device.
    DeviceIdTest() { useFixedDevice(); }

    static void useFixedDevice() {
        os::device::update([](Attributes& device) {
            // Replaces the whole struct, so fields not named here go back to their defaults. The
            // values lead to the texts above: 3 << 30 is 3221225472, which reads as -1073741824 in
            // 32 signed bits, and the boot time 1700012345 divided by 10000 gives 170001.
            device = {.name = "小明的手机",
                      .machine = "iPhone10,3",
                      .hardwareModel = "D22AP",
                      .systemVersion = "14.2",
                      .physicalMemory = 3ull << 30,
                      .fileSystemSize = 64'000'000'000,
                      .bootTime = 1'700'012'345,
                      .systemFolderCreated = 1'577'836'800,
                      .systemFolderModified = 1'614'834'367,
                      .advertisingIdentifier = kAdvertising,
                      .screenSize = {812, 375}};
        });
    }

    static std::optional<std::string> stored() {
        return SKXMVKeyChain::getDataWithServiceDomain(kDeviceItem);
    }
};

TEST_F(DeviceIdTest, TheFingerprintFollowsTheDeviceAndReplacesTheKeychainItem) {
    const struct {
        const char* name;
        void (*change)(Attributes&);
        const char* identifier;
    } cases[] = {
        {"as it is", [](Attributes&) {}, kFingerprint},
        {"unknown boot time", [](Attributes& d) { d.bootTime.reset(); },
         "0F5AA9F0-DC74-BBCE-0735-E9865AB400BB"},
        {"turned",
         [](Attributes& d) {
             d.screenSize = {375, 812};
         },
         kFingerprint},
        {"unknown dates",
         [](Attributes& d) { d.systemFolderCreated = d.systemFolderModified = std::nullopt; },
         "F3AD0385-3B76-1341-E27D-F60CC21D1555"},
        {"same boot window", [](Attributes& d) { d.bootTime = 1'700'019'999; }, kFingerprint},
    };
    for (const auto& [name, change, identifier] : cases) {
        // Without this reset the changes would pile up from case to case.
        useFixedDevice();
        os::device::update(change);
        EXPECT_EQ(SKXMVUUID::uuidForDevice(), identifier) << name;
        EXPECT_EQ(stored(), identifier) << name;
    }
}

TEST_F(DeviceIdTest, WithoutAFingerprintTheKeychainThenTheAdvertisingIdThenARandomOneServe) {
    os::device::update([](Attributes& device) { device.trackingStatus = TrackingStatus::authorized; });
    SKXMVKeyChain::setData("KEPT", kDeviceItem);
    EXPECT_EQ(SKXMVUUID::uuidForDevice(""), "KEPT");

    for (const char* unusable : {"", kAllZero}) {
        SKXMVKeyChain::setData(unusable, kDeviceItem);
        // An unusable item is passed over and then overwritten with the identifier that was found.
        EXPECT_EQ(SKXMVUUID::uuidForDevice(""), kAdvertising);
        EXPECT_EQ(stored(), kAdvertising);
    }

    os::device::update([](Attributes& device) { device.trackingStatus = TrackingStatus::denied; });
    // The loop above left the advertising identifier in the item, which would be served before a
    // random one.
    ASSERT_TRUE(SKXMVKeyChain::deleteDataWithServiceDomain(kDeviceItem));
    const auto random = SKXMVUUID::uuidForDevice("");
    EXPECT_THAT(random, testing::AllOf(isUuidShaped(), testing::Ne(kAdvertising), testing::Ne(kAllZero)));
    // The same value again shows that the random identifier was kept, not made anew for each call.
    EXPECT_EQ(SKXMVUUID::uuidForDevice(""), random);
}

TEST_F(DeviceIdTest, TheAdvertisingIdIsOnlyReadWhereThePlayerAllowsIt) {
    using enum TrackingStatus;
    // The version picks the rule. The cases from 14 follow the tracking status and ignore the
    // limit; 13.7 and 10.0 follow the limit and ignore the status; 9.3 ignores both. Versions must
    // compare as numbers, since as text "9.3" comes after "14.0".
    const struct {
        const char* version;
        TrackingStatus status;
        bool limited, readable;
    } cases[] = {
        {"14.0", authorized, true, true},   {"14.2", notDetermined, false, false},
        {"15", denied, false, false},       {"17.1", restricted, false, false},
        {"13.7", denied, false, true},      {"10.0", authorized, true, false},
        {"9.3", notDetermined, true, true},
    };
    for (const auto& test : cases) {
        os::device::update([&](Attributes& device) {
            device.systemVersion = test.version;
            device.trackingStatus = test.status;
            device.adTrackingLimited = test.limited;
        });
        EXPECT_EQ(SKXMVUUID::uuidForIDFA(), test.readable ? kAdvertising : kAllZero) << test.version;
    }
}

TEST_F(DeviceIdTest, TheIdentifierServesEvenWhenTheKeychainCannotBeWritten) {
    // Info.plist is a file, so no folder can be made below it and the keychain has nowhere to
    // write.
    os::foundation::Bundle::main().setDataPath(bundlePath() / "Info.plist" / "not a folder");
    EXPECT_EQ(SKXMVUUID::uuidForDevice(), kFingerprint);
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(DeviceIdTest, AKeychainItemIsABinaryPropertyListOfItsText) {
    const os::security::Keychain::Item item{"name", "name"};
    EXPECT_FALSE(SKXMVKeyChain::deleteDataWithServiceDomain("name"));
    // The emoji lies outside the 16-bit range, so it also tests surrogate pairs, as binary
    // property lists store such text in UTF-16.
    ASSERT_TRUE(SKXMVKeyChain::setData("设备😀", "name"));
    EXPECT_THAT(os::security::Keychain::data(item), testing::Optional(testing::StartsWith("bplist00")));
    EXPECT_EQ(KXMVKeyChain::getDataWithServiceDomain("name"), "设备😀");

    // The first has the right header but no sound body; the second is a sound list that holds a
    // number. Neither may be read as text.
    for (const auto& noText : {std::string("bplist00 torn"), os::foundation::serializePropertyList(7)}) {
        ASSERT_TRUE(os::security::Keychain::setData(item, noText));
        EXPECT_EQ(SKXMVKeyChain::getDataWithServiceDomain("name"), std::nullopt);
    }
}

TEST_F(DeviceIdTest, RandomIdentifiersAreMadeOnceEvenWhenThreadsRace) {
    for (const auto make :
         {SKXMVUUID::uuidForInstall, SKXMVUUID::uuidForKeychain, SKXMVUUID::uuidForAppOpen}) {
        // The other thread may reach `make` before, during or after the call below; both must get
        // the same identifier.
        auto other = std::async(std::launch::async, make);
        const auto identifier = make();
        EXPECT_THAT(identifier, isUuidShaped());
        EXPECT_EQ(other.get(), identifier);
    }
    EXPECT_EQ(os::foundation::UserDefaults::standard().get("KXMVUUID-Install"), SKXMVUUID::uuidForInstall());
    EXPECT_EQ(SKXMVKeyChain::getDataWithServiceDomain("KXMVUUID-KeyChain-ServiceDomain"),
              SKXMVUUID::uuidForKeychain());
}

TEST_F(DeviceIdTest, ThePropsCenterSharesEveryIdentifierButTheOneOfThisRun) {
    EXPECT_EQ(KXMVUUID::uuidForDevice(), kFingerprint);
    EXPECT_EQ(KXMVUUID::uuidForInstall(), SKXMVUUID::uuidForInstall());
    // The two classes each keep their own identifier for the run, while the ones that are stored
    // are shared.
    const auto thisRun = KXMVUUID::uuidForAppOpen();
    EXPECT_EQ(KXMVUUID::shareManager().appOpenUUID(), thisRun);
    EXPECT_NE(SKXMVUUID::uuidForAppOpen(), thisRun);
}

}  // namespace
}  // namespace kx::test
