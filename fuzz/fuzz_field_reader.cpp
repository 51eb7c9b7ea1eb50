// Raw bytes as a question file: the field reader on its own, then the question parser on top of it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chunked_bytes.h"
#include "core/question_files.h"
#include "fuzz_check.h"
#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "utf8.h"

namespace tamvesio::fuzz {
namespace {

constexpr int RecordFields = 6;
const std::string SourceName = "question/7.txt";

// What one pass of the reader over the bytes gave.
struct Reading {
    std::vector<std::string> fields;
    std::vector<int> lines;
    std::vector<std::size_t> ends;  // how far the reader had got after each field
    std::optional<ErrorCode> error;
    std::string message;
    std::size_t taken = 0;

    bool operator==(const Reading&) const = default;
};

Reading ReadFields(std::string_view bytes, std::size_t chunk, int count) {
    ChunkedBytes buffer(bytes, chunk);
    std::istream input(&buffer);
    FieldReader reader(input, SourceName);
    Reading reading;
    try {
        while (static_cast<int>(reading.fields.size()) < count) {
            reading.fields.push_back(reader.ReadField());
            reading.lines.push_back(reader.FieldLine());
            reading.ends.push_back(buffer.Taken());
            TAMVESIO_FUZZ_CHECK(reader.FieldsRead() == static_cast<int>(reading.fields.size()),
                                "FieldsRead counts every field read");
        }
    } catch (const RunTimeError& error) {
        reading.error = error.code();
        reading.message = error.what();
        TAMVESIO_FUZZ_CHECK(reader.FieldsRead() == static_cast<int>(reading.fields.size()),
                            "a read that failed counts no field");
    }
    reading.taken = buffer.Taken();
    return reading;
}

bool InInt16Range(double value) { return value >= -32768 && value <= 32767; }

bool IsBlank(char byte) { return byte == ' ' || byte == '\t'; }

bool Holds(std::string_view text, char byte) { return text.find(byte) != std::string_view::npos; }

// Line ends in `bytes`, a CRLF counting once.
int LineEnds(std::string_view bytes) {
    int ends = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++ends;
        }
    }
    return ends;
}

// A quoted field holds no quote, so a field with a quote in it was unquoted and has an unquoted field's shape.
void CheckFieldShape(const std::string& field) {
    TAMVESIO_FUZZ_CHECK(!Holds(field, '\0'), "a NUL byte never reaches a field");
    TAMVESIO_FUZZ_CHECK(!Holds(field, '\x1A'), "Ctrl+Z ends the file, so no field holds it");
    if (Holds(field, '"')) {
        TAMVESIO_FUZZ_CHECK(!Holds(field, ',') && !Holds(field, '\r') && !Holds(field, '\n'),
                            "an unquoted field ends at a comma or line end");
        TAMVESIO_FUZZ_CHECK(field.front() != '"', "a field that opens with a quote is a quoted field");
        TAMVESIO_FUZZ_CHECK(!IsBlank(field.front()) && !IsBlank(field.back()),
                            "blanks around an unquoted field are dropped");
    }
}

void CheckMessage(const std::string& message) {
    TAMVESIO_FUZZ_CHECK(message.find(SourceName) != std::string::npos, "an error names the file");
    TAMVESIO_FUZZ_CHECK(CodePoints(message).has_value(), "an error message is UTF-8 text");
}

// The fields written back in the file format: quoted where they hold no quote, bare where they do.
std::string WriteFields(const std::vector<std::string>& fields) {
    std::string bytes;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            bytes += ',';
        }
        bytes += Holds(fields[i], '"') ? fields[i] : '"' + fields[i] + '"';
    }
    return bytes;
}

