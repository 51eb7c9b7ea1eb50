#include "platform/field_reader.h"

#include <string>
#include <utility>

#include "platform/run_time_error.h"

namespace tamvesio {

namespace {

constexpr int EndOfFileMark = 0x1A;  // Ctrl+Z

bool IsBlank(int c) { return c == ' ' || c == '\t'; }

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

std::string Named(const std::string& sourceName) { return "ファイル「" + sourceName + "」"; }

[[noreturn]] void ThrowCannotRead(const std::string& sourceName, int line) {
    throw RunTimeError(
        ErrorCode::CannotRead,
        Named(sourceName) + "を " + std::to_string(line) + " 行目まで読んだところで、読み取りに失敗しました。", line);
}

[[noreturn]] void ThrowTooLong(const std::string& sourceName, int field, int line) {
    throw RunTimeError(
        ErrorCode::FieldTooLong,
        Named(sourceName) + "の " + std::to_string(line) + " 行目から始まる " + std::to_string(field) +
            " 番目の項目が長すぎます（" + std::to_string(FieldReader::MaxFieldBytes) +
            " バイトまで）。引用符「\"」の閉じ忘れや区切りのコンマの抜けがないか確かめてください。",
        line, {sourceName, std::to_string(line), std::to_string(field), std::to_string(FieldReader::MaxFieldBytes)});
}

}  // namespace

FieldReader::FieldReader(std::istream& input, std::string sourceName)
    : m_input(input), m_sourceName(std::move(sourceName)) {}

std::string FieldReader::ReadField() {
    m_fieldBytes = 0;
    m_startLine = m_line;
    SkipBlanks();
    if (m_afterComma) {
        m_afterComma = false;
        const int c = Peek();
        if (IsLineEnd(c)) {
            Get();
            EndLine(c);
            m_startLine = m_line;
            SkipBlanks();
        }
    }
    if (Peek() == End) {
        // Said of the line where the last field began: that is where the record stops short.
        throw RunTimeError(
            ErrorCode::InputPastEnd,
            Named(m_sourceName) + "は " + std::to_string(m_fieldsRead + 1) + " 番目の項目の前で終わっています。",
            m_fieldLine, {m_sourceName, std::to_string(m_fieldsRead + 1)});
    }
    m_fieldLine = m_line;

    std::string field;
    if (Peek() == '"') {
        Get();
        CountFieldByte();
        ReadQuoted(field);
        ReadToDelimiter(nullptr);  // whatever stands between the closing quote and the delimiter
    } else {
        ReadToDelimiter(&field);
        // Blanks after an unquoted field are dropped. Safe on code page 932: no trail byte is a space or a tab.
        const std::size_t last = field.find_last_not_of(" \t");
        field.erase(last == std::string::npos ? 0 : last + 1);
    }
    ++m_fieldsRead;
    return field;
}

int FieldReader::Get() {
    if (m_atEnd) {
        return End;
    }
    const std::istream::int_type c = m_input.get();
    if (c == std::istream::traits_type::eof()) {
        if (m_input.bad() || !m_input.eof()) {
            ThrowCannotRead(m_sourceName, m_line);
        }
        m_atEnd = true;
        return End;
    }
    if (c == EndOfFileMark) {
        m_atEnd = true;
        return End;
    }
    if (c == 0) {
        throw RunTimeError(ErrorCode::BadFileFormat,
                           Named(m_sourceName) + "の " + std::to_string(m_line) +
                               " 行目に NUL バイト（0x00）があります。Shift-JIS（コードページ 932）のテキストではない"
                               "ようです。UTF-16（Unicode）で保存されていませんか。",
                           m_line, {m_sourceName, std::to_string(m_line)});
    }
    return static_cast<int>(c);
}

int FieldReader::Peek() {
    if (m_atEnd) {
        return End;
    }
    const std::istream::int_type c = m_input.peek();
    if (c == std::istream::traits_type::eof()) {
        if (m_input.bad() || !m_input.eof()) {
            ThrowCannotRead(m_sourceName, m_line);
        }
        return End;
    }
    // 0x1A is left in the stream; a NUL is refused when it is taken.
    return c == EndOfFileMark ? End : static_cast<int>(c);
}

void FieldReader::CountFieldByte() {
    // Byte 1024 is accepted and byte 1025 throws. The field number is one above m_fieldsRead,
    // which grows only when a field is complete.
    if (++m_fieldBytes > MaxFieldBytes) {
        ThrowTooLong(m_sourceName, m_fieldsRead + 1, m_startLine);
    }
}

void FieldReader::SkipBlanks() {
    while (IsBlank(Peek())) {
        Get();
        CountFieldByte();
    }
}

void FieldReader::EndLine(int lineEnd) {
    ++m_line;
    if (lineEnd == '\r' && Peek() == '\n') {
        Get();
    }
}

void FieldReader::ReadToDelimiter(std::string* keep) {
    for (;;) {
        const int c = Get();
        if (c == End) {
            return;
        }
        if (c == ',') {
            m_afterComma = true;
            return;
        }
        if (IsLineEnd(c)) {
            EndLine(c);
            return;
        }
        CountFieldByte();
        if (keep != nullptr) {
            keep->push_back(static_cast<char>(c));
        }
    }
}

void FieldReader::ReadQuoted(std::string& field) {
    const int openLine = m_line;
    for (;;) {
        const int c = Get();
        if (c == End) {
            throw RunTimeError(ErrorCode::UnterminatedQuote,
                               Named(m_sourceName) + "の " + std::to_string(openLine) +
                                   " 行目で始まる引用符「\"」が閉じられないまま、ファイルが終わっています。",
                               openLine, {m_sourceName, std::to_string(openLine)});
        }
        CountFieldByte();
        if (c == '"') {
            return;
        }
        field.push_back(static_cast<char>(c));
        if (c == '\n') {
            ++m_line;
        } else if (c == '\r') {
            ++m_line;
            if (Peek() == '\n') {
                field.push_back(static_cast<char>(Get()));
                CountFieldByte();
            }
        }
    }
}

}  // namespace tamvesio
