#pragma once

#include <sys/types.h>

#include <string>

namespace tamvesio {

// What /proc tells about a running process.

// The parent of `pid`, or 0 when it cannot be read.
pid_t ParentOf(pid_t pid);

// True when `pid` is `ancestor` or was started by it, so that a program run under strace or taskset counts.
bool BelongsTo(pid_t pid, pid_t ancestor);

// The value in kB of `key` (VmHWM, VmRSS...) in /proc/PID/status, or -1 when it is not there.
long StatusKb(pid_t pid, const std::string& key);

// utime + stime of every thread of `pid`, in clock ticks. Throws Failure when the process is gone.
long long CpuTicks(pid_t pid);

// Time on the processor of every thread of `pid`, in nanoseconds: finer than the clock ticks of CpuTicks.
long long CpuNanoseconds(pid_t pid);

}  // namespace tamvesio
