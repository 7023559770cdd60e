// Loaded with LD_PRELOAD into a program: its close of standard output
// fails, with the error number that DAWNLY_CLOSE_ERRNO holds, as on a file
// system that reports a write's error only at the close (NFS, a full disk
// with delayed allocation, FUSE). Every write succeeds as before. The C
// library closes the descriptor inside fclose, where no preloaded library
// reaches, so the shim takes the place of fclose: it closes the stream, and
// then says that the close failed.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

extern "C" int fclose(FILE* stream) {
    using Fclose = int (*)(FILE*);
    static const auto real_fclose = reinterpret_cast<Fclose>(dlsym(RTLD_NEXT, "fclose"));
    const bool standard_output = stream == stdout;
    const int result = real_fclose(stream);
    const char* const error = std::getenv("DAWNLY_CLOSE_ERRNO");
    if (standard_output && result == 0 && error != nullptr) {
        errno = static_cast<int>(std::strtol(error, nullptr, 10));
        return EOF;
    }
    return result;
}
