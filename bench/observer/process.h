#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "observer/failure.h"

namespace tamvesio {

// The program under watch, started in a process group of its own so that stopping it also stops what it
// started (a wrapper such as strace or taskset and the program under it).
class Child {
public:
    // Starts `command` in the folder `cwd` (the observer's own when empty) with DISPLAY set to `display` and
    // QT_QPA_PLATFORM unset. Throws Failure when it cannot be started.
    Child(const std::vector<std::string>& command, const std::string& cwd, const std::string& display);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }
    // Just before the fork: what start-up times are counted from.
    Steady::time_point started() const { return m_started; }

    bool Running();
    // Asks the group to end, and kills it when it has not after two seconds.
    void Stop();

private:
    pid_t m_pid = 0;
    Steady::time_point m_started;
};

// Starts a helper such as xdotool with DISPLAY set to `display`, without waiting for it.
pid_t Spawn(const std::vector<std::string>& command, const std::string& display);

// Waits for a helper started by Spawn; throws Failure, naming it, unless it ended with status 0.
void Reap(pid_t pid, const std::string& name);

// Spawn, then Reap.
void Run(const std::vector<std::string>& command, const std::string& display);

}  // namespace tamvesio
