// The code page 932 tables that the web build reads and writes with, held against the iconv they were made from.

#include "platform/cp932_tables.h"

#include <iconv.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace tamvesio::cp932_tables {
namespace {

// What a conversion made of its input: how many bytes it took, what it wrote, and whether it took them all.
struct Converted {
    std::size_t taken = 0;
    std::string output;
    bool whole = false;
    bool operator==(const Converted&) const = default;
};

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        char text[4];
        std::snprintf(text, sizeof text, "%s%02X", hex.empty() ? "" : " ", static_cast<unsigned char>(byte));
        hex += text;
    }
    return hex;
}

std::ostream& operator<<(std::ostream& os, const Converted& c) {
    return os << "took " << c.taken << (c.whole ? " (all)" : " (stopped)") << ", wrote [" << Hex(c.output) << "]";
}

// glibc's converter between code page 932 and UTF-8, as the Linux build opens it.
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_converter(iconv_open(to, from)) {}
    ~Iconv() { iconv_close(m_converter); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    Converted Convert(std::string_view input) {
        iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        Converted converted;
        converted.output.resize(input.size() * 4 + 4);
        char* out = converted.output.data();
        std::size_t outLeft = converted.output.size();
        converted.whole = iconv(m_converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
        converted.taken = input.size() - inLeft;
        converted.output.resize(converted.output.size() - outLeft);
        return converted;
    }

private:
    iconv_t m_converter;
};

Converted DecodeWithTables(std::string_view bytes) {
    Converted converted;
    converted.taken = DecodeValidPrefix(bytes, converted.output);
    converted.whole = converted.taken == bytes.size();
    return converted;
}

Converted EncodeWithTables(std::string_view utf8) {
    Converted converted;
    converted.whole = Encode(utf8, converted.output);
    converted.taken = converted.whole ? utf8.size() : 0;
    return converted;
}

// The inputs, named, on which the tables and iconv differ; at most the first ten are kept for the message.
class Differences {
public:
    void Compare(const std::string& name, const Converted& tables, const Converted& iconv) {
        if (tables == iconv) {
            return;
        }
        if (++m_count <= 10) {
            ::testing::Message message;
            message << name << ": tables " << tables << "; iconv " << iconv;
            m_first.push_back(message.GetString());
        }
    }
    std::string Report() const {
        std::string report = std::to_string(m_count) + " differences";
        for (const std::string& line : m_first) {
            report += "\n  " + line;
        }
        return report;
    }
    int Count() const { return m_count; }

private:
    int m_count = 0;
    std::vector<std::string> m_first;
};

TEST(Cp932Tables, DecodeEveryByteAndEveryPairOfBytesAsIconvDoes) {
    Iconv iconv("UTF-8", "CP932");
    Differences differences;
    for (int first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        differences.Compare(Hex(single), DecodeWithTables(single), iconv.Convert(single));
        for (int second = 0; second < 256; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            differences.Compare(Hex(pair), DecodeWithTables(pair), iconv.Convert(pair));
        }
    }
    EXPECT_EQ(differences.Count(), 0) << differences.Report();
}

// Longer runs, mostly of lead bytes and the bytes that may follow them, so that characters, bad bytes and
// characters cut off by the end meet in every order.
TEST(Cp932Tables, DecodeRunsOfBytesAsIconvDoes) {
    Iconv iconv("UTF-8", "CP932");
    Differences differences;
    const std::string alphabet = "\x20\x40\x5C\x7E\x7F\x80\x81\x82\x87\x9F\xA0\xA1\xDF\xE0\xED\xEF\xF0\xFA\xFC\xFD\xFF";
    std::mt19937 engine(932);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(3, 12);
    for (int round = 0; round < 20'000; ++round) {
        std::string bytes(length(engine), '\0');
        for (char& byte : bytes) {
            byte = alphabet[pick(engine)];
        }
        differences.Compare(Hex(bytes), DecodeWithTables(bytes), iconv.Convert(bytes));
    }
    EXPECT_EQ(differences.Count(), 0) << differences.Report();
}

TEST(Cp932Tables, EncodeEveryCharacterAsIconvDoes) {
    Iconv iconv("CP932", "UTF-8");
    Differences differences;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint == 0xD800) {
            codePoint = 0xE000;  // past the surrogates, which are no characters
        }
        std::string utf8;
        AppendUtf8(utf8, codePoint);
        Converted fromIconv = iconv.Convert(utf8);
        fromIconv.taken = fromIconv.whole ? utf8.size() : 0;
        differences.Compare("UTF-8 " + Hex(utf8), EncodeWithTables(utf8), fromIconv);
    }
    EXPECT_EQ(differences.Count(), 0) << differences.Report();
}

class Cp932TablesEncodeText : public ::testing::TestWithParam<std::string> {};

// Where a text stops matters as much as its bytes: what comes before a character without a form is written.
TEST_P(Cp932TablesEncodeText, AsIconvDoes) {
    Iconv iconv("CP932", "UTF-8");
    Converted fromIconv = iconv.Convert(GetParam());
    fromIconv.taken = fromIconv.whole ? GetParam().size() : 0;
    EXPECT_EQ(EncodeWithTables(GetParam()), fromIconv);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932TablesEncodeText,
                         ::testing::Values("", "Hello, world!", "表示\\ソ～①髙", "\xE3\x80\x9C wave dash",
                                           "a\xF3\xA0\x80\x81z",  // a tag character, which glibc drops
                                           "ok then \xF0\x9F\x98\x80 not", "bad \xFF byte", "cut \xE3\x81"));

}  // namespace
}  // namespace tamvesio::cp932_tables
