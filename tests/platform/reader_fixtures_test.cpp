// The reader on real files: the byte-exact fixtures in tests/data/reader (written by make_reader_fixtures.py),
// opened with OpenForInput and decoded from code page 932 as the quiz core does it.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"

namespace tamvesio {
namespace {

using Fields = std::vector<std::string>;

std::string FixturePath(const std::string& name) { return std::string(TAMVESIO_TEST_DATA) + "/reader/" + name; }

// The first `count` fields of the fixture, decoded to UTF-8.
Fields ReadFixture(const std::string& name, int count = 6) {
    std::ifstream file = OpenForInput(FixturePath(name));
    // The reader gets the bare name, not the path, which is why the expected messages below name
    // just the file.
    FieldReader reader(file, name);
    Fields fields;
    for (int i = 0; i < count; ++i) {
        // Fields are split as raw bytes and decoded afterwards. That works because the second byte
        // of a code page 932 character is 0x40 or higher, so it can't be mistaken for a comma
        // (0x2C) or a quote (0x22).
        fields.push_back(DecodeCp932(reader.ReadField()));
    }
    return fields;
}

// Returns the error of the first call that throws, so `count` must reach the field expected to
// fail. ADD_FAILURE, unlike FAIL, can be used in a function that returns a value; it is what fails
// a test that expects BadFileFormat, since the fallback error carries that same code.
RunTimeError FixtureError(const std::string& name, int count = 6) {
    try {
        ReadFixture(name, count);
    } catch (const RunTimeError& error) {
        return error;
    }
    ADD_FAILURE() << name << " gave no error";
    return RunTimeError(ErrorCode::BadFileFormat, "");
}

const std::string Replacement = "\xEF\xBF\xBD";  // U+FFFD

TEST(ReaderFixtureTest, OneLine) {
    EXPECT_EQ(ReadFixture("one_line.txt"), (Fields{"1", "次の英文の空所を埋めなさい。", "I", "you.", "love", "love"}));
}

TEST(ReaderFixtureTest, QuotedCommas) {
    // The third field keeps its comma and the blanks at both ends, and the fourth begins with a
    // comma. Splitting at those commas would shift every later field.
    EXPECT_EQ(ReadFixture("quoted_commas.txt"), (Fields{"2", "Yes, I do.", "  Well, ", ", sir.", "no, thanks", "No"}));
}

TEST(ReaderFixtureTest, SeveralLines) {
    std::ifstream file = OpenForInput(FixturePath("several_lines.txt"));
    FieldReader reader(file, "several_lines.txt");
    const std::vector<std::pair<std::string, int>> expected = {{"3", 1},      {"一行目\r\n二行目", 2}, {"lead", 4},
                                                               {"follow", 5}, {"answer", 6},           {"shown", 7}};
    for (const auto& [field, line] : expected) {
        EXPECT_EQ(DecodeCp932(reader.ReadField()), field);
        // FieldLine speaks of the field just read, so it has to follow ReadField.
        EXPECT_EQ(reader.FieldLine(), line) << field;
    }
}

TEST(ReaderFixtureTest, EveryKindOfLineEnd) {
    const Fields expected = {"4", "prompt", "lead", "follow", "answer", "shown"};
    for (const char* name : {"line_ends_crlf.txt", "line_ends_lf.txt", "line_ends_cr.txt"}) {
        std::ifstream file = OpenForInput(FixturePath(name));
        FieldReader reader(file, name);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(reader.ReadField(), expected[static_cast<std::size_t>(i)]) << name;
            EXPECT_EQ(reader.FieldLine(), i + 1) << name;
        }
        // After the sixth field a further read has to throw, not return an empty field.
        EXPECT_THROW(reader.ReadField(), RunTimeError) << name;
    }
}

TEST(ReaderFixtureTest, MoreThanSixFieldsReadsSixAndStops) {
    std::ifstream file = OpenForInput(FixturePath("more_than_six.txt"));
    FieldReader reader(file, "more_than_six.txt");
    Fields fields;
    for (int i = 0; i < 6; ++i) {
        fields.push_back(reader.ReadField());
    }
    EXPECT_EQ(fields, (Fields{"5", "prompt", "lead", "follow", "answer", "shown"}));
    // The seventh field is still in the stream, untouched; the NUL bytes further on were never seen.
    EXPECT_EQ(file.tellg(), std::streampos(34));
    // The six texts take 28 bytes and six one-byte separators make 34, so the separator after the
    // sixth field is consumed and nothing beyond it. A reader that fetched ahead from the stream
    // would leave a later position.
    std::string next(7, '\0');
    file.read(next.data(), 7);
    EXPECT_EQ(next, "SEVENTH");
}

TEST(ReaderFixtureTest, EndsEarlyNamesTheMissingField) {
    const RunTimeError error = FixtureError("ends_early.txt");
    EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
    EXPECT_STREQ(error.what(), "ファイル「ends_early.txt」は 5 番目の項目の前で終わっています。");
}

// A comma at the very end promises a sixth field but doesn't make an empty one: the error is the
// same as for a file that stops without it.
TEST(ReaderFixtureTest, TrailingCommaHasNoSixthField) {
    const RunTimeError error = FixtureError("trailing_comma.txt");
    EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
    EXPECT_STREQ(error.what(), "ファイル「trailing_comma.txt」は 6 番目の項目の前で終わっています。");
}

TEST(ReaderFixtureTest, UnterminatedQuoteNamesTheOpeningLine) {
    const RunTimeError error = FixtureError("unterminated_quote.txt");
    EXPECT_EQ(error.code(), ErrorCode::UnterminatedQuote);
    // The line wanted is where the quote opens, although the error can't be known before the input
    // runs out.
    EXPECT_NE(std::string(error.what()).find("ファイル「unterminated_quote.txt」の 3 行目で始まる引用符"),
              std::string::npos)
        << error.what();
}

TEST(ReaderFixtureTest, Cp932BytesDecodeAsOnWindows) {
    // Windows maps some characters differently from other Shift_JIS tables: the wave dash becomes
    // U+FF5E and the full-width backslash U+FF3C. In the last field 表 and ソ both have 0x5C, the
    // backslash, as their second byte, so they break if bytes are taken one at a time.
    EXPECT_EQ(ReadFixture("cp932_bytes.txt"), (Fields{"8", "C:\\question", "\xEF\xBD\x9E" /* U+FF5E */,
                                                      "\xE2\x91\xA0" /* ① */, "\xEF\xBC\xBC" /* U+FF3C */, "表ソｱ"}));
}

TEST(ReaderFixtureTest, InvalidSequencesBecomeReplacementsAndTheRestIsIntact) {
    // Whatever follows a replacement has to survive: the B, the blank before C, the D and the い. A
    // decoder that swallowed the next character along with the bad byte would lose them.
    EXPECT_EQ(ReadFixture("invalid_sequence.txt"),
              (Fields{"9", "A" + Replacement + "B", Replacement + " C", Replacement + "D" + Replacement,
                      "あ" + Replacement + "い", Replacement}));
}

TEST(ReaderFixtureTest, Utf16IsRefused) {
    const RunTimeError error = FixtureError("utf16.txt");
    EXPECT_EQ(error.code(), ErrorCode::BadFileFormat);
    // UTF-16 gives itself away by the zero byte it puts beside each ASCII character.
    EXPECT_NE(std::string(error.what()).find("ファイル「utf16.txt」の 1 行目に NUL バイト"), std::string::npos)
        << error.what();
}

TEST(ReaderFixtureTest, CtrlZAfterTheRecord) {
    EXPECT_EQ(ReadFixture("ctrl_z.txt"), (Fields{"11", "prompt", "lead", "follow", "answer", "shown"}));
    // Ctrl+Z ends the file: the NUL byte after it is never reached.
    const RunTimeError error = FixtureError("ctrl_z.txt", 7);
    // Reading the NUL byte would give BadFileFormat, as in the UTF-16 test, so the code shows
    // which of the two ended the read.
    EXPECT_EQ(error.code(), ErrorCode::InputPastEnd) << error.what();
}

TEST(ReaderFixtureTest, CtrlZInTheMiddleEndsTheFile) {
    const RunTimeError error = FixtureError("ctrl_z_early.txt");
    EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
    EXPECT_STREQ(error.what(), "ファイル「ctrl_z_early.txt」は 6 番目の項目の前で終わっています。");
}

TEST(ReaderFixtureTest, BlanksAroundFields) {
    // E3 80 80 is U+3000, the ideographic space. It counts as text and stays at both ends of the
    // last field.
    EXPECT_EQ(ReadFixture("blanks.txt"),
              (Fields{"13", "  quoted  ", "lead in", "follow", "answer", "\xE3\x80\x80shown\xE3\x80\x80"}));
}

TEST(ReaderFixtureTest, QuotesInsideFields) {
    EXPECT_EQ(ReadFixture("quotes_inside.txt"), (Fields{"14", "it's \"fine\"", "a\"b", "c", "d", "f"}));
}

}  // namespace
}  // namespace tamvesio
