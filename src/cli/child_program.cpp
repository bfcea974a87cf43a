#include "cli/child_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "core/errors.h"

extern char** environ;

namespace ravelo {

namespace fs = std::filesystem;

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// A file descriptor closed when it goes.
class TDescriptor {
public:
    TDescriptor() = default;
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() { Close(); }
    int Get() const { return FFd; }
    void Reset(int fd) {
        Close();
        FFd = fd;
    }
    void Close() {
        if (FFd >= 0) ::close(FFd);
        FFd = -1;
    }

private:
    int FFd = -1;
};

// Close-on-exec on both ends: the child gets only the end it is handed as its stream.
struct TPipe {
    TDescriptor Read, Write;
    TPipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw EEpgError("Kan geen pijp maken: " + SystemError(errno) + ".");
        Read.Reset(fds[0]);
        Write.Reset(fds[1]);
    }
};

// The spawn's file actions and attributes, released when they go.
struct TSpawnSetup {
    posix_spawn_file_actions_t Actions;
    posix_spawnattr_t Attributes;
    TSpawnSetup() {
        posix_spawn_file_actions_init(&Actions);
        posix_spawnattr_init(&Attributes);
    }
    ~TSpawnSetup() {
        posix_spawnattr_destroy(&Attributes);
        posix_spawn_file_actions_destroy(&Actions);
    }
    TSpawnSetup(const TSpawnSetup&) = delete;
    TSpawnSetup& operator=(const TSpawnSetup&) = delete;
};

// Copies both pipes into their streams until the child has closed both; reading them together
// keeps a child that fills one pipe while we wait on the other from blocking.
void CopyOutput(int outFd, int errFd, std::ostream& out, std::ostream& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::ostream* streams[2] = {&out, &err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            throw EEpgError("Kan de uitvoer van het programma niet lezen: " + SystemError(errno) + ".");
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                fds[i].fd = -1;  // poll skips a negative descriptor
                --open;
                continue;
            }
            streams[i]->write(buffer, n);
        }
    }
    out.flush();
    err.flush();
}

TChildEnd WaitFor(pid_t pid, const fs::path& program) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw EEpgError("Kan niet op " + program.string() + " wachten: " + SystemError(errno) + ".");
    if (WIFSIGNALED(status)) return {128 + WTERMSIG(status), WTERMSIG(status)};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 1, 0};
}

}  // namespace

TChildEnd RunChildProgram(const fs::path& program, const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
    TPipe outPipe, errPipe;
    TSpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.Actions, outPipe.Write.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&setup.Actions, errPipe.Write.Get(), STDERR_FILENO);
    // A closed reader should end the child's writes with an error, as it would for a program run
    // by itself, whatever this process does with SIGPIPE.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&setup.Attributes, &defaults);
    posix_spawnattr_setflags(&setup.Attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(program.string());
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, program.c_str(), &setup.Actions, &setup.Attributes, argv.data(), environ))
        throw EEpgError("Kan " + program.string() + " niet starten: " + SystemError(error) + ".");
    // Only the child writes: our copies of the write ends would keep the pipes open for ever.
    outPipe.Write.Close();
    errPipe.Write.Close();
    try {
        CopyOutput(outPipe.Read.Get(), errPipe.Read.Get(), out, err);
    } catch (...) {
        // Closed pipes end the child's writes; it is reaped before the error goes on.
        outPipe.Read.Close();
        errPipe.Read.Close();
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        throw;
    }
    return WaitFor(pid, program);
}

std::vector<fs::path> HelperProgramCandidates(const fs::path& programDir, const std::string& name) {
    if (programDir.empty()) return {};
    return {programDir / name, (programDir / RAVELO_HELPER_DIR_FROM_BIN / name).lexically_normal()};
}

fs::path FindHelperProgram(const fs::path& programDir, const std::string& name) {
    const std::vector<fs::path> candidates = HelperProgramCandidates(programDir, name);
    std::string looked;
    for (const fs::path& candidate : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw EEpgError("Het programma " + name + " ontbreekt" + (looked.empty() ? "" : " (gezocht: " + looked + ")") +
                    "; installeer Ravelo opnieuw.");
}

}  // namespace ravelo
