#include <signal.h>

#include <cstdio>
#include <cstring>

#include "tests/sandbox/Wire.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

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

}  // namespace
}  // namespace kx::test
