// Fuzzers that link the crypto or the store without the dispatch queues, which they do not start.

namespace os::dispatch {
void stopWorkersAtExit() {}
}  // namespace os::dispatch