void CheckReader(std::string_view bytes, const Reading& reading) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < reading.fields.size(); ++i) {
        CheckFieldShape(reading.fields[i]);
        // A field begins after the line ends before it and no later than the line its delimiter ends.
        TAMVESIO_FUZZ_CHECK(reading.lines[i] >= 1 + LineEnds(bytes.substr(0, start)),
                            "the line count keeps up with every line end, quoted ones too");
        TAMVESIO_FUZZ_CHECK(reading.lines[i] <= 1 + LineEnds(bytes.substr(0, reading.ends[i])),
                            "a field begins within the lines read");
        start = reading.ends[i];
    }
    TAMVESIO_FUZZ_CHECK(reading.taken <= bytes.size(), "the reader stays within the bytes");

    if (!reading.error && reading.taken > 0 && reading.taken < bytes.size()) {
        // After a field the reader has taken its delimiter (with the LF of a CRLF) and nothing more.
        const char last = bytes[reading.taken - 1];
        const bool delimiter =
            last == ',' || last == '\n' || last == '\x1A' || (last == '\r' && bytes[reading.taken] != '\n');
        TAMVESIO_FUZZ_CHECK(delimiter, "the reader stops right after the delimiter");
    }

    if (reading.error) {
        CheckMessage(reading.message);
        switch (*reading.error) {
            case ErrorCode::InputPastEnd:
                break;
            case ErrorCode::UnterminatedQuote:
                TAMVESIO_FUZZ_CHECK(Holds(bytes, '"'), "an unterminated quote needs a quote");
                break;
            case ErrorCode::BadFileFormat:
                TAMVESIO_FUZZ_CHECK(Holds(bytes, '\0'), "only a NUL byte makes a bad file");
                break;
            case ErrorCode::FieldTooLong:
                TAMVESIO_FUZZ_CHECK(bytes.size() - start > static_cast<std::size_t>(FieldReader::MaxFieldBytes),
                                    "only a field of more bytes than the limit is too long");
                break;
            default:
                TAMVESIO_FUZZ_CHECK(false, "no other error can come from bytes in memory");
        }
    } else {
        // Nothing after the last field may matter: the bytes taken and at most one byte looked at beyond them
        // give the same fields.
        const Reading shortened = ReadFields(bytes.substr(0, reading.taken + 1), bytes.size(), RecordFields);
        TAMVESIO_FUZZ_CHECK(shortened == reading, "the bytes after the sixth field change nothing");
    }

    const Reading byteByByte = ReadFields(bytes, 1, RecordFields);
    TAMVESIO_FUZZ_CHECK(byteByByte == reading, "the reading does not depend on how the stream is buffered");

    // Quotes add two bytes to a field, which may take it past the limit.
    const bool roomForQuotes = std::all_of(reading.fields.begin(), reading.fields.end(), [](const std::string& field) {
        return field.size() + 2 <= static_cast<std::size_t>(FieldReader::MaxFieldBytes);
    });
    if (!roomForQuotes) {
        return;
    }
    const std::string written = WriteFields(reading.fields);
    const Reading again = ReadFields(written, written.size(), static_cast<int>(reading.fields.size()));
    TAMVESIO_FUZZ_CHECK(!again.error && again.fields == reading.fields, "fields written back read the same");
}

void CheckParser(std::string_view bytes, const Reading& reading) {
    std::istringstream input{std::string(bytes)};
    try {
        const QuestionRecord record = ParseQuestion(input, SourceName);
        TAMVESIO_FUZZ_CHECK(!reading.error, "the parser reads no record where the reader fails");
        const std::vector<std::string> decoded = {
            DecodeCp932(reading.fields[1]), DecodeCp932(reading.fields[2]), DecodeCp932(reading.fields[3]),
            DecodeCp932(reading.fields[4]), DecodeCp932(reading.fields[5]),
        };
        const std::vector<std::string> parsed = {record.Prompt, record.LeadIn, record.FollowOn, record.Answer,
                                                 record.ShownAnswer};
        TAMVESIO_FUZZ_CHECK(parsed == decoded, "the record holds fields 2 to 6, decoded");
        TAMVESIO_FUZZ_CHECK(record.Number == std::nearbyint(NumericValue(DecodeCp932(reading.fields[0]))),
                            "Number is the nearest whole number to field 1");
        if (!input.eof()) {
            TAMVESIO_FUZZ_CHECK(input.tellg() == static_cast<std::streamoff>(reading.taken),
                                "the parser takes what the reader takes");
        }
    } catch (const RunTimeError& error) {
        CheckMessage(error.what());
        if (reading.error) {
            TAMVESIO_FUZZ_CHECK(error.code() == *reading.error, "the parser fails as the reader does");
        } else {
            const bool overflow = error.code() == ErrorCode::Overflow &&
                                  !InInt16Range(std::nearbyint(NumericValue(DecodeCp932(reading.fields[0]))));
            // A record saved as UTF-8 is refused, and the message says what it is. Only kana, CJK punctuation,
            // full-width forms or a byte order mark show it, all led by E3 or EF: never half-width katakana.
            const bool utf8 = error.code() == ErrorCode::BadFileFormat &&
                              std::any_of(reading.fields.begin(), reading.fields.end(),
                                          [](const std::string& field) {
                                              return std::any_of(field.begin(), field.end(),
                                                                 [](char c) { return c == '\xE3' || c == '\xEF'; });
                                          }) &&
                              std::string_view(error.what()).find("UTF-8") != std::string_view::npos;
            TAMVESIO_FUZZ_CHECK(overflow || utf8, "six fields fail only on a number out of range or on UTF-8");
        }
    }
}

}  // namespace
}  // namespace tamvesio::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tamvesio::fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Reading reading = ReadFields(bytes, bytes.size(), RecordFields);
    CheckReader(bytes, reading);
    CheckParser(bytes, reading);
    return 0;
}
