#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "os/foundation/Files.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

std::string readLine(FILE* output) {
    char line[256] = {};
    return std::fgets(line, sizeof line, output) ? std::string(line, std::strcspn(line, "\n")) : "";
}

TEST(SandboxProgram, ServesAtTheAddressItPrintsUntilASignalStopsItCleanly) {
    const auto program = buildDir() / "kx-sandbox";
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "built without KX_BUILD_DEMO";
    const auto command =
        "echo $$; exec '" + program.string() + "' --data '" + (sourceDir() / "sandbox/data").string() + "'";

    for (const int signal : {SIGINT, SIGTERM}) {
        FILE* output = popen(command.c_str(), "r");
        ASSERT_NE(output, nullptr);
        const pid_t process = std::stoi(readLine(output));
        auto line = readLine(output);
        while (!line.empty() && !line.starts_with("wechat_icon_url ")) line = readLine(output);
        EXPECT_NO_THROW(EXPECT_EQ(fetch(line).status, 200));
        kill(process, signal);
        EXPECT_EQ(pclose(output), 0);
    }
}

struct Run {
    int status = -1;
    std::string out, err;
};

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

Run run(const std::string& command) {
    const os::files::TemporaryFolder folder;
    const auto errors = folder.path() / "stderr";
    Run result;
    FILE* output = popen((command + " 2>" + quoted(errors)).c_str(), "r");
    if (!output) return result;
    char chunk[4096];
    for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, output)) > 0;)
        result.out.append(chunk, read);
    const int status = pclose(output);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = os::files::read(errors).value_or("");
    return result;
}

fs::path program(const char* name) {
    return buildDir() / name;
}

class Programs : public testing::Test {
protected:
    void SetUp() override {
        for (const auto* name : {"kx-sandbox", "kx-demo"}) {
            if (!fs::exists(program(name))) GTEST_SKIP() << "built without KX_BUILD_DEMO";
        }
    }

    const os::files::TemporaryFolder folder;
};

TEST_F(Programs, TheSandboxExplainsItselfAndWhatItRefuses) {
    const struct {
        const char* arguments;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {"--help", 0, "usage: kx-sandbox", ""},
        {"--port 70000", 2, "", "kx-sandbox: --port takes a number from 0 to 65535, not \"70000\"\nusage:"},
        {"--port 80x", 2, "", "kx-sandbox: --port takes a number from 0 to 65535, not \"80x\"\n"},
        {"--data", 2, "", "kx-sandbox: --data needs a value\n"},
        {"--verbose", 2, "", "kx-sandbox: unknown option --verbose\n"},
    };
    for (const auto& [arguments, status, out, err] : cases) {
        SCOPED_TRACE(arguments);
        const auto result = run(quoted(program("kx-sandbox")) + " " + arguments);
        EXPECT_EQ(result.status, status);
        EXPECT_THAT(result.out, StartsWith(out));
        EXPECT_THAT(result.err, StartsWith(err));
    }
}

TEST_F(Programs, TheDemoSaysWhenItCannotReachTheSandbox) {
    const auto result = run(quoted(program("kx-demo")) + " --fast --sandbox http://127.0.0.1:1 --pictures " +
                            quoted(folder.path()));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "kx-demo: cannot reach the sandbox at http://127.0.0.1:1: nothing listens there\n");
}

TEST_F(Programs, TheDemoTakesTheKeysOfTheSandboxItTalksToAndReplacesTheLastRunsPictures) {
    const auto data = folder.path() / "data";
    fs::copy(sourceDir() / "sandbox/data", data, fs::copy_options::recursive);
    auto settings = os::parseJson(os::files::read(data / "settings.json").value());
    settings["sdk_sign_key"] = "0123456789abcdef0123456789abcdef";
    settings["des_key"] = "changed-triple-des-key-24";
    ASSERT_TRUE(os::files::writeAtomically(data / "settings.json", settings.dump()));

    const auto pictures = folder.path() / "pictures";
    fs::create_directories(pictures);
    for (const auto* name : {"99-old-screen.png", "notes.txt", "logo.png"})
        ASSERT_TRUE(os::files::writeAtomically(pictures / name, "kept?"));

    FILE* sandbox =
        popen(("echo $$; exec " + quoted(program("kx-sandbox")) + " --data " + quoted(data)).c_str(), "r");
    ASSERT_NE(sandbox, nullptr);
    const pid_t process = std::stoi(readLine(sandbox));
    std::string address;
    for (auto line = readLine(sandbox); !line.empty() && address.empty(); line = readLine(sandbox)) {
        if (line.starts_with("sdk_server_url ")) address = line.substr(std::strlen("sdk_server_url "));
    }

    const auto demo = run(quoted(program("kx-demo")) + " --fast --sandbox " + address + " --data " +
                          quoted(data) + " --pictures " + quoted(pictures));
    kill(process, SIGTERM);
    EXPECT_EQ(pclose(sandbox), 0);

    EXPECT_EQ(demo.status, 0) << demo.err;
    EXPECT_THAT(demo.out, HasSubstr("getUpdateRoleCallBack"));
    EXPECT_FALSE(fs::exists(pictures / "99-old-screen.png"));
    EXPECT_TRUE(fs::exists(pictures / "notes.txt") && fs::exists(pictures / "logo.png"));
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(pictures), [](const auto& entry) {
        return entry.path().filename().string().starts_with("1-");
    }));
}

}  // namespace
}  // namespace kx::test
