// Linked into the generators of a sanitizer build: they run without leak
// checks, at build time and in the tests alike. The font library they draw
// text with (fontconfig through cairo) keeps its caches until exit, and so do
// the engine's resource managers that the mesh and scene generators start;
// LeakSanitizer reports both. The game's own code is leak-checked by the tests.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
