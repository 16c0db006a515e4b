#pragma once

#include <functional>

#include "os/dispatch/Clock.h"

/// The main queue's side of the host's loop. The time-outs here are real time, whatever the clock.
namespace os::runloop {

/// Runs what is waiting on the main queue and returns. Call it once per frame.
void tick();

/// Makes the calling thread the main thread. Only for a game whose loop does not run on the
/// process's first thread and that calls the SDK before its first tick().
void adoptCurrentThread();

/// Serves the main queue for a while, for programs without a frame loop.
void runFor(dispatch::Seconds duration);

/// Serves the main queue until `done` answers true. False when the time-out came first.
bool runUntil(const std::function<bool()>& done, dispatch::Seconds timeout = dispatch::Seconds(30));

/// Serves the main queue until no queue has a task left. Timers that are not due do not count.
bool drain(dispatch::Seconds timeout = dispatch::Seconds(30));

/// Like drain(), but also waits for transfers under way and for whatever their answers start.
bool settle(dispatch::Seconds timeout = dispatch::Seconds(30));

}  // namespace os::runloop
