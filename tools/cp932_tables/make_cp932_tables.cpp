// Writes code page 932 as this machine's iconv ("CP932", glibc's on Linux) reads and writes it, as two C++
// sources of tables, so that a build for a C library whose "CP932" is plain Shift-JIS (Emscripten's) reads and
// writes every byte and every character as the Linux build does.
//
// Usage: make_cp932_tables DECODING.cpp ENCODING.cpp
// It asks the converter about every byte, every pair of bytes and every code point, and refuses (exit status 1,
// with the reason) a converter that does not behave as the tables assume: characters of one or two bytes, each
// one code point of the Basic Multilingual Plane.

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned NoCharacter = 0xFFFF;  // a noncharacter, which no converter gives

[[noreturn]] void Fail(const std::string& reason) {
    std::cerr << "make_cp932_tables: " << reason << '\n';
    std::exit(1);
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// What the converter made of some bytes: how many it took and what it wrote; `stop` is 0 when it took them all,
// else the errno it stopped with (EILSEQ: a bad byte, EINVAL: a character cut off by the end).
struct Conversion {
    std::size_t taken = 0;
    std::string output;
    int stop = 0;
};

class Converter {
public:
    Converter(const char* to, const char* from) : m_converter(iconv_open(to, from)) {
        if (m_converter == reinterpret_cast<iconv_t>(-1)) {
            Fail(std::string("this system's iconv has no converter from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(m_converter); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    Conversion Convert(std::string_view bytes) {
        iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
        char* input = const_cast<char*>(bytes.data());
        std::size_t inputLeft = bytes.size();
        char buffer[64];
        char* output = buffer;
        std::size_t outputLeft = sizeof buffer;
        Conversion conversion;
        if (iconv(m_converter, &input, &inputLeft, &output, &outputLeft) == static_cast<std::size_t>(-1)) {
            conversion.stop = errno;
        }
        conversion.taken = bytes.size() - inputLeft;
        conversion.output.assign(buffer, static_cast<std::size_t>(output - buffer));
        return conversion;
    }

private:
    iconv_t m_converter;
};

// The one code point that big-endian UTF-32 holds, or none when it holds another number of them.
std::optional<unsigned> OneCodePoint(std::string_view utf32) {
    if (utf32.size() != 4) {
        return std::nullopt;
    }
    unsigned codePoint = 0;
    for (const char byte : utf32) {
        codePoint = codePoint << 8 | static_cast<unsigned char>(byte);
    }
    return codePoint;
}

std::string Utf32(unsigned codePoint) {
    return {static_cast<char>(codePoint >> 24), static_cast<char>(codePoint >> 16 & 0xFF),
            static_cast<char>(codePoint >> 8 & 0xFF), static_cast<char>(codePoint & 0xFF)};
}

std::string ByteName(unsigned first, std::optional<unsigned> second = std::nullopt) {
    return "bytes " + Hex(first, 2) + (second ? " " + Hex(*second, 2) : "");
}

// What a single byte reads as: a character, or NoCharacter when it starts none on its own (a lead byte or a bad
// byte).
unsigned ReadSingle(Converter& decoder, unsigned byte) {
    const std::string bytes(1, static_cast<char>(byte));
    const Conversion conversion = decoder.Convert(bytes);
    if (conversion.stop == EILSEQ || conversion.stop == EINVAL) {
        if (conversion.taken != 0 || !conversion.output.empty()) {
            Fail(ByteName(byte) + ": the converter stopped but took or wrote something");
        }
        return NoCharacter;
    }
    const std::optional<unsigned> codePoint = OneCodePoint(conversion.output);
    if (conversion.stop != 0 || conversion.taken != 1 || !codePoint || *codePoint >= NoCharacter) {
        Fail(ByteName(byte) + ": not one character of the Basic Multilingual Plane");
    }
    return *codePoint;
}

// What a byte that starts no character alone reads as with `second` after it: one character of both bytes, or
// NoCharacter when the converter stops at the first.
unsigned ReadPair(Converter& decoder, unsigned first, unsigned second) {
    const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
    const Conversion conversion = decoder.Convert(bytes);
    if (conversion.stop == EILSEQ && conversion.taken == 0 && conversion.output.empty()) {
        return NoCharacter;
    }
    const std::optional<unsigned> codePoint = OneCodePoint(conversion.output);
    if (conversion.stop != 0 || conversion.taken != 2 || !codePoint || *codePoint >= NoCharacter) {
        Fail(ByteName(first, second) + ": neither one character of the Basic Multilingual Plane nor a bad byte");
    }
    return *codePoint;
}

// A byte that is a character alone must be so whatever follows it, else the tables' reading is not iconv's.
void CheckNeverLead(Converter& decoder, unsigned first, unsigned character) {
    for (unsigned second = 0; second < 256; ++second) {
        const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
        const Conversion conversion = decoder.Convert(bytes);
        if (conversion.taken == 0 || OneCodePoint(std::string_view(conversion.output).substr(0, 4)) != character) {
            Fail(ByteName(first, second) + ": the first byte reads otherwise before the second");
        }
    }
}

// The values as the body of an initialiser, `rowLength` of them in each pair of braces (0: no inner braces).
void WriteTable(std::ofstream& out, const std::vector<unsigned>& values, int digits, std::size_t rowLength = 0) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool rowStarts = rowLength != 0 && i % rowLength == 0;
        out << (rowStarts && i != 0 ? "\n    }," : "") << (rowStarts ? "\n    {" : "");
        const std::size_t column = rowLength != 0 ? i % rowLength : i;
        out << (column % 12 == 0 ? "\n   " : "") << " 0x" << Hex(values[i], digits) << ',';
    }
    out << (rowLength != 0 && !values.empty() ? "\n    }," : "") << '\n';
}

std::ofstream OpenOutput(const char* path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        Fail(std::string("cannot write ") + path);
    }
    out << "// Made at build time by make_cp932_tables from this machine's iconv \"CP932\"; do not edit.\n\n"
           "#include \"platform/cp932_tables.h\"\n\n"
           "namespace tamvesio::cp932_tables {\n";
    return out;
}

void Close(std::ofstream& out, const char* path) {
    out << "\n}  // namespace tamvesio::cp932_tables\n";
    out.close();
    if (!out) {
        Fail(std::string("cannot write ") + path);
    }
}

void WriteDecoding(const char* path) {
    Converter decoder("UTF-32BE", "CP932");
    std::vector<unsigned> single(256), leadRow(256, 0), pairs;
    unsigned rows = 0;
    for (unsigned first = 0; first < 256; ++first) {
        single[first] = ReadSingle(decoder, first);
        if (single[first] != NoCharacter) {
            CheckNeverLead(decoder, first, single[first]);
            continue;
        }
        std::vector<unsigned> row(256);
        bool any = false;
        for (unsigned second = 0; second < 256; ++second) {
            row[second] = ReadPair(decoder, first, second);
            any = any || row[second] != NoCharacter;
        }
        if (any) {
            leadRow[first] = ++rows;
            pairs.insert(pairs.end(), row.begin(), row.end());
        }
    }
    std::ofstream out = OpenOutput(path);
    out << "\nconst char16_t SingleByte[256] = {";
    WriteTable(out, single, 4);
    out << "};\n\nconst std::uint8_t LeadRow[256] = {";
    WriteTable(out, leadRow, 2);
    out << "};\n\nconst char16_t Pairs[" << rows << "][256] = {";
    WriteTable(out, pairs, 4, 256);
    out << "};\n";
    Close(out, path);
}

void WriteEncoding(const char* path) {
    Converter encoder("CP932", "UTF-32BE");
    std::vector<unsigned> codePoints, bytes, nothing;  // `nothing`: the first and last of each range
    for (unsigned codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint < 0xE000) {
            continue;  // no character
        }
        const Conversion conversion = encoder.Convert(Utf32(codePoint));
        const std::string name = "U+" + Hex(codePoint, 4);
        if (conversion.stop == EILSEQ && conversion.output.empty()) {
            continue;
        }
        const std::size_t length = conversion.output.size();
        if (conversion.stop != 0 || length > 2) {
            Fail(name + ": neither at most two bytes nor refused");
        }
        if (length == 0) {
            // glibc drops the tag characters U+E0000 to U+E007F without a word.
            if (!nothing.empty() && nothing.back() == codePoint - 1) {
                nothing.back() = codePoint;
            } else {
                nothing.insert(nothing.end(), {codePoint, codePoint});
            }
            continue;
        }
        if (codePoint >= NoCharacter) {
            Fail(name + ": a character beyond the Basic Multilingual Plane has a form");
        }
        unsigned value = 0;
        for (const char byte : conversion.output) {
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        if (length == 2 && value < 0x100) {
            Fail(name + ": two bytes that the table would take for one");
        }
        codePoints.push_back(codePoint);
        bytes.push_back(value);
    }
    std::ofstream out = OpenOutput(path);
    out << "\nconst std::size_t EncodableCount = " << codePoints.size() << ";\n";
    out << "\nconst char16_t EncodableCodePoints[" << codePoints.size() << "] = {";
    WriteTable(out, codePoints, 4);
    out << "};\n\nconst std::uint16_t EncodedBytes[" << bytes.size() << "] = {";
    WriteTable(out, bytes, 4);
    out << "};\n\nconst std::size_t WrittenAsNothingCount = " << nothing.size() / 2 << ";\n";
    out << "\nconst char32_t WrittenAsNothing[" << nothing.size() / 2 << "][2] = {";
    WriteTable(out, nothing, 6, 2);
    out << "};\n";
    Close(out, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        Fail("usage: make_cp932_tables DECODING.cpp ENCODING.cpp");
    }
    WriteDecoding(argv[1]);
    WriteEncoding(argv[2]);
    return 0;
}
