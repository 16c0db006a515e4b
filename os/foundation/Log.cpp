#include "os/foundation/Log.h"

#include <cstdio>

#include "os/foundation/Guarded.h"

namespace os {
namespace {

Guarded<LogSink>& logSink() {
    static auto& sink = *new Guarded<LogSink>;
    return sink;
}

}  // namespace

void log(std::string_view line) {
    if (const auto sink = logSink().get()) return sink(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(LogSink sink) {
    logSink().set(std::move(sink));
}

}  // namespace os
