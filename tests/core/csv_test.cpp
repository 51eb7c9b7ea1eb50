/*
 * Pins down how CSV and clipboard text is read, refused and written. Reading is driven by tables:
 * each entry pairs raw input with the cells it must give, or with the line and a piece of the
 * message of the RunTimeError it must raise. The writers are compared with exact output, then a
 * loop over random tables feeds what they write back into the readers. A change to the quoting
 * rules on one side therefore has to be matched on the other, or that loop fails.
 */
#include "core/csv.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/run_time_error.h"

namespace tamvesio {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// Drops the line numbers, so that rows compare with plain nested lists and a round trip can be
// checked against cells that never had any.
Cells FieldsOf(const std::vector<CsvRow>& rows) {
    Cells cells;
    for (const CsvRow& row : rows) {
        cells.push_back(row.fields);
    }
    return cells;
}

// The line of a row is the one it starts on, counted from 1 over the lines of the file and not
// over the rows.
std::vector<int> LinesOf(const std::vector<CsvRow>& rows) {
    std::vector<int> lines;
    for (const CsvRow& row : rows) {
        lines.push_back(row.line);
    }
    return lines;
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores. cells and lines run in parallel, one entry for each row.
struct ReadCase {
    std::string name;
    std::string bytes;
    Cells cells;
    std::vector<int> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Failures then show the case name instead of a dump of the object.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadCsvTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCsvTest, GivesTheFieldsAndTheLineOfEachRow) {
    // "q.csv" only names the source for error messages; the content is the bytes passed in, and no
    // such file has to exist.
    const std::vector<CsvRow> rows = ReadCsv(GetParam().bytes, "q.csv");
    EXPECT_EQ(FieldsOf(rows), GetParam().cells);
    EXPECT_EQ(LinesOf(rows), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadCsvTest,
    ::testing::Values(ReadCase{"CrLfRows", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
                      ReadCase{"LfAndCrRows", "a\nb\rc", {{"a"}, {"b"}, {"c"}}, {1, 2, 3}},
                      ReadCase{"QuotedCommaAndQuotes", "\"a,b\",\"say \"\"hi\"\"\"\r\n", {{"a,b", "say \"hi\""}}, {1}},
                      // Excel writes a line break in a cell as LF inside the quotes; others write CRLF. Both are "\n",
                      // and the next row's line counts them.
                      ReadCase{"LineBreaksInsideQuotes",
                               "1,\"a\nb\",\"c\r\nd\"\r\n2,e\r\n",
                               {{"1", "a\nb", "c\nd"}, {"2", "e"}},
                               {1, 4}},
                      ReadCase{"BlanksArePartOfAField", " a , b \r\n", {{" a ", " b "}}, {1}},
                      ReadCase{"EmptyFields", ",,\r\n", {{"", "", ""}}, {1}},
                      ReadCase{"EmptyLinesAreSkippedButCounted", "a\r\n\r\n\r\nb\r\n", {{"a"}, {"b"}}, {1, 4}},
                      ReadCase{"NoLineEndAtTheEnd", "a,\"b\"", {{"a", "b"}}, {1}},
                      ReadCase{"ByteOrderMark", "\xEF\xBB\xBF番号,問題文\r\n", {{"番号", "問題文"}}, {1}},
                      // Japanese Excel's plain CSV: code page 932, whose trail bytes may be 0x5C (ソ 83 5C, 表 95 5C).
                      ReadCase{"CodePage932", "1,\"\x83\x5C\x95\x5C,\x82\xA0\"\r\n", {{"1", "ソ表,あ"}}, {1}},
                      ReadCase{"TabSeparated", "a\tb,c\t\"d\te\"\r\n", {{"a", "b,c", "d\te"}}, {1}},
                      ReadCase{"CommaWinsATie", "a,b\tc\r\n", {{"a", "b\tc"}}, {1}},
                      ReadCase{"DelimiterOfTheFirstLineOutsideQuotes", "\"a\tb\tc\",d\r\n", {{"a\tb\tc", "d"}}, {1}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// line is 0 where the refusal concerns the whole file, such as UTF-16 or a workbook. For a quote
// that never closes it is the line where the quote opened. message is a fragment that the full
// text must contain.
struct RefusalCase {
    std::string name;
    std::string bytes;
    int line;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ReadCsvRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ReadCsvRefusal, NamesTheFileAndTheLine) {
    try {
        ReadCsv(GetParam().bytes, "q.csv");
        // Reached only if nothing was thrown. An exception of another type passes the handler
        // below, and GoogleTest reports it as a failure.
        FAIL() << "read";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Where a NUL must reach the reader, the string is built with an explicit length, since a plain
// literal would end at the first NUL; change the bytes and the length together. Some literals are
// split because an escape takes in the digits after it: "\xFE" directly followed by "a" would be
// one hex escape, and "\0" followed by "1" one octal escape. MaxCsvFields commas separate
// MaxCsvFields + 1 empty fields, the shortest row over the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadCsvRefusal,
    ::testing::Values(
        RefusalCase{"QuoteInsideABareField", "a,b\r\n1,5\"\r\n", 2,
                    "ファイル「q.csv」の 2 行目で、引用符「\"」の使い方"},
        RefusalCase{"TextAfterTheClosingQuote", "a\r\n\"b\"c\r\n", 2, "2 行目で、引用符"},
        RefusalCase{"QuoteLeftOpen", "a\r\nb,\"c\r\nd\r\n", 2,
                    "2 行目で開いた引用符「\"」が、ファイルの終わりまで閉じていません"},
        // The runaway field closes by chance at a quote on line 4, where text follows it.
        RefusalCase{"QuoteLeftOpenClosedByChanceLater", "1,\"a,b\r\n2,c\r\n3,d\r\n4,\"e\",f\r\n", 1,
                    "1 行目で開いた引用符「\"」が閉じないまま 4 行目まで続いています"},
        RefusalCase{"RowOfMoreFieldsThanASheetHas", "a\r\n" + std::string(MaxCsvFields, ',') + "\r\n", 2,
                    "2 行目の項目が 16384 個を超えています"},
        RefusalCase{"NeitherUtf8NorCodePage932", "a\r\n\xFF\xFF\r\n", 2,
                    "ファイル「q.csv」の 2 行目に、UTF-8 としてもシフト JIS（CP932）としても読めないバイト"},
        RefusalCase{"Utf16",
                    std::string("\xFF\xFE"
                                "a\0,\0b\0",
                                8),
                    0, "ファイル「q.csv」は UTF-16（Unicode テキスト）で保存されています"},
        RefusalCase{"Utf16BigEndianWithoutMark",
                    std::string("\0"
                                "1\0,\x30\x42\0\r\0\n",
                                10),
                    0, "UTF-16"},
        // One NUL in a UTF-8 file is a character at its line, not a sign of UTF-16.
        RefusalCase{"NulInUtf8", std::string("番号,問題文\r\n7,a\0b\r\n", 23), 2,
                    "ファイル「q.csv」の 2 行目に NUL 文字（U+0000）があります"},
        RefusalCase{"XlsxOrOds", std::string("PK\x03\x04\x14\0\x06\0", 8), 0,
                    "ファイル「q.csv」は CSV ではなく、表計算ソフトのブック"},
        RefusalCase{"Xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 0, "「CSV UTF-8」か「CSV (コンマ区切り)」"},
        // Line 3 was pasted from a code page 932 file (あ is 82 A0) into a UTF-8 one.
        RefusalCase{"CodePage932RowInUtf8", "番号,答え\r\n1,あ\r\n2,\x82\xA0\r\n3,い\r\n", 3,
                    "ファイル「q.csv」の 3 行目は UTF-8 として読めません"},
        RefusalCase{"CodePage932RowAfterAMark",
                    "\xEF\xBB\xBF"
                    "a\r\n2,\x82\xA0\r\n",
                    2, "2 行目は UTF-8 として読めません"},
        RefusalCase{"Utf8RowInCodePage932", "\x94\xD4\x8D\x86\r\n1,\x82\xA0\r\n2,\x82\xA2\r\n3,あ\r\n", 4,
                    "4 行目は UTF-8 で書かれているようですが、ほかの行はシフト JIS（CP932）です"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(ReadCsv, KnowsTheLineOfEachField) {
    const std::vector<CsvRow> rows = ReadCsv("h\r\n1,\"a\r\nb\",c\r\n", "q.csv");
    // Must stop the test on a mismatch, because rows[1] is indexed next.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].fieldLines, (std::vector<int>{2, 2, 3}));
}

TEST(WriteCsv, QuotesAllTextButNotNumbers) {
    // 007 and -3 count as numbers and keep their digits as given, while 1.5 and the empty field
    // are quoted like text.
    EXPECT_EQ(WriteCsv({{"007", "a", "", "1.5", "-3", "say \"hi\""}}, ',', CsvQuotes::AllText),
              "007,\"a\",\"\",\"1.5\",\"-3\",\"say \"\"hi\"\"\"\r\n");
}

TEST(WriteCsv, QuotesOnlyWhereNeeded) {
    // A tab is quoted even between commas, so that it cannot sway the reader's choice of
    // delimiter. A row of one empty field is written as "" because ReadCsv would skip an empty
    // line.
    EXPECT_EQ(WriteCsv({{"番号", "a,b", "say \"hi\"", "x\ny", " lead", "trail ", "t\tab", "plain"}, {""}}, ','),
              "番号,\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",\" lead\",\"trail \",\"t\tab\",plain\r\n\"\"\r\n");
    // With a tab as the delimiter, commas and leading blanks stay bare, and the single empty field
    // becomes an empty line, which ReadTabSeparated keeps as a row.
    EXPECT_EQ(WriteCsv({{"a,b", "c\td", "", " e"}, {""}}, '\t'), "a,b\t\"c\td\"\t\t e\r\n\r\n");
    // A U+FEFF that opens the text is no byte order mark.
    const std::string mark = "\xEF\xBB\xBF";
    // Quotes keep the reader from stripping the leading three bytes as a mark. The second field
    // does not open the text and stays bare.
    EXPECT_EQ(WriteCsv({{mark + "a", mark}}, ','), "\"" + mark + "a\"," + mark + "\r\n");
}

// Pieces a field may hold, every one that needs quoting among them.
const std::vector<std::string> Pieces{"a", ",", "\"", "\"\"", "\n", "\t", " ", "'", "=", "あ", "ソ", "表"};

// Gives 1 to 4 rows of 1 to 5 fields, each made of 0 to 4 pieces, so fields can be empty but rows
// cannot. No piece holds a CR: ReadCsv turns a quoted CRLF into LF, and such a field would not
// read back the same.
Cells RandomCells(std::mt19937& random) {
    Cells cells(std::uniform_int_distribution<int>(1, 4)(random));
    for (std::vector<std::string>& row : cells) {
        row.resize(std::uniform_int_distribution<int>(1, 5)(random));
        for (std::string& field : row) {
            for (int k = std::uniform_int_distribution<int>(0, 4)(random); k > 0; --k) {
                field += Pieces[std::uniform_int_distribution<std::size_t>(0, Pieces.size() - 1)(random)];
            }
        }
    }
    return cells;
}

TEST(WriteCsv, WhatIsWrittenReadsBackTheSame) {
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may draw differently in another one.
    std::mt19937 random(4180);
    for (int i = 0; i < 2000; ++i) {
        const Cells cells = RandomCells(random);
        // The first mismatch ends the test and prints the written text, which is enough to
        // reproduce it.
        ASSERT_EQ(FieldsOf(ReadCsv(WriteCsv(cells, ','), "q.csv")), cells) << WriteCsv(cells, ',');
        ASSERT_EQ(FieldsOf(ReadCsv(WriteCsv(cells, ',', CsvQuotes::AllText), "q.csv")), cells);
        ASSERT_EQ(ReadTabSeparated(WriteTabSeparated(cells)), cells) << WriteTabSeparated(cells);
    }
}

// Holds no line numbers, since ReadTabSeparated returns bare cells.
struct ClipboardCase {
    std::string name;
    std::string text;
    Cells cells;
};

void PrintTo(const ClipboardCase& c, std::ostream* os) { *os << c.name; }

class ReadTabSeparatedTest : public ::testing::TestWithParam<ClipboardCase> {};

// Unlike ReadCsv, this reader keeps empty lines as rows. The last line end only closes its row:
// "a\r\n\r\n" gives two rows, a and an empty cell, not three.
TEST_P(ReadTabSeparatedTest, GivesTheCellsOfTheRange) {
    EXPECT_EQ(ReadTabSeparated(GetParam().text), GetParam().cells);
}

// As Excel (CRLF) and LibreOffice Calc (LF) put a range on the clipboard: a line end after every row.
INSTANTIATE_TEST_SUITE_P(Table, ReadTabSeparatedTest,
                         ::testing::Values(ClipboardCase{"Empty", "", {}},
                                           ClipboardCase{"OneCell", "easy\r\n", {{"easy"}}},
                                           ClipboardCase{"OneCellWithoutLineEnd", "easy", {{"easy"}}},
                                           ClipboardCase{"Range", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
                                           ClipboardCase{"LibreOffice", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
                                           ClipboardCase{"EmptyCells", "\t\tb\r\n", {{"", "", "b"}}},
                                           // In one column an empty cell is an empty line, and it stays a row.
                                           ClipboardCase{"EmptyCellInAColumn", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
                                           ClipboardCase{"LastCellEmpty", "a\r\n\r\n", {{"a"}, {""}}},
                                           ClipboardCase{"CellWithALineBreak", "\"x\ny\"\tz\r\n", {{"x\ny", "z"}}},
                                           ClipboardCase{"QuotedQuotes", "\"say \"\"hi\"\"\"\r\n", {{"say \"hi\""}}},
                                           // A quote inside a cell that is not quoted is only a character.
                                           ClipboardCase{"StrayQuote", "5\"\t6\r\n", {{"5\"", "6"}}},
                                           ClipboardCase{"CommasStay", "a,b\tc\r\n", {{"a,b", "c"}}}),
                         [](const ::testing::TestParamInfo<ClipboardCase>& info) { return info.param.name; });

// Rows end in CRLF while a break inside a cell stays LF. Commas and outer blanks need no quotes
// here.
TEST(WriteTabSeparated, QuotesTabsLineBreaksAndQuotes) {
    EXPECT_EQ(WriteTabSeparated({{"a", "b\tc"}, {"x\ny", "say \"hi\""}, {"a,b", " c "}}),
              "a\t\"b\tc\"\r\n\"x\ny\"\t\"say \"\"hi\"\"\"\r\na,b\t c \r\n");
}

}  // namespace
}  // namespace tamvesio
