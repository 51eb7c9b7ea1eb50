/*
 * Starts processes with fork and execvp and sees them to their end. The Child constructor returns
 * only once the exec has succeeded or its error has come back through a pipe; after that Running
 * reaps the program when it ends, and Stop signals its whole group. Helpers go from Spawn to Reap
 * and report a failed exec as exit status 127.
 */
#include "observer/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace tamvesio {

namespace {

using namespace std::chrono_literals;

// The argument vector execvp wants, pointing into `command`.
std::vector<char*> Argv(const std::vector<std::string>& command) {
    // The pointers stay valid only while `command` lives unchanged; execvp finds the end by the
    // null pointer.
    std::vector<char*> args;
    for (const auto& arg : command) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

}  // namespace

Child::Child(const std::vector<std::string>& command, const std::string& cwd, const std::string& display) {
    // The child writes errno here when it cannot chdir or exec; a successful exec closes the pipe unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw Failure("pipe2 failed");
    m_started = Steady::now();
    m_pid = fork();
    if (m_pid < 0) throw Failure("fork failed");
    if (m_pid == 0) {
        close(report[0]);
        // The group's id becomes the child's pid, which is what kill(-m_pid) in Stop addresses.
        setpgid(0, 0);
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        if (cwd.empty() || chdir(cwd.c_str()) == 0) {
            const auto args = Argv(command);
            execvp(args[0], args.data());
        }
        // Saved at once, since write may change errno.
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        // _exit skips the exit handlers and stdio buffers copied from the observer.
        _exit(127);
    }
    // While the observer holds its own write end, the read below would never see the end of the
    // pipe and would hang after a successful exec.
    close(report[1]);
    int error = 0;
    const bool failed = read(report[0], &error, sizeof error) == sizeof error;
    close(report[0]);
    if (failed) throw Failure("cannot start " + command[0] + ": " + std::strerror(error));
}

Child::~Child() { Stop(); }

bool Child::Running() {
    if (m_pid <= 0) return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // Once reaped, the pid may be given to another process, so 0 keeps later calls from
        // signalling it.
        m_pid = 0;
        return false;
    }
    return true;
}

void Child::Stop() {
    if (m_pid <= 0) return;
    kill(-m_pid, SIGTERM);
    // Running also reaps, so m_pid drops to 0 on a timely end and the SIGKILL below is skipped.
    for (int i = 0; i < 200 && Running(); ++i) std::this_thread::sleep_for(10ms);
    if (m_pid > 0) {
        kill(-m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
}

pid_t Spawn(const std::vector<std::string>& command, const std::string& display) {
    const pid_t pid = fork();
    if (pid < 0) throw Failure("fork failed");
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        const auto args = Argv(command);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void Reap(pid_t pid, const std::string& name) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A helper killed by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure("'" + name + "' failed");
}

void Run(const std::vector<std::string>& command, const std::string& display) {
    Reap(Spawn(command, display), command[0]);
}

}  // namespace tamvesio
