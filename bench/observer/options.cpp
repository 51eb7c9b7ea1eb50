/*
 * Reads the command line from left to right in one pass: options up to "--", then the rest
 * unchanged as the command to run. Malformed input ends in a Failure, so an Options that comes
 * back has a command, a table path and a timeout above 0.
 */
#include "observer/options.h"

#include "observer/failure.h"

namespace tamvesio {

namespace {

constexpr char Usage[] =
    "usage: tamvesio-observer --places FILE [--slide] [--pause] [--timeout SECONDS] [--cwd DIR] "
    "-- COMMAND [ARGUMENTS...]";

double Seconds(const std::string& text) {
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
    }
    // stod stops at the first character it cannot use, so "5s" leaves `used` at 1 of 2 and is
    // refused. Text without a number leaves `seconds` at 0, and the negated comparison refuses NaN
    // too.
    if (used != text.size() || !(seconds > 0))
        throw Failure("--timeout wants a number of seconds above 0, not " + text);
    return seconds;
}

}  // namespace

Options ParseOptions(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--") {
            // Step over "--" itself: a "--slide" after it belongs to the command.
            ++i;
            break;
        } else if (arg == "--slide") {
            options.slide = true;
        } else if (arg == "--pause") {
            options.slide = options.pause = true;  // the quiz starts only once the title has settled
        } else if (arg == "--timeout" && hasValue) {
            options.timeoutSeconds = Seconds(argv[++i]);
        } else if (arg == "--cwd" && hasValue) {
            options.cwd = argv[++i];
        } else if (arg == "--places" && hasValue) {
            options.places = argv[++i];
        } else {
            throw Failure("unknown option or missing value: " + arg + "\n" + Usage);
        }
    }
    for (; i < argc; ++i) options.command.emplace_back(argv[i]);
    if (options.command.empty() || options.places.empty()) throw Failure(Usage);
    return options;
}

}  // namespace tamvesio
