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
// Pango looks fonts up on helper threads and hands them over under GLib's own futex locks, which
// ThreadSanitizer does not see. None of these libraries calls back into our code.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libwebkit2gtk-4.1.so\n"
           "race:libjavascriptcoregtk-4.1.so\n"
           "race:libfontconfig.so\n"
           "race:libpangoft2-1.0.so\n"
           "race:libglib-2.0.so\n";
}
