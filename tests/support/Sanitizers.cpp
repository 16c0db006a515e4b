// What the sanitizers cannot judge inside the system's font and web libraries.

// Fontconfig links its patterns by offsets, not pointers, so the live ones look unreachable.
// The web engine keeps its script engine's and its own process-wide objects until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libwebkit2gtk-4.1.so\n"
           "leak:libjavascriptcoregtk-4.1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The web engine's threads and its script engine's allocator share memory under locks of their own,
// which ThreadSanitizer does not see; our code touches the engine on the main thread only.
//
// GLib, GIO and fontconfig hand memory from thread to thread under futex locks that ThreadSanitizer
// does not see either: the web engine's worker threads and Pango's font-matching threads do so. Only
// the C library calls that these libraries make themselves (their allocations, frees, copies and
// compares) are ignored, so a race of our own code, inside their callbacks too, is still reported.
// Pango's matching thread copies the values of its patterns with FcValueSave, whose copies pango reads
// on the main thread once the match is handed over.
//
// Two consequences of what stays unseen there. The web engine's IPC thread frees the signal handlers
// of the objects it finalises, in GObject. And a descriptor that GLib closes (the web engine's process
// launcher closes the child's ends of its sockets) is not seen to close, so when the sandbox's
// accept() is handed the same number it seems to race with the descriptor's earlier life.
//
// For the same reason the locks that fontconfig takes for Pango are not seen either, so Pango's
// releasing one when a font is added after text was laid out looks like an unlock of a free mutex.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libwebkit2gtk-4.1.so\n"
           "race:libjavascriptcoregtk-4.1.so\n"
           "race:FcValueSave\n"
           "race:g_signal_handlers_destroy\n"
           "race:boost::asio::detail::socket_ops::call_accept\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libfontconfig.so\n"
           "mutex:libpangoft2-1.0.so\n";
}

extern "C" const char* __ubsan_default_options() {
    return "suppressions=" KX_UNDEFINED_SUPPRESSIONS;
}

// Each test runs in a process of its own, and ThreadSanitizer waits a second at the exit of each, for
// threads that outlive main() to meet the exit handlers; a short wait still gives them a moment.
extern "C" const char* __tsan_default_options() {
    return "atexit_sleep_ms=20";
}
