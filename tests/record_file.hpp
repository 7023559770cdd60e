// Recording a build's own results into a data file that the four builds
// share.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

// Rewrites the file at path, made if it is missing, as rewrite gives it from
// what the file holds now.  The file is locked from the read to the write,
// so that the four builds may record into it at once without losing one
// another's rows.  Returns 0, or 1 after naming the error.
inline int rewrite_locked(const char* path,
                          const std::function<std::string(const std::string&)>& rewrite) {
    const int fd = open(path, O_RDWR | O_CREAT, 0666);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fd < 0 || fcntl(fd, F_SETLKW, &lock) != 0) {
        std::perror(path);
        return 1;
    }
    std::string old;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        old.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string text = rewrite(old);
    if (ftruncate(fd, 0) != 0 ||
        pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
        close(fd) != 0) {
        std::perror(path);
        return 1;
    }
    return 0;
}
