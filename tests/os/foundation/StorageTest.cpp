/*
 * Checks what is kept on disk: property lists, the settings read from the bundle, UserDefaults and
 * the Keychain. The Storage fixture supplies a bundle folder, a data folder and the captured log,
 * and the tests change files behind the back of the code to see what the next read returns. Two
 * rules run through them: bad or missing input reads as empty and is logged once, and a change on
 * disk shows at the next read unless a ReadingTogether is in force.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>

#include <set>

#include "common/Settings.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"
#include "os/security/Keychain.h"
#include "tests/support/AppTest.h"
#include "tests/support/Hostile.h"

namespace os::foundation {
namespace {

namespace fs = std::filesystem;
using security::Keychain;
using testing::ElementsAre;

using Storage = kx::test::AppTest;

TEST(PropertyList, BothFormatsKeepEveryKindOfValue) {
    const Json value = {{"text", "区服 <&>"},
                        {"empty", ""},
                        {"negative", -5},
                        {"real", 1.5},
                        {"flag", true},
                        {"data", Json::binary({0, 1, 255})},
                        {"rows", Json::array({Json::object({{"id", 1}}), Json::array()})}};
    // Each format must give back equal values of the same kind, so that bytes do not return as
    // text nor an empty array as null.
    for (const auto format : {PlistFormat::xml, PlistFormat::binary}) {
        EXPECT_EQ(parsePropertyList(serializePropertyList(value, format)), value);
    }
}

TEST(PropertyList, ReadsAHandWrittenFileAndRefusesBrokenOnes) {
    // The byte order mark before the declaration and the comment inside the dictionary must both
    // be passed over.
    const std::string xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><!-- ours -->"
        "<key>game_id</key><integer>1001</integer></dict></plist>";
    EXPECT_EQ(parsePropertyList(xml), Json({{"game_id", 1001}}));

    const auto binary = serializePropertyList({{"a", "b"}}, PlistFormat::binary);
    // No bytes at all, another format, and one list of each format cut short: each reads as null.
    for (const auto& broken : {std::string(), std::string("{}"), xml.substr(0, 90), binary.substr(0, 20)}) {
        EXPECT_TRUE(parsePropertyList(broken).is_null()) << broken;
    }
}

// {"game_id": "1", "中\0b": 1}: libplist would abort the process on the second key.
constexpr std::string_view kKeyWithNul(
    "\x62\x70\x6C\x69\x73\x74\x30\x30\xD2\x01\x02\x03\x04\x57\x67\x61\x6D\x65\x5F\x69\x64\x63\x4E\x2D\x00"
    "\x00\x00\x62\x51\x31\x10\x01\x08\x0D\x15\x1C\x1E\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00"
    "\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x20",
    69);

TEST_F(Storage, ABinaryListWithABrokenKeyIsInvalid) {
    for (const char* name : {"KXMVPLIST.plist", "Info.plist", "TaVexPLIST.plist"}) {
        ASSERT_TRUE(files::writeAtomically(bundlePath() / name, kKeyWithNul));
        EXPECT_TRUE(Bundle::main().propertyList(name)->is_null()) << name;
        EXPECT_EQ(logLines().back(), std::string(name) + " is not a valid property list");
    }
    // The same keys without the NUL are fine.
    auto sound = std::string(kKeyWithNul);
    // One byte changes, which turns the NUL into an x. That the list is then read proves that the
    // NUL alone was the reason for the refusal.
    sound[25] = 'x';
    EXPECT_EQ(parsePropertyList(sound), Json({{"game_id", "1"}, {"中xb", 1}}));
}

/// Values nested `levels` deep, the top one counted as the first.
Json nested(size_t levels) {
    // One level is [], three are [[[]]]: the loop wraps the value levels - 1 times.
    auto value = Json::array();
    for (size_t level = 1; level < levels; ++level) value = Json::array({std::move(value)});
    return value;
}

TEST(PropertyList, RefusesListsNestedDeeperThanTheValuesMayGoBeforeParsingThem) {
    using kx::test::nestedBinaryPlist;
    using kx::test::nestedXmlPlist;
    // The limit is tested from both sides, 129 levels being read and 130 refused. The 200,000
    // levels show that depth is judged before a parser that recurses could run out of stack.
    const struct {
        const char* name;
        std::string bytes;
        Json value;  ///< null for a refusal
    } cases[] = {
        {"XML at the limit", nestedXmlPlist(129), nested(129)},
        {"XML one level deeper", nestedXmlPlist(130), nullptr},
        {"XML of 200,000 levels", nestedXmlPlist(200'000), nullptr},
        {"binary at the limit", nestedBinaryPlist(129), nested(129)},
        {"binary one level deeper", nestedBinaryPlist(130), nullptr},
        {"binary of 200,000 levels", nestedBinaryPlist(200'000), nullptr},
        // 2^40 arrays once every reference is copied, from 300 bytes.
        {"binary whose copies double at every level", nestedBinaryPlist(40, 2), nullptr},
        {"binary whose copies stay few", nestedBinaryPlist(12, 2), [] {
             // Eleven doublings give 2^11 = 2048 innermost arrays, few enough to be copied out,
             // unlike the 40 levels above.
             auto value = Json::array();
             for (int level = 1; level < 12; ++level) value = Json::array({value, value});
             return value;
         }()},
        // Comments, CDATA and the document type hold no elements, whatever they look like.
        {"XML with tags in comments and CDATA",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"<array>\">]><plist version=\"1.0\">"
         "<!-- <array><array> --><array><string><![CDATA[<array><array>]]></string></array></plist>",
         Json::array({"<array><array>"})},
        {"XML whose closing tags do not match", "<plist><array><dict></array></dict></plist>", nullptr},
        {"XML with a tag left open", "<plist><array><string a=\">", nullptr},
    };
    for (const auto& [name, bytes, value] : cases) {
        EXPECT_EQ(parsePropertyList(bytes), value) << name;
    }
    // A binary list whose array holds itself.
    auto loop = nestedBinaryPlist(2);
    // The offset depends on how nestedBinaryPlist(2) lays out its bytes and must follow any change
    // there.
    loop[13] = '\x01';
    EXPECT_TRUE(parsePropertyList(loop).is_null());
}

TEST_F(Storage, SettingsFollowTheFileAndSayWhatIsWrongOnce) {
    EXPECT_EQ(kx::settings::text("age"), "(null)");
    // Each round asks for two settings, yet the log must name the missing file once.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(kx::settings::desKey() + kx::settings::sdkServerUrl(), "");
    const auto missing = "kxsdk: KXMVPLIST.plist is missing from " + bundlePath().string();
    EXPECT_THAT(logLines(), ElementsAre(missing));

    // A number is returned as its text, and the slash at the end of the server's address is
    // removed, so that paths can be appended to it.
    configure({{"age", 12}, {"sdk_server_url", "https://sdk.example/"}});
    EXPECT_EQ(kx::settings::text("age"), "12");
    EXPECT_EQ(kx::settings::sdkServerUrl(), "https://sdk.example");
    configure({{"age", 16}});
    EXPECT_EQ(kx::settings::text("age"), "16");

    // Cut off within a key. The settings read as empty, as with a missing file, but the log gives
    // another reason.
    files::writeAtomically(bundlePath() / kx::settings::kFileName, "<plist><dict><key>");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(kx::settings::desKey(), "");
    // The file is named once, and no key of it.
    EXPECT_THAT(logLines(), ElementsAre(missing, "KXMVPLIST.plist is not a valid property list"));
    // The file is sound again and merely lacks the key, so now the key is what the log names.
    configure({{"age", 16}});
    EXPECT_EQ(kx::settings::desKey(), "");
    EXPECT_EQ(logLines().back(), "kxsdk: KXMVPLIST.plist has no \"des_key\"");
}

// Settings are kept between reads while their folder shows no change; each way of changing them must
// show at the next read, also where the folder alone cannot tell. The sizes differ, as a file's times
// may not move between two quick writes.
TEST_F(Storage, SettingsAreReadAgainAfterEveryKindOfChange) {
    const auto settingsFile = bundlePath() / kx::settings::kFileName;
    // A folder outside the bundle, whose changes a look at the bundle folder alone would not
    // reveal.
    const files::TemporaryFolder elsewhere;
    const auto outside = elsewhere.path() / "settings.plist";
    const auto plist = [](int age) { return serializePropertyList({{"age", age}}); };
    const auto rewriteInPlace = [](const fs::path& file, const std::string& bytes) {
        // Truncates and refills the same file, so its entry in the folder stays as it was, and
        // every hard link to it shows the new bytes.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    struct Case {
        const char* change;
        std::function<void()> before, after;
    };
    // In each case before() leaves an age of 1 and after() one of 100.
    const Case cases[] = {
        {"replaced", [&] { configure({{"age", 1}}); }, [&] { configure({{"age", 100}}); }},
        {"rewritten in place", [&] { configure({{"age", 1}}); },
         [&] { rewriteInPlace(settingsFile, plist(100)); }},
        {"removed, then written again", [&] { configure({{"age", 1}}); },
         [&] {
             fs::remove(settingsFile);
             // Reading while the file is gone makes sure that its absence is noticed too and not
             // bridged with the old value.
             EXPECT_EQ(kx::settings::text("age"), "(null)");
             configure({{"age", 100}});
         }},
        {"a link whose target changes",
         [&] {
             ASSERT_TRUE(files::writeAtomically(outside, plist(1)));
             fs::remove(settingsFile);
             fs::create_symlink(outside, settingsFile);
         },
         [&] { ASSERT_TRUE(files::writeAtomically(outside, plist(100))); }},
        {"another name of the file is rewritten",
         [&] {
             ASSERT_TRUE(files::writeAtomically(outside, plist(1)));
             fs::remove(settingsFile);
             fs::create_hard_link(outside, settingsFile);
         },
         [&] { rewriteInPlace(outside, plist(100)); }},
        {"the folder is reached through a link that turns elsewhere",
         [&] {
             const auto first = elsewhere.path() / "first", second = elsewhere.path() / "second";
             ASSERT_TRUE(files::writeAtomically(first / kx::settings::kFileName, plist(1)));
             ASSERT_TRUE(files::writeAtomically(second / kx::settings::kFileName, plist(100)));
             fs::create_directory_symlink(first, elsewhere.path() / "current");
             Bundle::main().setPath(elsewhere.path() / "current");
         },
         [&] {
             // The new link is made under another name and renamed over "current", which replaces
             // the link itself and leaves no moment at which the path is missing.
             fs::create_directory_symlink(elsewhere.path() / "second", elsewhere.path() / "next");
             fs::rename(elsewhere.path() / "next", elsewhere.path() / "current");
         }},
    };
    for (const auto& [change, before, after] : cases) {
        SCOPED_TRACE(change);
        // Undoes what an earlier case left. "current" is a link, and remove_all() removes the link
        // without following it.
        fs::remove_all(elsewhere.path() / "current");
        fs::remove(outside);
        Bundle::main().setPath(bundlePath());
        before();
        // The second read can be served from what the first one kept, so after() has to make a
        // kept value stale.
        for (int i = 0; i < 2; ++i) ASSERT_EQ(kx::settings::text("age"), "1");
        after();
        EXPECT_EQ(kx::settings::text("age"), "100");
    }
}

TEST_F(Storage, OneReadingTogetherSeesOneVersionOfTheSettings) {
    configure({{"age", 1}, {"game_id", "7"}});
    {
        // While this object lives, reads stay with one version: "1" and "7" give "17" although the
        // file has changed in between. Without it the two keys could come from different versions,
        // as "18". Once it is gone, the next read gives "28".
        const files::FolderWatch::ReadingTogether together;
        EXPECT_EQ(kx::settings::text("age"), "1");
        configure({{"age", 2}, {"game_id", "8"}});
        EXPECT_EQ(kx::settings::text("age") + kx::settings::text("game_id"), "17");
    }
    EXPECT_EQ(kx::settings::text("age") + kx::settings::text("game_id"), "28");
}

// A forked child that reads the settings must not take the news of a change away from its parent.
TEST_F(Storage, AForkedChildLeavesItsParentTheNewsOfAChange) {
    configure({{"age", 1}});
    // The parent must have read the settings before the change, or it would have no kept version
    // that could wrongly survive.
    ASSERT_EQ(kx::settings::text("age"), "1");
    configure({{"age", 2}});
    const pid_t child = fork();
    // The child answers through its exit status and leaves by _exit(), so that it neither goes on
    // with the test run nor runs the parent's exit handlers.
    if (child == 0) _exit(kx::settings::text("age") == "2" ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child has already seen the change at this point, and the parent must still find it.
    EXPECT_EQ(kx::settings::text("age"), "2");
}

// The keys in the first column of the README's table of the configuration plist.
std::set<std::string> keysInTheReadme() {
    const auto readme = files::read(kx::test::sourceDir() / "README.md").value_or("");
    const auto start = readme.find("### KXMVPLIST.plist");
    // The section ends before the next heading, or at the end of the text if there is none.
    // Without the heading itself, substr() throws and the test fails instead of checking nothing.
    const auto table = readme.substr(start, readme.find("\n#", start + 1) - start);
    std::set<std::string> keys;
    for (const auto& line : text::split(table, "\n")) {
        if (!line.starts_with("| `")) continue;
        // Keeps the first cell: "| `a`, `b` | text" becomes "| `a`, `b`", so that names quoted in
        // later columns are not taken for keys.
        const auto column = line.substr(0, line.find(" |", 1));
        for (size_t open = column.find('`'); open != std::string::npos; open = column.find('`', open)) {
            const auto close = column.find('`', open + 1);
            keys.insert(column.substr(open + 1, close - open - 1));
            // Moves past the closing quote, so that the search of the loop finds the opening quote
            // of the next name and not the end of this one.
            open = close + 1;
        }
    }
    return keys;
}

TEST_F(Storage, TheSamplePlistsHoldEveryKeyThatTheReadmeNames) {
    Bundle::main().setPath(kx::test::sourceDir() / "demo");
    const auto keys = keysInTheReadme();
    // Guards the loop below, which would pass without checking a thing if the table were not
    // found.
    ASSERT_THAT(keys, testing::Contains("sdk_sign_key"));
    for (const auto& key : keys) EXPECT_FALSE(isBlank(kx::settings::text(key))) << key;
    EXPECT_EQ(textOf(*Bundle::main().propertyList("TaVexPLIST.plist"), "gameid"), "7001");
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(Storage, DefaultsReachTheNextRunOnlyWhenSynchronised) {
    // Two objects on the same data folder stand for two runs of the program.
    UserDefaults run, nextRun;
    run.set("queue", {"1", "21-3"});
    run.set("gone", 1);
    EXPECT_EQ(run.get("gone"), 1);
    // What run has set is visible to itself at once, but to another object only after
    // synchronize().
    EXPECT_TRUE(nextRun.get("queue").is_null());
    ASSERT_TRUE(run.synchronize());

    // nextRun writes only what it changed: the queue stored by run is still there afterwards, and
    // run in turn finds that "gone" has been removed.
    nextRun.remove("gone");
    EXPECT_TRUE(nextRun.get("gone").is_null());
    ASSERT_TRUE(nextRun.synchronize());
    EXPECT_EQ(nextRun.get("queue"), Json({"1", "21-3"}));
    EXPECT_TRUE(run.get("gone").is_null());
}

TEST_F(Storage, KeychainItemsAreSeparateAndPrivate) {
    // The length is given because the NUL would otherwise end the text. With \xFF the bytes are
    // not UTF-8 either, so the Keychain has to keep them as raw data.
    const std::string bytes("a\0\xFF", 3);
    ASSERT_TRUE(Keychain::setData({"a/b", "c"}, "old"));
    ASSERT_TRUE(Keychain::setData({"a/b", "c"}, bytes));
    // Joined plainly with a slash, both pairs would read "a/b/c"; they must remain two items.
    ASSERT_TRUE(Keychain::setData({"a", "b/c"}, "other"));
    EXPECT_EQ(Keychain::data({"a/b", "c"}), bytes);
    EXPECT_EQ(fs::status(dataPath() / "keychain.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_TRUE(Keychain::remove({"a/b", "c"}));
    // There is nothing left to remove, which is reported as false; the item with the similar name
    // is untouched.
    EXPECT_FALSE(Keychain::remove({"a/b", "c"}));
    EXPECT_EQ(Keychain::data({"a", "b/c"}), "other");
}

TEST_F(Storage, AKeychainChangedByAnotherHandIsReadAgain) {
    ASSERT_TRUE(Keychain::setData({"s", "a"}, "ours"));
    ASSERT_EQ(Keychain::data({"s", "a"}), "ours");
    // Written in the form of the store itself: the two names joined by a slash, the value in
    // Base64.
    ASSERT_TRUE(files::writeAtomically(dataPath() / "keychain.json", R"({"s/a": "dGhlaXJz"})"));
    EXPECT_EQ(Keychain::data({"s", "a"}), "theirs");
    // Without its file the store is empty; the value read before must not be returned from memory.
    fs::remove(dataPath() / "keychain.json");
    EXPECT_FALSE(Keychain::data({"s", "a"}));
}

TEST_F(Storage, ADamagedStoreReadsAsEmptyAndIsNeverLost) {
    const auto defaultsFile = dataPath() / "defaults.json", keychainFile = dataPath() / "keychain.json";
    for (const auto& file : {defaultsFile, keychainFile}) files::writeAtomically(file, "{\"cut\": ");
    UserDefaults defaults;

    EXPECT_TRUE(defaults.get("cut").is_null());
    EXPECT_FALSE(Keychain::data({"s", "a"}));
    // Removing a key from a store that reads as empty changes nothing, so synchronize() succeeds
    // without writing, and the damaged file keeps its bytes.
    defaults.remove("cut");
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(files::read(defaultsFile), "{\"cut\": ");

    // Now there is something to write. The damaged file is first set aside with the suffix
    // ".damaged-1", so that its contents can still be recovered.
    defaults.set("new", 1);
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_TRUE(Keychain::setData({"s", "a"}, "new"));
    for (const auto& file : {defaultsFile, keychainFile}) {
        EXPECT_EQ(files::read(file.string() + ".damaged-1"), "{\"cut\": ");
    }
    EXPECT_EQ(Keychain::data({"s", "a"}), "new");
}

TEST_F(Storage, StoredFilesThatAreNoPlainFilesAreRefusedAtOnceAndNamedOnce) {
    const auto keychainFile = dataPath() / "keychain.json", defaultsFile = dataPath() / "defaults.json";
    fs::create_directories(dataPath());
    // Opening a FIFO to read it normally blocks until somebody writes, so the kind of file has to
    // be checked without waiting.
    ASSERT_EQ(mkfifo(keychainFile.c_str(), 0600), 0);
    // /dev/zero has no end, so reading it whole would not finish. For the defaults the link itself
    // is the reason for the refusal; for Info.plist it is followed and its target is refused.
    fs::create_symlink("/dev/zero", defaultsFile);
    fs::remove(bundlePath() / "Info.plist");
    fs::create_symlink("/dev/zero", bundlePath() / "Info.plist");
    // One byte more than 4 MiB, 4,194,305 in all.
    ASSERT_TRUE(files::writeAtomically(bundlePath() / "TaVexPLIST.plist", std::string((4 << 20) + 1, ' ')));

    // The second round must fail in the same way but add nothing to the log, although it creates a
    // new UserDefaults.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Keychain::data({"s", "a"}));
        EXPECT_FALSE(Keychain::setData({"s", "a"}, "new"));
        EXPECT_TRUE(UserDefaults().get("consent").is_null());
        EXPECT_TRUE(Bundle::main().propertyList("Info.plist")->is_null());
        EXPECT_TRUE(Bundle::main().propertyList("TaVexPLIST.plist")->is_null());
    }
    const auto refusal = [](const fs::path& file, const char* why) {
        return "cannot read " + file.string() + ": " + why;
    };
    EXPECT_THAT(logLines(),
                testing::UnorderedElementsAre(
                    refusal(keychainFile, "it is not a regular file"), refusal(defaultsFile, "it is a link"),
                    refusal(bundlePath() / "Info.plist", "it is not a regular file"),
                    refusal(bundlePath() / "TaVexPLIST.plist", "it is too large or unreadable")));
    // The refused setData() must not have replaced the FIFO with a file of its own.
    EXPECT_TRUE(fs::is_fifo(keychainFile));
}

TEST_F(Storage, AFailedWriteIsReportedAndTriedAgain) {
    // A directory in the place of the file makes the write fail whatever rights the test runs
    // with.
    fs::create_directories(dataPath() / "defaults.json");
    UserDefaults defaults;
    defaults.set("consent", "1");
    EXPECT_FALSE(defaults.synchronize());
    // The value survives the failed write and still counts as unsaved, so the next synchronize()
    // writes it without another set().
    EXPECT_EQ(defaults.get("consent"), "1");

    fs::remove(dataPath() / "defaults.json");
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(UserDefaults().get("consent"), "1");
}

}  // namespace
}  // namespace os::foundation
