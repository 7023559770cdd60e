#include "run_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

// Reads both pipes to their end, whichever fills first.
void drain(int out_fd, int err_fd, RunResult& run) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_count = 2;
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            } else {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
}

// In the child: points descriptor 1 where output says, after it has been
// made the capturing pipe.
void set_up_output(Output output) {
    int fd = -1;
    switch (output) {
        case Output::captured:
            return;
        case Output::full_device:
            fd = open("/dev/full", O_WRONLY);
            break;
        case Output::closed:
            close(STDOUT_FILENO);
            return;
        case Output::read_only:
            fd = open("/dev/null", O_RDONLY);
            break;
        case Output::reader_gone:
        case Output::reader_gone_sigpipe_default: {
            int ends[2];
            if (pipe(ends) != 0) {
                _exit(126);
            }
            close(ends[0]);
            fd = ends[1];
            if (std::signal(SIGPIPE, output == Output::reader_gone ? SIG_IGN : SIG_DFL) ==
                SIG_ERR) {
                _exit(126);
            }
            break;
        }
    }
    if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) {
        _exit(126);
    }
    close(fd);
}

RunResult run_forked(Output output, const std::function<void()>& child) {
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
        std::abort();
    }
    // Output still buffered here would come out of the child as well.
    if (std::fflush(nullptr) != 0) {
        std::abort();
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out_pipe[1], STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        close(out_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[0]);
        close(err_pipe[1]);
        set_up_output(output);
        child();
        // A failed write shows in what the caller reads from the pipes.
        static_cast<void>(std::fflush(nullptr));
        _exit(0);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    RunResult run;
    run.pid = static_cast<int>(pid);
    drain(out_pipe[0], err_pipe[0], run);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

}  // namespace

RunResult run_in_child(const std::function<void()>& body) {
    return run_forked(Output::captured, [&] {
        static_cast<void>(std::setvbuf(stdout, nullptr, _IONBF, 0));
        body();
    });
}

RunResult run_program(const std::string& path, const std::vector<std::string>& args,
                      const std::vector<std::string>& env, Output output,
                      const std::function<void()>& before_exec) {
    std::string path_variable;
    char* path_setting = nullptr;
    if (const char* search = std::getenv("PATH")) {
        path_variable = std::string("PATH=") + search;
        path_setting = path_variable.data();
    }
    return run_forked(output, [&] {
        if (before_exec) {
            before_exec();
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        // The program gets the settings given and nothing of the test's own
        // environment, which is the build's: a build run under faketime, as
        // reprotest runs it, would pass its LD_PRELOAD and FAKETIME on to
        // every program, and a TZ or a sanitizer's options would reach them
        // too.  PATH alone is kept, for finding a tool named without a slash.
        std::vector<char*> settings;
        if (path_setting != nullptr) {
            settings.push_back(path_setting);
        }
        for (const std::string& setting : env) {
            settings.push_back(const_cast<char*>(setting.c_str()));
        }
        settings.push_back(nullptr);
        // execvp searches PATH in, and passes on, the environment that
        // environ points to.
        environ = settings.data();
        execvp(path.c_str(), argv.data());
        static_cast<void>(
            std::fprintf(stderr, "cannot run %s: %s\n", path.c_str(), std::strerror(errno)));
        _exit(127);
    });
}
