#pragma once

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace tamvesio {

// What went wrong, for callers that react to the kind of failure rather than the message.
enum class ErrorCode {
    FileNotFound,       // the path names nothing
    NotARegularFile,    // the path names a folder or a device
    CannotRead,         // the file exists but cannot be opened or read (permissions, I/O)
    InputPastEnd,       // the file ended before every field was read
    UnterminatedQuote,  // a quoted field never closes
    BadFileFormat,      // bytes no text file of ours holds (NUL bytes: a UTF-16 file)
    Overflow,           // a number outside the range of its type
    FieldTooLong,       // a field runs on past the reader's limit
    FileTooLarge,       // a whole file is larger than the reader's bound for it
    CannotEncode,       // a text that the file to be written cannot hold (a character code page 932 lacks)
    CannotWrite,        // a file cannot be written (a full disk, a read-only or missing folder, permissions)
    WrittenInPart,      // a write failed after it had changed files: the message says which are new
};

// The one error type of the runtime layer and the quiz core. The message is Japanese, written for a learner
// or a question author, and names the file or the value concerned. An error about one place in a file also
// carries that line, so that a tool can point at it without reading the message. A refusal of the quiz's reader
// that a front end words in its own language carries the values its message is made from, in the message's
// order (the file's name first), so that the front end need not read them out of the message. An error that
// the operating system answered carries that answer too, for a front end to word in its own language.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(ErrorCode code, const std::string& message, int line = 0, std::vector<std::string> arguments = {},
                 std::error_code systemError = {})
        : std::runtime_error(message),
          m_code(code),
          m_line(line),
          m_arguments(std::move(arguments)),
          m_systemError(systemError) {}

    ErrorCode code() const noexcept { return m_code; }

    // The line (from 1) of the file that the error is about; 0 when it is about no one line.
    int line() const noexcept { return m_line; }

    // What the message is made from; empty when the message is the error's only wording.
    const std::vector<std::string>& arguments() const noexcept { return m_arguments; }

    // What the operating system answered (an errno, or on Windows a system error code); empty when it is not the
    // reason.
    const std::error_code& systemError() const noexcept { return m_systemError; }

private:
    ErrorCode m_code;
    int m_line;
    std::vector<std::string> m_arguments;
    std::error_code m_systemError;
};

}  // namespace tamvesio
