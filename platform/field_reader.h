#pragma once

#include <istream>
#include <string>

namespace tamvesio {

// Reads comma-delimited fields one after another from the bytes of a text file, taking from the stream only
// the bytes that the fields asked for need, so whatever follows the last field read is never touched.
//
// The rules, on raw bytes (safe for code page 932: its trail bytes are never a comma, quote, CR or LF):
// - a comma or a line end (CRLF, LF or CR) ends a field; the end of the file ends the last one;
// - blanks (space, tab) in front of a field are skipped; blanks after an unquoted field are dropped too;
// - a field that opens with a double quote runs to the next double quote and may hold commas, blanks and line
//   ends; the quotes are not part of it, and there is no escape: '""' closes the field. Anything between the
//   closing quote and the next delimiter is skipped. A quote later in an unquoted field is an ordinary byte;
// - a comma followed by a line end (blanks between the two do not count) is one delimiter, so a record may be
//   split across lines after its commas; an empty line, or a line of blanks only, is an empty field;
// - 0x1A (Ctrl+Z) marks the end of the file, as DOS editors wrote it;
// - a NUL byte is refused: no code page 932 text holds one, a UTF-16 file holds many.
// Backslashes are ordinary bytes: 0x5C is the trail byte of many Japanese characters.
// Lines are counted from 1; CRLF is one line end, and so are a lone LF and a lone CR, also inside quotes.
//
// The end of the file is only ever peeked at or reached, never read past: after a field, the reader has taken
// its delimiter (and the LF of a CRLF) and nothing else. "a,b,c,d,e," and "a,b,c,d,e\r\n" both hold five
// fields; asking for a sixth throws InputPastEnd.
//
// A field takes at most MaxFieldBytes bytes of the file before its delimiter, counting the blanks in front of
// it, its quotes and whatever stands between its closing quote and the delimiter; one byte more and the reader
// stops with FieldTooLong. So neither the time nor the memory a read takes grows with the file, whatever it holds.
class FieldReader {
public:
    // Far above any real question (a prompt or an answer is a few dozen bytes) and some seven times what the
    // widest label of the quiz window can show on its lines (about seventy characters of two bytes each),
    // yet small enough that a field of this length is laid out and painted at once.
    static constexpr int MaxFieldBytes = 1024;

    // `sourceName` names the input in error messages, for example "question/7.txt".
    FieldReader(std::istream& input, std::string sourceName);

    // The raw bytes of the next field, still in the file's encoding.
    // THROWS RunTimeError, carrying the line it is about: InputPastEnd when the file ends before the field
    // begins (the message says which field was missing; the line is where the last field began),
    // UnterminatedQuote with the line where the quote opened, BadFileFormat for a NUL byte with its line,
    // FieldTooLong with the field's number and the line where it began once it passes MaxFieldBytes (having
    // taken MaxFieldBytes + 1 bytes of it), CannotRead when the stream fails, with the line reached.
    std::string ReadField();

    // How many fields have been read so far.
    int FieldsRead() const { return m_fieldsRead; }

    // The line (from 1) at which the most recent field began.
    int FieldLine() const { return m_fieldLine; }

private:
    static constexpr int End = -1;  // what Get and Peek give at the end of the file (or at 0x1A)

    int Get();              // the next byte, taken from the stream, or End
    int Peek();             // the next byte, left in the stream, or End
    void CountFieldByte();  // one more byte of the current field; THROWS FieldTooLong past MaxFieldBytes
    void SkipBlanks();
    void EndLine(int lineEnd);                // counts the line end just taken; takes the LF of a CRLF
    void ReadToDelimiter(std::string* keep);  // up to and including the delimiter; the bytes into *keep if given
    void ReadQuoted(std::string& field);      // after the opening quote, up to and including the closing one

    std::istream& m_input;
    std::string m_sourceName;
    int m_fieldsRead = 0;
    int m_fieldLine = 1;
    int m_startLine = 1;   // the line where the field being read began (blanks in front of it included)
    int m_fieldBytes = 0;  // bytes of the current field taken so far, its delimiter not counted
    int m_line = 1;
    bool m_atEnd = false;       // the end of the file (or 0x1A) has been reached; the stream is not read again
    bool m_afterComma = false;  // the last delimiter was a comma, so a line end right after it belongs to it
};

}  // namespace tamvesio
