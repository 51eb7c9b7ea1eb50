#pragma once

#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace tamvesio {

// Error: the quiz would fail on it (it stops on the file, or the file cannot be written as it stands).
// Warning: the quiz runs, but the question is unfair or looks wrong to the learner.
enum class Severity { Error, Warning };

// Problem::field of a problem about the file as a whole rather than one of its six fields.
inline constexpr int WholeFile = -1;

// What a problem is, so that each front end words it in its own language from its arguments
// (core/problem_wording.h). Worded is a problem that comes worded already (the reader's or the file system's
// message), which every language shows as it is.
enum class ProblemKind {
    Worded,
    UnreadableBytes,       // a byte the reader took for no code page 932 character
    NotInCodePage,         // the names of the characters that code page 932 lacks
    DoubleQuote,           //
    ControlCharacter,      // the character's name
    TooLong,               // the bytes it would take, the bytes the reader takes
    SavedAsCodePageForm,   // pairs: the character's name, the name of the form it is saved as
    ChangedByRoundTrip,    // the text, the text read back
    UnreadableOnceSaved,   // the reader's message
    LineBreak,             // the text
    EmptyAnswer,           //
    AnswerNotPlainAscii,   // the answer
    AnswerBlankAtEnd,      // the answer
    AnswerOpensSentence,   // the answer
    ShownAnswerNotInLine,  // the shown answer, the completed sentence
    NumberNotFileNumber,   // the number read, the file's number
    TextOverflowsLabel,    // the text, the label's width and height in pixels
    AnswerOverflowsBox,    // the answer, the width it needs, the width the box has, in pixels
    // The rows of a CSV.
    CsvHeadingsUnknown,   // the headings, in Japanese and in English
    CsvHeadingMisplaced,  // the column (1..), its text, its heading in Japanese and in English, the headings
    CsvNumberMissing,     //
    CsvNumberOutOfRange,  // the number's text
    CsvNumberTwice,       // the number, the line of its other row
    CsvTooFewFields,      // how many, the headings in Japanese and in English
    CsvFieldPastTheLast,  // the column (1..), the last field's name in Japanese and in English
    // What the set store refuses or says of an import or an export.
    ImportNoQuestion,           //
    ImportNumbersMissing,       // the numbers missing, joined in Japanese and in English
    ImportReplacesUnreadable,   // the question's number
    ExportOntoItsQuestionFile,  //
    ExportOntoAQuestionFile,    //
    ExportQuestionMissing,      // the question's number
    ExportFolderMissing,        // the folder's name
    // A CSV refused as a whole, each with the file's name first and the line (but the first two).
    CsvIsWorkbook,          //
    CsvIsUtf16,             //
    CsvLineNotUtf8,         //
    CsvLineUtf8AmongCp932,  //
    CsvUnreadableBytes,     //
    CsvNul,                 //
    CsvQuoteOutOfPlace,     //
    CsvQuoteRunsOn,         // then the line it runs on to
    CsvQuoteNeverClosed,    //
    CsvTooManyFields,       // then the most fields a row may have
    // The quiz reader's refusals of a question file, each with the file's name first.
    ReaderFileMissing,       //
    ReaderNotAFile,          // then what stands at its name, in Japanese and in English
    ReaderEndsBeforeField,   // then the place (1..6) of the field it ends before
    ReaderQuoteNeverClosed,  // then the line the quote opens on
    ReaderNulByte,           // then the line
    ReaderFieldTooLong,      // then the line the field begins on, its place (1..6), the most bytes a field may have
    ReaderSavedAsUtf8,       // then the line
    ReaderNumberTooLarge,    // then the line, the number's text
    // The system's refusals of a file read or written, each with the file's name first, then the Japanese reason;
    // the English wording words the system's error (Problem::systemError) itself.
    ReaderNotReached,          // a name on the way to the file is no folder
    ReaderCannotOpen,          //
    ReaderFailedPartWay,       //
    ReaderUnreadable,          // the file's name alone: opened, it could not be read
    WriterCannotSave,          //
    WriterCannotSavePutBack,   // after the files replaced before it were put back
    WriterCannotKeepOld,       // the file it replaces could not be read for a copy: then the reader's message
    WriterCannotMakeFolder,    // the folder's name first
    WriterFolderMadeUnsynced,  // the folder's name first
    WriterFolderUnsynced,      // the folder's name first: every file is new, a power cut may undo some
    WriterPutBackFailed,       // then the files new and the files as they were, in Japanese, then in English
    // What stands at a file to be saved, that it may not be replaced, with the file's name first.
    WriterTargetIsLink,          // then the link's target
    WriterTargetIsReparsePoint,  //
    WriterTargetNotAFile,        //
    WriterTargetImmutable,       //
    WriterTargetReadOnly,        //
    WriterFolderIsAFile,         // the folder's name first, then the file that stands in its way
    // A question Save cannot write, with the question's number first, then its field's place (1..6) and name in
    // Japanese and in English.
    SaveHoldsDoubleQuote,  //
    SaveNotInCodePage,     // then the names of the characters that code page 932 lacks
    // A file larger than the reader takes, with its name first.
    ReaderFileTooLarge,      // then its size, the most bytes read
    ReaderFileGrewTooLarge,  // then the most bytes read, which it holds more than
    // What the editor says of a file it reads although the quiz refuses it, with the file's name first.
    RecoveredFromUtf8,       //
    RecoveredShortOfFields,  // then how many fields it holds, the names of those it lacks in Japanese and in English
    RecoveredFieldMissing,   //
};
// Every kind, for tables over them.
inline constexpr int ProblemKindCount = static_cast<int>(ProblemKind::RecoveredFieldMissing) + 1;

// One thing wrong with a question, printed as "FILE:LINE: message" so editors can jump to it; LINE is 0 when it
// concerns the file as a whole.
struct Problem {
    std::string file;
    int line = 0;
    int field = WholeFile;  // 0..5 in file order (0 the number, 1 the prompt ... 5 the shown answer)
    Severity severity = Severity::Error;
    std::string message;  // one line: never a raw line break; the Japanese wording of kind and arguments
    ProblemKind kind = ProblemKind::Worded;
    std::vector<std::string> arguments = {};  // what the wording quotes, as text (ProblemKind tells which)
    std::error_code systemError = {};         // the operating system's answer, where it is the reason
};

inline std::ostream& operator<<(std::ostream& out, const Problem& problem) {
    return out << problem.file << ':' << problem.line << ": " << problem.message;
}

// The problem as a compiler prints a diagnostic, so that editors and scripts find the file, the line and how bad
// it is: "FILE:LINE: エラー: message" or "FILE:LINE: 警告: message".
inline std::string DiagnosticLine(const Problem& problem) {
    return problem.file + ':' + std::to_string(problem.line) +
           (problem.severity == Severity::Error ? ": エラー: " : ": 警告: ") + problem.message;
}

using Problems = std::vector<Problem>;

}  // namespace tamvesio
