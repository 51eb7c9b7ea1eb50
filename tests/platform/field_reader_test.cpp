/*
 * Drives a FieldReader over in-memory and hand-made streams and checks three things: the text of
 * each field, the error that ends the reading, and how far into the stream the reader has gone.
 * The table and most error tests go through helpers that build a fresh stream and reader from a
 * byte string, so no state passes between cases. Tests about position, limits or one exact failing
 * call build their own stream, because they look at the stream or at a single ReadField call. A
 * read that finds no field is expected to throw a RunTimeError, so the helpers use that exception
 * as their way out of the loop.
 */
#include "platform/field_reader.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/run_time_error.h"

namespace tamvesio {
namespace {

using Fields = std::vector<std::string>;

// The first `count` fields of `bytes`.
Fields ReadFields(const std::string& bytes, int count) {
    // Nothing is caught here: asking for more fields than `bytes` holds lets the RunTimeError out
    // into the calling test, which then fails.
    std::istringstream input(bytes);
    FieldReader reader(input, "test.txt");
    Fields fields;
    for (int i = 0; i < count; ++i) {
        fields.push_back(reader.ReadField());
    }
    return fields;
}

// Every field of `bytes`, up to the InputPastEnd error.
Fields ReadAllFields(const std::string& bytes) {
    std::istringstream input(bytes);
    FieldReader reader(input, "test.txt");
    Fields fields;
    // The loop has no bound of its own; only a RunTimeError ends it. One with another code than
    // InputPastEnd is recorded as a test failure, but still ends the loop and returns the fields
    // read so far.
    for (;;) {
        try {
            fields.push_back(reader.ReadField());
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code(), ErrorCode::InputPastEnd) << error.what();
            return fields;
        }
    }
}

// The error that reading fields of `bytes` ends with.
RunTimeError ErrorOf(const std::string& bytes, const std::string& sourceName = "test.txt") {
    std::istringstream input(bytes);
    FieldReader reader(input, sourceName);
    try {
        // The cap turns a reader that never reports an error into a failed test instead of a hang.
        // The inputs passed in here hold far fewer than 100 fields.
        for (int i = 0; i < 100; ++i) {
            reader.ReadField();
        }
    } catch (const RunTimeError& error) {
        return error;
    }
    throw std::logic_error("no error after 100 fields");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct ReaderCase {
    std::string name;
    std::string bytes;
    Fields expected;  // every field, up to the end of the input
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure reports, instead of the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class FieldReaderTableTest : public ::testing::TestWithParam<ReaderCase> {};

// Whole vectors are compared, so an extra empty field at the end fails a case just as a wrong text
// does.
TEST_P(FieldReaderTableTest, ReadsTheFields) { EXPECT_EQ(ReadAllFields(GetParam().bytes), GetParam().expected); }

// A comma and a line end after it, with or without blanks between, form one break: "a,\r\nb" gives
// a and b. A second line end closes an empty line, so "a,\r\n\r\nb" gives a, an empty field and b.
// Text between a closing quote and the next delimiter is dropped, so "ab""cd" gives ab. In the
// IdeographicSpace case the letter a is written \x61, because a plain a after \x40 would be read
// as another digit of that escape. The names become parts of test names, so they must be unique
// and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldReaderTableTest,
    ::testing::Values(
        ReaderCase{"OneField", "a", {"a"}}, ReaderCase{"Empty", "", {}}, ReaderCase{"Commas", "a,b,c", {"a", "b", "c"}},
        ReaderCase{"TrailingCommaAddsNoField", "a,b,c,d,e,", {"a", "b", "c", "d", "e"}},
        ReaderCase{"EmptyBetweenCommas", "a,,b", {"a", "", "b"}}, ReaderCase{"LeadingComma", ",a", {"", "a"}},
        ReaderCase{"Crlf", "a\r\nb\r\nc\r\n", {"a", "b", "c"}}, ReaderCase{"Lf", "a\nb\nc\n", {"a", "b", "c"}},
        ReaderCase{"Cr", "a\rb\rc\r", {"a", "b", "c"}},
        ReaderCase{"MixedLineEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        ReaderCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}}, ReaderCase{"CommaThenCrlf", "a,\r\nb", {"a", "b"}},
        ReaderCase{"CommaThenLf", "a,\nb", {"a", "b"}}, ReaderCase{"CommaThenCr", "a,\rb", {"a", "b"}},
        ReaderCase{"CommaBlanksThenLineEnd", "a, \t\r\nb", {"a", "b"}},
        ReaderCase{"CommaThenEmptyLine", "a,\r\n\r\nb", {"a", "", "b"}},
        ReaderCase{"CommaThenLineEndAtEnd", "a,b,\r\n", {"a", "b"}},
        ReaderCase{"EmptyLine", "a\r\n\r\nb", {"a", "", "b"}}, ReaderCase{"EmptyLineLf", "a\n\nb", {"a", "", "b"}},
        ReaderCase{"LineOfBlanks", "a\n  \t\nb", {"a", "", "b"}}, ReaderCase{"EmptyLineAtEnd", "a\r\n\r\n", {"a", ""}},
        ReaderCase{"OnlyALineEnd", "\r\n", {""}}, ReaderCase{"BlanksAround", "  a  ,\tb\t, c d ", {"a", "b", "c d"}},
        ReaderCase{"OnlyBlanksAfterComma", "a,   ", {"a"}}, ReaderCase{"Quoted", "\"a,b\",c", {"a,b", "c"}},
        ReaderCase{"QuotedKeepsBlanks", "  \"  a \" ,b", {"  a ", "b"}},
        ReaderCase{"QuotedLineEnds", "\"a\r\nb\nc\rd\",e", {"a\r\nb\nc\rd", "e"}},
        ReaderCase{"QuotedEmpty", "\"\",x", {"", "x"}}, ReaderCase{"QuotedAtEnd", "\"abc\"", {"abc"}},
        ReaderCase{"QuotedThenLineEnd", "\"a\"\r\nb", {"a", "b"}},
        ReaderCase{"QuotedThenCommaLineEnd", "\"a\",\r\nb", {"a", "b"}},
        ReaderCase{"DoubledQuoteIsNoEscape", "\"ab\"\"cd\",e", {"ab", "e"}},
        ReaderCase{"JunkAfterClosingQuote", "\"ab\"junk here,e", {"ab", "e"}},
        ReaderCase{"QuoteInsideUnquoted", "it's \"ok\",a\"b", {"it's \"ok\"", "a\"b"}},
        ReaderCase{"CtrlZEnds", "a,b\x1A,c", {"a", "b"}}, ReaderCase{"CtrlZAfterLineEnd", "a\r\n\x1A", {"a"}},
        ReaderCase{"CtrlZAlone", "\x1A", {}},
        ReaderCase{"BackslashIsOrdinary", "C:\\dir\\,\\\"x", {"C:\\dir\\", "\\\"x"}},
        ReaderCase{"Cp932TrailBytes", "\x95\x5C,\x83\x5C\x82\xA0", {"\x95\x5C", "\x83\x5C\x82\xA0"}},
        ReaderCase{"IdeographicSpaceIsNoBlank", "\x81\x40\x61\x81\x40", {"\x81\x40\x61\x81\x40"}},
        ReaderCase{"HighBytes", "\xFF\xFE,\x80", {"\xFF\xFE", "\x80"}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

TEST(FieldReaderTest, ReadsSixFieldsOfAQuestion) {
    EXPECT_EQ(ReadFields("1,\"Fill in the blank.\",I,you.,love,love\r\n", 6),
              (Fields{"1", "Fill in the blank.", "I", "you.", "love", "love"}));
}

TEST(FieldReaderTest, CountsTheFieldsRead) {
    std::istringstream input("a,b,c");
    FieldReader reader(input, "test.txt");
    // The count starts at 0 and goes up by one for each field returned.
    EXPECT_EQ(reader.FieldsRead(), 0);
    reader.ReadField();
    reader.ReadField();
    EXPECT_EQ(reader.FieldsRead(), 2);
}

TEST(FieldReaderTest, KnowsTheLineOfEachField) {
    // CRLF is one line end; so are LF and CR; the line ends inside quotes count too.
    std::istringstream input("a,\r\nb\r\n\"c\r\nd\ne\"\rf\n\ng,h");
    FieldReader reader(input, "test.txt");
    const std::vector<std::pair<std::string, int>> expected = {{"a", 1}, {"b", 2}, {"c\r\nd\ne", 3}, {"f", 6},
                                                               {"", 7},  {"g", 8}, {"h", 8}};
    for (const auto& [field, line] : expected) {
        EXPECT_EQ(reader.ReadField(), field);
        EXPECT_EQ(reader.FieldLine(), line) << field;
    }
}

TEST(FieldReaderTest, FieldLineSkipsTheLineEndAfterAComma) {
    std::istringstream input("a,\n\n  b");
    FieldReader reader(input, "test.txt");
    reader.ReadField();
    EXPECT_EQ(reader.ReadField(), "");
    EXPECT_EQ(reader.FieldLine(), 2);
    EXPECT_EQ(reader.ReadField(), "b");
    EXPECT_EQ(reader.FieldLine(), 3);
}

TEST(FieldReaderErrorTest, InputPastEndNamesTheSourceAndTheMissingField) {
    const RunTimeError error = ErrorOf("1,prompt,lead,follow", "question/7.txt");
    EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
    // The number in the message is one more than the fields read: four were returned, so the fifth
    // is the missing one.
    EXPECT_STREQ(error.what(), "ファイル「question/7.txt」は 5 番目の項目の前で終わっています。");
    EXPECT_EQ(error.line(), 1);
}

TEST(FieldReaderErrorTest, InputPastEndCarriesTheLineWhereTheLastFieldBegan) {
    // The fifth field begins on line 3; the line end after it opens no line of its own.
    EXPECT_EQ(ErrorOf("1,p,\r\nl,f,\r\na\r\n").line(), 3);
    // No field ever began in an empty input, so the line is the one where reading starts.
    EXPECT_EQ(ErrorOf("").line(), 1);
}

TEST(FieldReaderErrorTest, TrailingCommaLeavesNoSixthField) {
    const RunTimeError error = ErrorOf("a,b,c,d,e,", "question/7.txt");
    EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
    EXPECT_STREQ(error.what(), "ファイル「question/7.txt」は 6 番目の項目の前で終わっています。");
}

TEST(FieldReaderErrorTest, EmptyInputHasNoFirstField) {
    const RunTimeError error = ErrorOf("", "question/1.txt");
    EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
    EXPECT_STREQ(error.what(), "ファイル「question/1.txt」は 1 番目の項目の前で終わっています。");
}

TEST(FieldReaderErrorTest, InputPastEndAgainOnEveryLaterCall) {
    std::istringstream input("a");
    FieldReader reader(input, "test.txt");
    reader.ReadField();
    // The end of the input is a lasting state: each further call throws again, and a failed call
    // does not raise the count, which stays at 1.
    EXPECT_THROW(reader.ReadField(), RunTimeError);
    EXPECT_THROW(reader.ReadField(), RunTimeError);
    EXPECT_EQ(reader.FieldsRead(), 1);
}

TEST(FieldReaderErrorTest, UnterminatedQuoteNamesTheLineWhereItOpened) {
    const RunTimeError error = ErrorOf("1,prompt,\r\nlead,\r\n\"follow,answer,\r\nshown\r\n", "question/3.txt");
    EXPECT_EQ(error.code(), ErrorCode::UnterminatedQuote);
    EXPECT_STREQ(
        error.what(),
        "ファイル「question/3.txt」の 3 行目で始まる引用符「\"」が閉じられないまま、ファイルが終わっています。");
    EXPECT_EQ(error.line(), 3);
}

TEST(FieldReaderErrorTest, CtrlZInsideQuotesEndsTheFile) {
    // The closing quote stands behind the Ctrl-Z and so is not seen: the byte ends the input even
    // inside quotes.
    const RunTimeError error = ErrorOf("a,\"b\x1A\"");
    EXPECT_EQ(error.code(), ErrorCode::UnterminatedQuote);
    EXPECT_TRUE(Contains(error.what(), " 1 行目")) << error.what();
}

TEST(FieldReaderErrorTest, NulByteIsRefusedWithItsLine) {
    const RunTimeError error = ErrorOf(std::string("a\r\nb\r\nc\0d", 9), "question/9.txt");
    EXPECT_EQ(error.code(), ErrorCode::BadFileFormat);
    EXPECT_TRUE(Contains(error.what(), "ファイル「question/9.txt」の 3 行目に NUL バイト")) << error.what();
    EXPECT_TRUE(Contains(error.what(), "UTF-16")) << error.what();
    EXPECT_EQ(error.line(), 3);
}

TEST(FieldReaderErrorTest, NulByteInQuotesOrBlanksIsRefusedToo) {
    // The NUL stands in turn inside the quotes, among the blanks before a field, and in the rest
    // after a closing quote.
    EXPECT_EQ(ErrorOf(std::string("\"a\0\"", 4)).code(), ErrorCode::BadFileFormat);
    EXPECT_EQ(ErrorOf(std::string("a, \0", 4)).code(), ErrorCode::BadFileFormat);
    EXPECT_EQ(ErrorOf(std::string("\"a\"\0,b", 6)).code(), ErrorCode::BadFileFormat);
}

TEST(FieldReaderErrorTest, Utf16TextIsRefusedAtTheFirstField) {
    // A byte order mark, then "1,a" with a zero byte after each character. The first NUL comes
    // before the comma, so the very first ReadField must throw; ErrorOf would not show which call
    // did.
    const std::string utf16("\xFF\xFE\x31\0,\0a\0", 8);
    std::istringstream input(utf16);
    FieldReader reader(input, "question/1.txt");
    try {
        reader.ReadField();
        FAIL() << "UTF-16 accepted";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::BadFileFormat);
        EXPECT_TRUE(Contains(error.what(), " 1 行目")) << error.what();
    }
}

// A stream buffer whose reading fails, as a disk error would.
class FailingBuffer final : public std::streambuf {
protected:
    // No get area is ever set, so the first byte asked for already comes here. Whether the stream
    // turns the exception into badbit or lets it through, the reader has to report it as a
    // RunTimeError, the only type the test catches.
    int_type underflow() override { throw std::runtime_error("I/O error"); }
};

TEST(FieldReaderErrorTest, StreamFailureIsCannotRead) {
    FailingBuffer buffer;
    std::istream input(&buffer);
    FieldReader reader(input, "question/5.txt");
    try {
        reader.ReadField();
        FAIL() << "no error";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::CannotRead);
        EXPECT_TRUE(Contains(error.what(), "ファイル「question/5.txt」")) << error.what();
    }
}

TEST(FieldReaderErrorTest, AStreamThatNeverOpenedIsCannotRead) {
    // A failed open sets failbit but not eofbit. The reader must not take such a stream for an
    // empty file, which would give InputPastEnd.
    std::ifstream input("/nonexistent/tamvesio/none.txt", std::ios::binary);
    ASSERT_FALSE(input.is_open());
    FieldReader reader(input, "none.txt");
    try {
        reader.ReadField();
        FAIL() << "no error";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::CannotRead);
    }
}

#ifndef _WIN32
TEST(FieldReaderErrorTest, ReadingAFolderIsCannotRead) {
    // On Linux a folder opens as a file stream, and the first read fails.
    std::ifstream input(std::filesystem::temp_directory_path(), std::ios::binary);
    if (!input.is_open()) {
        GTEST_SKIP() << "this system does not open a folder as a file stream";
    }
#ifdef _LIBCPP_VERSION
    // GTEST_SKIP returns from the test, so with libc++ the code below is compiled but not run.
    GTEST_SKIP() << "libc++'s file stream (the browser build's) takes a failed read for the end of the file";
#endif
    FieldReader reader(input, "question");
    try {
        reader.ReadField();
        FAIL() << "no error";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::CannotRead);
    }
}
#endif

TEST(FieldReaderPositionTest, StopsRightAfterTheDelimiterOfTheLastFieldRead) {
    struct PositionCase {
        std::string bytes;
        std::string rest;  // what must still be in the stream after six fields
    };
    // After a lone CR the reader has to look at the next byte to see whether it is an LF, yet must
    // leave it in the stream. The junk behind a closing quote goes with its field, up to and
    // including the comma. The last case has bytes that would be refused inside a field; they do
    // no harm because they come after the sixth. Its lengths, 17 and 4, keep the NULs in the
    // strings.
    const std::vector<PositionCase> cases = {
        {"1,a,b,c,d,e,SEVENTH", "SEVENTH"},
        {"1,a,b,c,d,e\r\nSEVENTH", "SEVENTH"},
        {"1,a,b,c,d,e\nSEVENTH", "SEVENTH"},
        {"1,a,b,c,d,e\rSEVENTH", "SEVENTH"},
        {"1,a,b,c,d,e,\r\nSEVENTH", "\r\nSEVENTH"},  // the line end after a comma is taken only with the next field
        {"1,a,b,c,d,\"e\" junk, SEVENTH", " SEVENTH"},
        {"1,a,b,c,d,e\r\n\r\n", "\r\n"},
        {std::string("1,a,b,c,d,e\r\n\0\0\xFF\"", 17), std::string("\0\0\xFF\"", 4)},
    };
    for (const PositionCase& c : cases) {
        std::istringstream input(c.bytes);
        FieldReader reader(input, "test.txt");
        for (int i = 0; i < 6; ++i) {
            reader.ReadField();
        }
        std::string rest;
        // None of the cases contains the byte 0x7F, so getline takes everything that is left, line
        // ends and NULs included.
        std::getline(input, rest, '\x7F');
        EXPECT_EQ(rest, c.rest) << c.bytes;
    }
}

// An endless stream: `head`, then `filler` without end, handed out one byte at a time and counted.
class EndlessBuffer final : public std::streambuf {
public:
    explicit EndlessBuffer(std::string head, char filler = 'x') : m_head(std::move(head)), m_filler(filler) {}

    std::size_t Served() const { return m_served; }

protected:
    int_type underflow() override {
        m_byte = m_served < m_head.size() ? m_head[m_served] : m_filler;
        ++m_served;
        // The get area is a single byte, so each new byte needs another call here. Peeking twice
        // at the same byte counts once, but a byte that is only peeked at counts as served. The
        // area points into m_byte, which therefore has to be a member.
        setg(&m_byte, &m_byte, &m_byte + 1);
        return traits_type::to_int_type(m_byte);
    }

private:
    std::string m_head;
    char m_filler;
    std::size_t m_served = 0;
    char m_byte = 0;
};

TEST(FieldReaderPositionTest, NeverReadsBeyondTheFieldsAskedFor) {
    const std::string head = "1,\"a\",b,c,d,e\r\n";
    // The head ends in CRLF because the reader can stop at the LF. After a lone CR it would have
    // to look one byte further, and the count would be one too high.
    EndlessBuffer buffer(head);
    std::istream input(&buffer);
    FieldReader reader(input, "endless.txt");
    for (int i = 0; i < 6; ++i) {
        reader.ReadField();
    }
    // Everything up to the CRLF, and not one byte of what follows it.
    EXPECT_EQ(buffer.Served(), head.size());
}

TEST(FieldReaderPositionTest, AHugeFileAfterTheSixthFieldIsNeverRead) {
    std::string bytes = "1,a,b,c,d,e,";
    bytes.append(50 * 1024 * 1024, 'x');
    std::istringstream input(std::move(bytes));
    FieldReader reader(input, "big.txt");
    for (int i = 0; i < 6; ++i) {
        reader.ReadField();
    }
    // Six one-letter fields and their six commas make 12 bytes; the 50 MiB behind them are
    // untouched.
    EXPECT_EQ(input.tellg(), std::streampos(12));
}

constexpr int Limit = FieldReader::MaxFieldBytes;

TEST(FieldReaderLimitTest, AFieldOfTheLongestLengthIsReadWhole) {
    // The delimiter does not count towards the limit: Limit letters and a comma still pass. Quotes
    // and leading blanks do count, so the quoted text is two bytes shorter and the blanks one byte
    // fewer.
    const std::string longest(Limit, 'y');
    EXPECT_EQ(ReadFields(longest + ",z", 2), (Fields{longest, "z"}));
    EXPECT_EQ(ReadFields("\"" + std::string(Limit - 2, 'y') + "\",z", 2), (Fields{std::string(Limit - 2, 'y'), "z"}));
    EXPECT_EQ(ReadFields(std::string(Limit - 1, ' ') + "y", 1), (Fields{"y"}));
}

// Every byte a field takes counts: its text, its quotes, the blanks before it and the rest after its quote.
TEST(FieldReaderLimitTest, OneByteMoreIsRefusedNamingTheFileTheLineAndTheField) {
    struct LimitCase {
        const char* name;
        std::string bytes;  // the too-long field is the second, on line 2
    };
    // Each second field takes more than Limit bytes: quoted, for example, Limit - 1 letters and
    // two quotes make Limit + 1. In the unclosed case the limit is passed before the input ends,
    // so the error is FieldTooLong and not UnterminatedQuote.
    const std::vector<LimitCase> cases = {
        {"unquoted", "1,\r\n" + std::string(Limit + 1, 'y') + ",z"},
        {"quoted", "1,\r\n\"" + std::string(Limit - 1, 'y') + "\",z"},
        {"quoted with line ends", "1,\r\n\"" + std::string(Limit / 2, '\n') + std::string(Limit / 2, 'y') + "\""},
        {"blanks in front", "1,\r\n" + std::string(Limit, ' ') + "y"},
        {"rest after the quote", "1,\r\n\"y\"" + std::string(Limit, 'q') + ",z"},
        {"unclosed quote", "1,\r\n\"" + std::string(Limit, 'y')},
    };
    for (const LimitCase& c : cases) {
        const RunTimeError error = ErrorOf(c.bytes, "question/7.txt");
        EXPECT_EQ(error.code(), ErrorCode::FieldTooLong) << c.name << ": " << error.what();
        // The line is where the field began, even when the field itself holds thousands of line
        // ends or has no end.
        EXPECT_EQ(error.line(), 2) << c.name;
        EXPECT_TRUE(Contains(error.what(), "ファイル「question/7.txt」の 2 行目から始まる 2 番目の項目が長すぎます（" +
                                               std::to_string(Limit) + " バイトまで）"))
            << c.name << ": " << error.what();
    }
}

// An unclosed quote or a field without a delimiter is given up on after the limit, however much follows.
TEST(FieldReaderLimitTest, StopsOneByteAfterTheLimitOfAnEndlessField) {
    for (const std::string& head : {std::string("1,\""), std::string("1,"), std::string("1,\"y\"")}) {
        // After "1," the filler is a blank, so the second field consists of leading blanks alone.
        // The other two heads go on with letters, inside an open quote or behind a closed one.
        EndlessBuffer buffer(head, head == "1," ? ' ' : 'y');
        std::istream input(&buffer);
        FieldReader reader(input, "endless.txt");
        reader.ReadField();
        EXPECT_THROW(reader.ReadField(), RunTimeError);
        // Two bytes for "1,", then Limit bytes of the second field, then the one byte that breaks
        // the limit.
        EXPECT_EQ(buffer.Served(), static_cast<std::size_t>(2 + Limit + 1)) << head;
    }
}

}  // namespace
}  // namespace tamvesio
