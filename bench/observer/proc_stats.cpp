#include "observer/proc_stats.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "observer/failure.h"

namespace tamvesio {

namespace {

// The fields of /proc/PID/stat from the third (the state) on, or nothing when the process is gone. The
// command name before them may hold blanks and parentheses; the fields resume after the last ')'.
std::string StatFields(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    return close == std::string::npos ? std::string() : text.substr(close + 2);
}

}  // namespace

pid_t ParentOf(pid_t pid) {
    std::istringstream rest(StatFields(pid));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent;
}

bool BelongsTo(pid_t pid, pid_t ancestor) {
    for (int depth = 0; pid > 1 && depth < 16; ++depth, pid = ParentOf(pid)) {
        if (pid == ancestor) return true;
    }
    return false;
}

long StatusKb(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    }
    return -1;
}

long long CpuTicks(pid_t pid) {
    const std::string fields = StatFields(pid);
    if (fields.empty()) throw Failure("cannot read /proc/" + std::to_string(pid) + "/stat");
    std::istringstream rest(fields);
    std::string field;
    long long utime = 0, stime = 0;
    for (int n = 3; rest >> field; ++n) {  // field 3 is the state
        if (n == 14) utime = std::stoll(field);
        if (n == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return utime + stime;
}

long long CpuNanoseconds(pid_t pid) {
    long long sum = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        if (schedstat >> ns) sum += ns;
    }
    return sum;
}

}  // namespace tamvesio
