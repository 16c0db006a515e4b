/*
 * Collects facts about the Linux host from uname, sysconf, statvfs and a few system files, once,
 * when something first asks for them. They sit in one guarded object that all the functions here
 * share: readers copy out everything or a single field, and update() lets a callback edit it in
 * place. Each completed update raises a counter that is kept outside the guard, and generation()
 * returns it for callers that cache derived values.
 */
#include "os/device/Device.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/Text.h"
#include "os/security/Crypto.h"

namespace os::device {
namespace {

std::string trimmedFile(const char* path) {
    return std::string(text::trim(files::read(path).value_or("")));
}

CpuType cpuTypeOf(std::string_view machine) {
    // The exact names go first: "arm64" also starts with "arm" and would otherwise count as
    // 32-bit, as "armv7l" does.
    if (machine == "x86_64") return CpuType::x86_64;
    if (machine == "aarch64" || machine == "arm64") return CpuType::arm64;
    if (machine.starts_with("arm")) return CpuType::arm;
    // Matches "i386" up to "i686".
    return machine.starts_with('i') && machine.ends_with("86") ? CpuType::x86 : CpuType::other;
}

std::optional<int64_t> bootTime() {
    // The newline ties the match to the start of a line. A file that is missing or has no such
    // line does not give two parts, so the time stays unknown.
    const auto parts = text::split(trimmedFile("/proc/stat"), "\nbtime ");
    return parts.size() == 2 ? std::optional(text::integerValue(parts[1])) : std::nullopt;
}

uint64_t homeFileSystemSize() {
    const char* home = std::getenv("HOME");
    struct statvfs status {};
    // Blocks are counted in units of f_frsize; widening first keeps the product in 64 bits. A
    // failed call gives 0.
    return statvfs(home ? home : "/", &status) == 0 ? uint64_t{status.f_blocks} * status.f_frsize : 0;
}

// Stable for one app on one machine, without giving the machine's own id away.
std::optional<std::string> vendorIdentifier() {
    const auto machineId = trimmedFile("/etc/machine-id");
    if (machineId.empty()) return std::nullopt;
    return security::uuidText(security::md5(foundation::Bundle::main().identifier() + ":" + machineId));
}

Attributes hostAttributes() {
    utsname system{};
    uname(&system);
    const std::string release = system.release;

    Attributes host;
    host.name = system.nodename;
    host.machine = system.machine;
    host.hardwareModel = trimmedFile("/sys/class/dmi/id/product_name");
    // Cuts at the first character that is neither digit nor dot: "6.8.0-45-generic" becomes
    // "6.8.0". With nothing to cut, the whole text stays.
    host.systemVersion = release.substr(0, release.find_first_not_of("0123456789."));
    host.cpuType = cpuTypeOf(host.machine);
    host.physicalMemory = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    host.fileSystemSize = homeFileSystemSize();
    host.bootTime = bootTime();
    host.vendorIdentifier = vendorIdentifier();
    return host;
}

Guarded<Attributes>& current() {
    // Never deleted, so threads that still run during exit can go on using it.
    static auto& attributes = *new Guarded(hostAttributes());
    return attributes;
}

}  // namespace

Attributes attributes() {
    return current().get();
}

std::string machine() {
    return current().with([](const Attributes& attributes) { return attributes.machine; });
}

Size screenSize() {
    return current().with([](const Attributes& attributes) { return attributes.screenSize; });
}

std::atomic<uint64_t>& changes() {
    static std::atomic<uint64_t> count = 0;
    return count;
}

void update(const std::function<void(Attributes&)>& change) {
    current().with(change);
    // Raised after the change: whoever sees the new number also gets the new attributes. Read the
    // number before the attributes when caching, so that a race costs one rebuild and not a stale
    // value.
    ++changes();
}

uint64_t generation() {
    return changes();
}

}  // namespace os::device
