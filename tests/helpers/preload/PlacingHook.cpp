// Loaded into a helper program with LD_PRELOAD, it stops the program at the worst
// moment of a move across file systems: right after the N-th finished copy is
// renamed into place, before its source is removed. ZIRU_PLACING_HOOK="N:kill" sends
// itself SIGKILL there, "N:stop" SIGSTOP (the test lets it go on with SIGCONT).
//
// No libc header that declares renameat2 is included, so this definition takes
// its place for the program.

#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

namespace {

struct Hook
{
    long after = 0; // 0: never
    int signal = SIGKILL;
};

Hook readHook()
{
    Hook hook;
    const char *text = ::getenv("ZIRU_PLACING_HOOK");
    if (!text)
        return hook;
    char *end = nullptr;
    hook.after = ::strtol(text, &end, 10);
    if (end && ::strcmp(end, ":stop") == 0)
        hook.signal = SIGSTOP;
    return hook;
}

// The temporary names of the copy across file systems: ".ziru-<hex>.partial".
bool isTemporaryCopy(const char *path)
{
    const char *slash = ::strrchr(path, '/');
    const char *name = slash ? slash + 1 : path;
    const size_t size = ::strlen(name);
    constexpr size_t prefix = 6;  // ".ziru-"
    constexpr size_t suffix = 8;  // ".partial"
    return size > prefix + suffix && ::strncmp(name, ".ziru-", prefix) == 0
        && ::strcmp(name + size - suffix, ".partial") == 0;
}

std::atomic<long> placed{0};

} // namespace

extern "C" int renameat2(int oldDir, const char *oldPath, int newDir, const char *newPath, unsigned int flags)
{
    using Rename = int (*)(int, const char *, int, const char *, unsigned int);
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"));
    static const Hook hook = readHook();
    const int result = real(oldDir, oldPath, newDir, newPath, flags);
    if (result == 0 && hook.after > 0 && isTemporaryCopy(oldPath) && ++placed == hook.after)
        ::raise(hook.signal);
    return result;
}
