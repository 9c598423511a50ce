/* Preloaded into the sanitizer test runs: libraries are never unloaded.
 * LeakSanitizer looks for pointers in the libraries loaded when the process
 * ends; the engine unloads its plugins (and the GL library its driver) at
 * shutdown, and whatever those libraries still held then reads as leaked,
 * with frames of no known module that no suppression can name. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
