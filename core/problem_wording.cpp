/*
 * Turns a Problem's kind and arguments into a sentence in Japanese or English, and turns
 * exceptions into Problems. The sentences stand in one table indexed by kind; FillPattern joins
 * listed items and Substitute puts the values in place of the placeholders. MakeProblem stores the
 * Japanese sentence as the message, while the English one is made from kind and arguments when
 * asked for. For a RunTimeError that is no ProblemError, FileErrorProblem words candidate kinds in
 * Japanese and takes the one that yields the error's own message, so those Japanese sentences
 * serve as keys too.
 */
#include "core/problem_wording.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/question_fields.h"
#include "platform/system_language.h"
#include "platform/system_reason.h"

namespace tamvesio {
namespace {

// One row a kind, in ProblemKind's order; Worded has no pattern of its own.
struct KindPatterns {
    // Read by InKindOrder alone; the lookups go by the row's position and never compare it.
    ProblemKind kind;
    // For the kinds listed in FileErrorProblem this must match the message of the thrown error
    // byte for byte. If one character differs, the error is no longer recognised and stays Worded,
    // so an English reader gets the Japanese text.
    ProblemPattern japanese;
    // Matched against nothing, so its words can change freely. It shares the argument numbers with
    // the Japanese, not their order or their use: CsvTooFewFields brings the headings in both
    // languages, and the Japanese takes %2 where this one takes %3.
    ProblemPattern english;
};

constexpr std::array<KindPatterns, ProblemKindCount> Patterns{{
    {ProblemKind::Worded, {"%1", nullptr}, {"%1", nullptr}},
    {ProblemKind::UnreadableBytes,
     {"%p 番目の項目に、シフト JIS（CP932）として読めないバイトがあります。", nullptr},
     {"Field %p holds bytes that read as no Shift JIS (CP932) character.", nullptr}},
    {ProblemKind::NotInCodePage,
     {"%p 番目の項目（%f）に、シフト JIS（CP932）にない文字があります: %1。別の文字にしてください。", "%1"},
     {"Field %p (%f) holds characters that Shift JIS (CP932) lacks: %1. Use other characters.", "%1"}},
    {ProblemKind::DoubleQuote,
     {"%p "
      "番目の項目（%f）に二重引用符「\"」があります。問題ファイルの項目には書けないので、「”」や「'」にしてください。",
      nullptr},
     {"Field %p (%f) holds a double quote (\"), which a question file cannot hold: use ” or ' instead.", nullptr}},
    {ProblemKind::ControlCharacter,
     {"%p 番目の項目（%f）に制御文字 %1 があります。問題ファイルでは読めないので、消してください。", nullptr},
     {"Field %p (%f) holds the control character %1, which a question file cannot hold. Delete it.", nullptr}},
    {ProblemKind::TooLong,
     {"%p 番目の項目（%f）が長すぎます（保存すると引用符を含めて %1 バイト、読めるのは %2 バイトまで）。", nullptr},
     {"Field %p (%f) is too long (%1 bytes with its quotes once saved; the quiz reads at most %2).", nullptr}},
    {ProblemKind::SavedAsCodePageForm,
     {"%p 番目の項目（%f）の %1 として保存されます（シフト JIS（CP932）にある同じ形の文字です）。", "%1 は %2"},
     {"Field %p (%f) will be saved with %1 (the look-alike that Shift JIS (CP932) has).", "%2 for %1"}},
    {ProblemKind::ChangedByRoundTrip,
     {"%p 番目の項目（%f）「%1」が、保存して読み直すと「%2」になってしまいます。", nullptr},
     {"Field %p (%f) “%1” turns into “%2” once saved and read back.", nullptr}},
    {ProblemKind::UnreadableOnceSaved,
     {"このまま保存すると、クイズが読めないファイルになります: %1", nullptr},
     {"Saved as it is, the file would be one the quiz cannot read: %1", nullptr}},
    {ProblemKind::LineBreak,
     {"%f「%1」に改行があります。クイズの画面では改行されず、前後がつながって表示されます。", nullptr},
     {"%f “%1” holds a line break. The quiz window does not break the line there but runs the two together.", nullptr}},
    {ProblemKind::EmptyAnswer, {"%f（%p 番目の項目）が空です。", nullptr}, {"%f (field %p) is empty.", nullptr}},
    {ProblemKind::AnswerNotPlainAscii,
     {"%f「%1」に半角英数字以外の文字があります（キーボードでそのまま打てる文字だけにしてください）。", nullptr},
     {"%f “%1” holds characters other than half-width letters, digits and signs (use only what a keyboard types "
      "as it is).",
      nullptr}},
    {ProblemKind::AnswerBlankAtEnd,
     {"%f「%1」の前後に空白があります。", nullptr},
     {"%f “%1” has a blank at its start or end.", nullptr}},
    {ProblemKind::AnswerOpensSentence,
     {"%f「%1」が文の頭に来て大文字で始まります。大文字で打つのかどうかが画面からわからないので、前の英文を置いてくだ"
      "さい。",
      nullptr},
     {"%f “%1” opens the sentence with a capital letter. The screen does not tell whether to type the capital: put "
      "a text before the box.",
      nullptr}},
    {ProblemKind::ShownAnswerNotInLine,
     {"%f「%1」が、完成した文「%2」でも、答えを含むその一部（訳を添えるなら「句（訳）」の形）でもありません。",
      nullptr},
     {"%f “%1” is neither the completed sentence “%2” nor a part of it that holds the answer (a gloss goes right "
      "after the phrase, in full-width parentheses).",
      nullptr}},
    {ProblemKind::NumberNotFileNumber,
     {"問題番号が %1 と読めます。ファイル名の番号 %2 と同じにしてください。", nullptr},
     {"The question number reads %1. Make it the number in the file's name, %2.", nullptr}},
    {ProblemKind::TextOverflowsLabel,
     {"%f「%1」が表示欄に収まりません（幅 %2 px、高さ %3 px）。", nullptr},
     {"%f “%1” does not fit in its label (width %2 px, height %3 px).", nullptr}},
    {ProblemKind::AnswerOverflowsBox,
     {"%f「%1」が入力欄に収まりません（%2 px、入る幅は %3 px）。", nullptr},
     {"%f “%1” does not fit in the answer box (%2 px; the box holds %3 px).", nullptr}},
    {ProblemKind::CsvHeadingsUnknown,
     {"見出しの行のようですが、見出しが違います。見出しの行は「%1」か、英語の「%"
      "2」にしてください（見出しの行はなくても読めます）。",
      nullptr},
     {"This looks like a row of headings, but they are not the editor's. Make it “%1” or, in English, “%2” (a CSV "
      "without a row of headings reads too).",
      nullptr}},
    {ProblemKind::CsvHeadingMisplaced,
     {"見出しの %1 列目が「%2」です。ここは「%3」（英語なら「%4」）の列で、列の順は「%5」です。", nullptr},
     {"Heading %1 is “%2”. This is the column of “%4” (in Japanese “%3”), and the columns go “%6”.", nullptr}},
    {ProblemKind::CsvNumberMissing,
     {"番号がありません。1 列目に問題の番号（1 から 70）を入れてください。", nullptr},
     {"The number is missing. Put the question's number (1 to 70) in column 1.", nullptr}},
    {ProblemKind::CsvNumberOutOfRange,
     {"番号「%1」が 1 から 70 の整数ではありません。", nullptr},
     {"The number “%1” is not a whole number from 1 to 70.", nullptr}},
    {ProblemKind::CsvNumberTwice,
     {"番号 %1 の行が二つあります（もう一つは %2 行目）。", nullptr},
     {"Number %1 has two rows (the other is line %2).", nullptr}},
    {ProblemKind::CsvTooFewFields,
     {"項目が %1 個しかありません。%2 の 6 列が要ります。", nullptr},
     {"The row has only %1 fields. It needs the 6 columns %3.", nullptr}},
    {ProblemKind::CsvFieldPastTheLast,
     {"%1 列目に項目があります。読み込むのは 6 列目（%2）までなので、列がずれていないか確かめてください。", nullptr},
     {"Column %1 holds a field. Only the columns up to 6 (%3) are read: check that the columns have not shifted.",
      nullptr}},
    {ProblemKind::ImportNoQuestion,
     {"問題の行が一つもありません（空のファイルか、見出しの行だけです）。", nullptr},
     {"The file has no row of a question (it is empty, or holds the row of headings alone).", nullptr}},
    {ProblemKind::ImportNumbersMissing,
     {"番号 %1 の行がありません。新しい問題集には 1 から 70 までの 70 問すべてが要ります（クイズは 70 "
      "問のどれかを引きます）。",
      nullptr},
     {"Numbers %2 have no row. A new set needs all 70 questions from 1 to 70 (the quiz picks any of them).", nullptr}},
    {ProblemKind::ImportReplacesUnreadable,
     {"問題 %1 のファイルは読めなかったファイルです。この行の問題で置き換えます。", nullptr},
     {"The file of question %1 could not be read. The question of this row replaces it.", nullptr}},
    {ProblemKind::ExportOntoItsQuestionFile,
     {"書き出し先が、書き出す問題集の問題ファイルです。別の名前（例: questions.csv）にしてください。", nullptr},
     {"The file to export to is a question file of the set being exported. Give it another name (for example "
      "questions.csv).",
      nullptr}},
    {ProblemKind::ExportOntoAQuestionFile,
     {"書き出し先は問題ファイルとして読めるファイルです。上書きすると問題が失われるので書き出しません。別の名前にしてく"
      "ださい。",
      nullptr},
     {"The file to export to reads as a question file. Writing over it would lose a question, so nothing is "
      "exported. Give it another name.",
      nullptr}},
    {ProblemKind::ExportQuestionMissing, {"問題 %1 がありません。", nullptr}, {"Question %1 is missing.", nullptr}},
    {ProblemKind::ExportFolderMissing,
     {"フォルダー「%1」が見つかりません。", nullptr},
     {"The folder “%1” is not there.", nullptr}},
    {ProblemKind::CsvIsWorkbook,
     {"ファイル「%1」は CSV ではなく、表計算ソフトのブック（.xlsx、.ods、.xls の形式）です。表計算ソフトで開き、"
      "「名前を付けて保存」で形式を「CSV UTF-8」か「CSV (コンマ区切り)」にして保存し直してください。",
      nullptr},
     {"The file “%1” is no CSV but a spreadsheet's workbook (.xlsx, .ods or .xls). Open it in the spreadsheet and "
      "save it again with Save As, as “CSV UTF-8 (Comma delimited)” or “CSV (Comma delimited)”.",
      nullptr}},
    {ProblemKind::CsvIsUtf16,
     {"ファイル「%1」は UTF-16（Unicode テキスト）で保存されています。表計算ソフトで「CSV UTF-8」か「CSV "
      "(コンマ区切り)」の形式で保存し直してください。",
      nullptr},
     {"The file “%1” is saved as UTF-16 (Unicode Text). Save it again from the spreadsheet as “CSV UTF-8 (Comma "
      "delimited)” or “CSV (Comma delimited)”.",
      nullptr}},
    {ProblemKind::CsvLineNotUtf8,
     {"ファイル「%1」の %2 行目は UTF-8 として読めません。ファイルは UTF-8 なのに、この行はシフト JIS（CP932）など"
      "別の文字コードで書かれているようです。この行を表計算ソフトで入力し直し、「CSV UTF-8」で保存し直してください。",
      nullptr},
     {"Line %2 of the file “%1” does not read as UTF-8: the file is UTF-8, but this line seems written in another "
      "code, such as Shift JIS (CP932). Type the line again in the spreadsheet and save it again as “CSV UTF-8 "
      "(Comma delimited)”.",
      nullptr}},
    {ProblemKind::CsvLineUtf8AmongCp932,
     {"ファイル「%1」の %2 行目は UTF-8 で書かれているようですが、ほかの行はシフト JIS（CP932）です。この行を"
      "表計算ソフトで入力し直し、ファイル全体を一つの形式で保存し直してください。",
      nullptr},
     {"Line %2 of the file “%1” seems written in UTF-8, but the other lines are Shift JIS (CP932). Type the line "
      "again in the spreadsheet and save the whole file again in one format.",
      nullptr}},
    {ProblemKind::CsvUnreadableBytes,
     {"ファイル「%1」の %2 行目に、UTF-8 としてもシフト JIS（CP932）としても読めないバイトがあります。", nullptr},
     {"Line %2 of the file “%1” holds bytes that read neither as UTF-8 nor as Shift JIS (CP932).", nullptr}},
    {ProblemKind::CsvNul,
     {"ファイル「%1」の %2 行目に NUL 文字（U+0000）があります。テキストには入らない文字なので、消してから保存し直して"
      "ください。",
      nullptr},
     {"Line %2 of the file “%1” holds a NUL character (U+0000), which no text holds. Delete it and save the file "
      "again.",
      nullptr}},
    {ProblemKind::CsvQuoteOutOfPlace,
     {"ファイル「%1」の %2 行目で、引用符「\"」の使い方が CSV の決まりに合いません。"
      "引用符で囲んだ項目は閉じる引用符のすぐ後が区切りか行の終わりで、項目の中の引用符は「\"\"」と二つ重ねます。",
      nullptr},
     {"On line %2 of the file “%1”, a quote (\") is used against the rules of CSV. "
      "A quoted field ends with its closing quote right before a separator or the end of the line, and a quote inside "
      "it is doubled (\"\").",
      nullptr}},
    {ProblemKind::CsvQuoteRunsOn,
     {"ファイル「%1」の %2 行目で開いた引用符「\"」が閉じないまま %3 行目まで続いています。この行に閉じ忘れた引用符が"
      "ないか確かめてください。"
      "引用符で囲んだ項目は閉じる引用符のすぐ後が区切りか行の終わりで、項目の中の引用符は「\"\"」と二つ重ねます。",
      nullptr},
     {"A quote (\") opened on line %2 of the file “%1” runs on unclosed to line %3. Look for a quote left open on "
      "that line. "
      "A quoted field ends with its closing quote right before a separator or the end of the line, and a quote inside "
      "it is doubled (\"\").",
      nullptr}},
    {ProblemKind::CsvQuoteNeverClosed,
     {"ファイル「%1」の %2 行目で開いた引用符「\"」が、ファイルの終わりまで閉じていません。閉じ忘れた引用符がないか"
      "確かめてください。",
      nullptr},
     {"A quote (\") opened on line %2 of the file “%1” is still open at the end of the file. Look for a quote left "
      "open.",
      nullptr}},
    {ProblemKind::CsvTooManyFields,
     {"ファイル「%1」の %2 行目の項目が %3 個を超えています。表計算ソフトの列の数より多く、表の CSV ではありません。",
      nullptr},
     {"Line %2 of the file “%1” has more than %3 fields: more than a spreadsheet has columns, so it is no CSV of a "
      "table.",
      nullptr}},
    // Each the reader's own message to the letter (platform/text_file.cpp, platform/field_reader.cpp,
    // core/question_files.cpp).
    {ProblemKind::ReaderFileMissing,
     {"ファイル「%1」が見つかりません。", nullptr},
     {"The file “%1” is not there.", nullptr}},
    {ProblemKind::ReaderNotAFile,
     {"ファイル「%1」を開けません。その名前で置かれているのは%2です。", nullptr},
     {"The file “%1” cannot be opened: what stands at that name is %3.", nullptr}},
    {ProblemKind::ReaderEndsBeforeField,
     {"ファイル「%1」は %2 番目の項目の前で終わっています。", nullptr},
     {"The file “%1” ends before field %2.", nullptr}},
    {ProblemKind::ReaderQuoteNeverClosed,
     {"ファイル「%1」の %2 行目で始まる引用符「\"」が閉じられないまま、ファイルが終わっています。", nullptr},
     {"A quote (\") opened on line %2 of the file “%1” is never closed: the file ends first.", nullptr}},
    {ProblemKind::ReaderNulByte,
     {"ファイル「%1」の %2 行目に NUL バイト（0x00）があります。Shift-JIS（コードページ 932）のテキストではないようで"
      "す。UTF-16（Unicode）で保存されていませんか。",
      nullptr},
     {"Line %2 of the file “%1” holds a NUL byte (0x00): the file is no Shift-JIS (code page 932) text. Was it "
      "saved as UTF-16 (Unicode)?",
      nullptr}},
    {ProblemKind::ReaderFieldTooLong,
     {"ファイル「%1」の %2 行目から始まる %3 番目の項目が長すぎます（%4 バイトまで）。引用符「\"」の閉じ忘れや区切り"
      "のコンマの抜けがないか確かめてください。",
      nullptr},
     {"Field %3 of the file “%1”, from line %2, is too long (at most %4 bytes). Look for a quote (\") left open or a "
      "comma missing between fields.",
      nullptr}},
    {ProblemKind::ReaderSavedAsUtf8,
     {"ファイル「%1」の %2 行目は UTF-8 で書かれているようです。Shift-JIS（コードページ 932）で保存してください。",
      nullptr},
     {"Line %2 of the file “%1” seems to be written in UTF-8. Save it in Shift-JIS (code page 932).", nullptr}},
    {ProblemKind::ReaderNumberTooLarge,
     {"ファイル「%1」の %2 行目の問題番号「%3」が大きすぎます（-32768 から 32767 まで）。", nullptr},
     {"The question number “%3” on line %2 of the file “%1” is too large (-32768 to 32767).", nullptr}},
    {ProblemKind::ReaderNotReached,
     {"ファイル「%1」が見つかりません。%2", nullptr},
     {"The file “%1” is not there: %r.", nullptr}},
    {ProblemKind::ReaderCannotOpen,
     {"ファイル「%1」を開けません。%2", nullptr},
     {"The file “%1” cannot be opened: %r.", nullptr}},
    {ProblemKind::ReaderFailedPartWay,
     {"ファイル「%1」を読み取る途中で失敗しました。%2", nullptr},
     {"Reading the file “%1” failed part way: %r.", nullptr}},
    {ProblemKind::ReaderUnreadable,
     {"ファイル「%1」を読めません。", nullptr},
     {"The file “%1” cannot be read.", nullptr}},
    // The safe writer's own (platform/file_writer.cpp).
    {ProblemKind::WriterCannotSave,
     {"ファイル「%1」を保存できません。%2どのファイルも元のままです。", nullptr},
     {"The file “%1” cannot be saved: %r. Every file is as it was.", nullptr}},
    {ProblemKind::WriterCannotSavePutBack,
     {"ファイル「%1」を保存できません。%2置き換えたファイルは元に戻しました。どのファイルも元のままです。", nullptr},
     {"The file “%1” cannot be saved: %r. The files replaced before it were put back: every file is as it was.",
      nullptr}},
    {ProblemKind::WriterCannotKeepOld,
     {"ファイル「%1」を保存できません。元のファイルを読めないため、控えを作れません。%2どのファイルも元のままです。",
      nullptr},
     {"The file “%1” cannot be saved: the file it replaces cannot be read to keep a copy of it (%r). Every file is as "
      "it was.",
      nullptr}},
    {ProblemKind::WriterCannotMakeFolder,
     {"フォルダー「%1」を作れません。%2", nullptr},
     {"The folder “%1” cannot be made: %r.", nullptr}},
    {ProblemKind::WriterFolderMadeUnsynced,
     {"フォルダー「%1」を作りましたが、ディスクに書き込めません。%2", nullptr},
     {"The folder “%1” was made, but it cannot be written to the disk: %r.", nullptr}},
    {ProblemKind::WriterFolderUnsynced,
     {"フォルダー「%1」の変更をディスクに書き込めません。%"
      "2ファイルはどれも新しい内容に置き換えましたが、電源が切れると元に戻るものがあるかもしれません。",
      nullptr},
     {"The changes to the folder “%1” cannot be written to the disk: %r. Every file was replaced with its new content, "
      "but after a power cut some may be as they were.",
      nullptr}},
    {ProblemKind::WriterPutBackFailed,
     {"ファイル「%1」を保存できません。%2置き換えたファイルを元に戻せませんでした。新しい内容のファイル: "
      "%3。元のままのファイル: %4。",
      nullptr},
     {"The file “%1” cannot be saved: %r. The files replaced before it could not be put back. Files with their new "
      "content: %5. Files as they were: %6.",
      nullptr}},
    {ProblemKind::WriterTargetIsLink,
     {"ファイル「%1」を保存できません。その名前で置かれているのは「%"
      "2」へのシンボリックリンクです。セットのフォルダーの外を書き換えないよう、リンクを通しては保存しません。どのファ"
      "イルも元のままです。",
      nullptr},
     {"The file “%1” cannot be saved: what stands at that name is a symbolic link to “%2”. Nothing is saved through a "
      "link, so that nothing outside the set's folder changes. Every file is as it was.",
      nullptr}},
    {ProblemKind::WriterTargetIsReparsePoint,
     {"ファイル「%"
      "1」を保存できません。その名前で置かれているのはリンク（リパースポイント）です。セットのフォルダーの外を書き換え"
      "ないよう、リンクを通しては保存しません。どのファイルも元のままです。",
      nullptr},
     {"The file “%1” cannot be saved: what stands at that name is a link (a reparse point). Nothing is saved through a "
      "link, so that nothing outside the set's folder changes. Every file is as it was.",
      nullptr}},
    {ProblemKind::WriterTargetNotAFile,
     {"ファイル「%1」を保存できません。その名前で置かれているのはファイルではありません。どのファイルも元のままです。",
      nullptr},
     {"The file “%1” cannot be saved: what stands at that name is no file. Every file is as it was.", nullptr}},
    {ProblemKind::WriterTargetImmutable,
     {"ファイル「%"
      "1」を保存できません。書き換えが禁止されたファイルです（変更不可か追記のみの属性）。どのファイルも元のままです。",
      nullptr},
     {"The file “%1” cannot be saved: it is marked so that it may not be changed (immutable or append-only). Every "
      "file is as it was.",
      nullptr}},
    {ProblemKind::WriterTargetReadOnly,
     {"ファイル「%1」を保存できません。読み取り専用のファイルです。どのファイルも元のままです。", nullptr},
     {"The file “%1” cannot be saved: it is read-only. Every file is as it was.", nullptr}},
    {ProblemKind::WriterFolderIsAFile,
     {"フォルダー「%1」を作れません。「%2」はフォルダーではなくファイルです。", nullptr},
     {"The folder “%1” cannot be made: “%2” is a file, not a folder.", nullptr}},
    // The question writer's own (core/question_writer.cpp, core/question_set.cpp).
    {ProblemKind::SaveHoldsDoubleQuote,
     {"問題 %1 を保存できません。%2 番目の項目（%3）に二重引用符「\"」があります。問題ファイルの項目には書けません。",
      nullptr},
     {"Question %1 cannot be saved: field %2 (%4) holds a double quote (\"), which a question file cannot hold.",
      nullptr}},
    {ProblemKind::SaveNotInCodePage,
     {"問題 %1 を保存できません。%2 番目の項目（%3）に、シフト JIS（CP932）にない文字があります: %5。", "%1"},
     {"Question %1 cannot be saved: field %2 (%4) holds characters that Shift JIS (CP932) lacks: %5.", "%1"}},
    {ProblemKind::ReaderFileTooLarge,
     {"ファイル「%1」は %2 バイトあり、大きすぎます。読み込めるのは %3 バイトまでです。", nullptr},
     {"The file “%1” is too large: it holds %2 bytes, and at most %3 are read.", nullptr}},
    {ProblemKind::ReaderFileGrewTooLarge,
     {"ファイル「%1」は %2 バイトを超えていて、大きすぎます。読み込めるのは %2 バイトまでです。", nullptr},
     {"The file “%1” is too large: it holds more than %2 bytes, the most that is read.", nullptr}},
    {ProblemKind::RecoveredFromUtf8,
     {"ファイル「%1」は UTF-8 で保存されていて、クイズはこのままでは読めません。保存すると Shift-JIS（コードページ "
      "932）で書きます。",
      nullptr},
     {"The file “%1” is saved in UTF-8, which the quiz cannot read as it is. Save writes it in Shift-JIS (code "
      "page 932).",
      nullptr}},
    {ProblemKind::RecoveredShortOfFields,
     {"ファイル「%1」には項目が %2 つしかなく（%3がありません）、クイズはこのままでは読めません。保存すると 6 つの"
      "項目をそろえて書きます。",
      nullptr},
     {"The file “%1” holds only %2 of the 6 fields (%4 missing), which the quiz cannot read as it is. Save writes all "
      "6.",
      nullptr}},
    {ProblemKind::RecoveredFieldMissing,
     {"「%f」がファイルにありません。入力してから保存してください。", nullptr},
     {"%f is not in the file. Fill it in before saving.", nullptr}},
}};

// The table is in the enum's order, so a kind is its row.
constexpr bool InKindOrder() {
    // The count comes from the enum's last kind, RecoveredFieldMissing. A kind added after that
    // one has to take its place in ProblemKindCount, or neither the table's size nor this check
    // covers it and a lookup reads past the end.
    for (int i = 0; i < ProblemKindCount; ++i) {
        // A row left out shifts those after it, so the first shifted row differs from its index.
        // The array still has its full size, and the row missing at the end is zero-filled: it
        // claims to be Worded (0), which also differs there. Hence a forgotten row is found
        // wherever it belongs.
        if (static_cast<int>(Patterns[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InKindOrder(), "one row a ProblemKind, in its order");

// The highest argument placeholder (%1..%9) in `pattern`, 0 when it has none.
int LastPlaceholder(std::string_view pattern) {
    // The highest number counts, not how many placeholders there are: the Japanese of
    // SaveNotInCodePage uses %1, %2, %3 and %5 and gives 5, which keeps the unused fourth argument
    // out of the list.
    int last = 0;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty pattern.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            last = std::max(last, pattern[i + 1] - '0');
        }
    }
    return last;
}

// What a pattern names besides its arguments.
struct Named {
    // A view: the text behind it has to live until the last Substitute call that uses this object.
    std::string_view fieldName;  // %f
    std::string fieldPlace;      // %p
    // Filled only when the sentence itself holds %r, so an item pattern cannot rely on it.
    std::string reason;          // %r
};

// Replaces each placeholder of `pattern` in one pass, so that an argument holding "%1" stays as it is.
std::string Substitute(std::string_view pattern, const std::vector<std::string>& values, const Named& named) {
    // Copies the pattern byte by byte and appends a value wherever a placeholder stands. Values go
    // straight to the output and are never scanned. Going by bytes suits UTF-8, where no byte of a
    // multi-byte character equals '%'.
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the very end is paired with NUL, which matches no placeholder, so it is copied
        // as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A number beyond the values is no placeholder: with two values, “%3” is copied literally
        // instead of reading out of range. One digit is read, so “%12” means the first value
        // followed by a 2.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            out += values[next - '1'];
        } else if (pattern[i] == '%' && next == 'f') {
            out += named.fieldName;
        } else if (pattern[i] == '%' && next == 'p') {
            out += named.fieldPlace;
        } else if (pattern[i] == '%' && next == 'r') {
            out += named.reason;
        } else {
            out += pattern[i];
            // One character was used up here, while a placeholder uses two; skipping the extra
            // step below keeps the character after a plain one, or after a lone '%', from being
            // lost.
            continue;
        }
        ++i;
    }
    return out;
}

// Fields count from 0 in a Problem but from 1 in the sentences: field 2 gives “3”. For the file as
// a whole the text is empty, so %p vanishes from the sentence.
std::string FieldPlace(int field) { return field == WholeFile ? std::string() : std::to_string(field + 1); }

// The system's answer behind a problem, in the only language the system is asked in here: English. A Japanese
// wording quotes the program's own Japanese reason among the arguments instead.
std::string SystemReason(const Problem& problem) {
    // An error_code tests false when its value is 0, as in a Problem made by MakeProblem, which
    // sets none. The fallback is a clause without a full stop, since the sentences put their own
    // punctuation after %r.
    return problem.systemError ? EnglishSystemReason(problem.systemError) : "the system gave no reason";
}

}  // namespace

// The kind is used as an index without a check, so it has to be one of the enum's named kinds.
// Worded yields a bare “%1”, which the wording functions do not reach because they return the
// message first.
ProblemPattern JapanesePattern(ProblemKind kind) { return Patterns[static_cast<int>(kind)].japanese; }

ProblemPattern EnglishPattern(ProblemKind kind) { return Patterns[static_cast<int>(kind)].english; }

// Words a problem in two stages. For a pattern with an item, the arguments after the sentence's
// own are cut into groups, each is put through the item pattern, and the joined text becomes one
// last value. The sentence is then filled in. A pattern without an item gets the arguments
// unchanged. The separator and the field's name come from the caller, because they depend on the
// language.
std::string FillPattern(const ProblemPattern& pattern, std::string_view separator, std::string_view fieldName,
                        const Problem& problem) {
    // Looked for first so that the system's reason is worked out only for a sentence that shows
    // it. The Japanese sentences hold no %r; theirs arrives among the arguments.
    const bool reason = std::string_view(pattern.sentence).find("%r") != std::string_view::npos;
    const Named named{fieldName, FieldPlace(problem.field), reason ? SystemReason(problem) : std::string()};
    std::vector<std::string> values = problem.arguments;
    // The sentence's last number is the list's, so the arguments before it are the sentence's own.
    // SaveNotInCodePage ends at %5: four are its own and every further one is a character's name.
    // NotInCodePage ends at %1: none is its own and all of them are listed. The outer max keeps
    // the count from going negative for a sentence without numbers.
    if (pattern.item != nullptr) {
        // The pattern's own arguments come first; the rest, item by item, make its last one.
        const auto own = static_cast<std::size_t>(std::max(LastPlaceholder(pattern.sentence) - 1, 0));
        // How many arguments make one item: 1 for “%1”, 2 for “%2 for %1”. The minimum of 1 keeps
        // the loop below advancing even if an item pattern names no argument.
        const auto itemSize = static_cast<std::size_t>(std::max(LastPlaceholder(pattern.item), 1));
        std::string items;
        for (std::size_t i = own; i < problem.arguments.size(); i += itemSize) {
            // The end is clamped, so a last group that is short of arguments does not read past
            // the vector; a placeholder it cannot fill stays in the text as written.
            const std::vector<std::string> item(
                problem.arguments.begin() + static_cast<std::ptrdiff_t>(i),
                problem.arguments.begin() + static_cast<std::ptrdiff_t>(std::min(i + itemSize, values.size())));
            // The separator goes in front of an item once there is text before it, so none leads
            // or trails. SavedAsCodePageForm with the arguments A, B, C, D gives “B for A, D for
            // C” in English, the second of each pair first.
            items += (items.empty() ? "" : std::string(separator)) + Substitute(pattern.item, item, named);
        }
        // Drops the arguments that went into the list, so that the joined text takes the number
        // right after the sentence's own: with seven arguments and four own, the three names
        // become value 5. The min only lets the vector shrink, never pads it with empty strings.
        values.resize(std::min(own, values.size()));
        // Added even when no item was found: the list's placeholder then turns into nothing
        // instead of standing in the sentence as “%1”.
        values.push_back(items);
    }
    // The joined items enter as a plain value, so a “%1” that came in through an argument is not
    // replaced on this second round either.
    return Substitute(pattern.sentence, values, named);
}

// Makes the sentence from kind, field and arguments and ignores the stored message, except for
// Worded, where the message is all there is. MakeProblem and FileErrorProblem both depend on this
// giving the same text for the same input.
std::string JapaneseWording(const Problem& problem) {
    if (problem.kind == ProblemKind::Worded) {
        return problem.message;
    }
    // WholeFile is -1, so the field must be checked before it serves as an index. Outside the
    // table the name is empty and %f vanishes from the sentence.
    const bool field = problem.field >= 0 && problem.field < static_cast<int>(QuestionFields.size());
    return FillPattern(JapanesePattern(problem.kind), "、", field ? QuestionFields[problem.field].name : "", problem);
}

// The English counterpart of JapaneseWording: its own patterns, field names and list separator.
// The sentence is not stored in the Problem, so each call builds it again.
std::string EnglishWording(const Problem& problem) {
    // There is nothing to translate from: the message is shown in whatever language it arrived,
    // for instance the what() of an exception that FailureProblem did not know.
    if (problem.kind == ProblemKind::Worded) {
        return problem.message;
    }
    const bool field = problem.field >= 0 && problem.field < static_cast<int>(QuestionFields.size());
    return FillPattern(EnglishPattern(problem.kind), ", ", field ? QuestionFields[problem.field].englishName : "",
                       problem);
}

// The same shape as DiagnosticLine, “FILE:LINE: error: message”, but the sentence is made from the
// kind instead of read from the message, which is Japanese for each kind but Worded.
std::string EnglishDiagnosticLine(const Problem& problem) {
    return problem.file + ':' + std::to_string(problem.line) +
           (problem.severity == Severity::Error ? ": error: " : ": warning: ") + EnglishWording(problem);
}

// Finds the kind behind an error that carries only a code, arguments and a Japanese message. Code
// and argument count narrow the choice; the kind whose Japanese wording equals the message wins.
// Without a match the problem stays Worded, with no arguments and no system error, and both
// languages show the message as it is. A new reader or writer message needs a row here as well as
// its patterns in the table above.
Problem FileErrorProblem(std::string file, const RunTimeError& error) {
    // A row is a candidate, not an answer: several share code and count, such as ReaderNulByte and
    // ReaderSavedAsUtf8, both BadFileFormat with two arguments.
    struct Refusal {
        ErrorCode code;
        std::size_t arguments;  // for a kind that lists items, the fewest: its own and one item
        ProblemKind kind;
    };
    // A code may stand for more than one message (BadFileFormat): the one whose Japanese is the message is taken.
    constexpr std::array<Refusal, 29> Refusals{{
        {ErrorCode::FileNotFound, 1, ProblemKind::ReaderFileMissing},
        {ErrorCode::NotARegularFile, 3, ProblemKind::ReaderNotAFile},
        {ErrorCode::InputPastEnd, 2, ProblemKind::ReaderEndsBeforeField},
        {ErrorCode::UnterminatedQuote, 2, ProblemKind::ReaderQuoteNeverClosed},
        {ErrorCode::BadFileFormat, 2, ProblemKind::ReaderNulByte},
        {ErrorCode::FieldTooLong, 4, ProblemKind::ReaderFieldTooLong},
        {ErrorCode::BadFileFormat, 2, ProblemKind::ReaderSavedAsUtf8},
        {ErrorCode::Overflow, 3, ProblemKind::ReaderNumberTooLarge},
        {ErrorCode::FileNotFound, 2, ProblemKind::ReaderNotReached},
        {ErrorCode::CannotRead, 2, ProblemKind::ReaderCannotOpen},
        {ErrorCode::CannotRead, 2, ProblemKind::ReaderFailedPartWay},
        {ErrorCode::CannotRead, 1, ProblemKind::ReaderUnreadable},
        {ErrorCode::FileTooLarge, 3, ProblemKind::ReaderFileTooLarge},
        {ErrorCode::FileTooLarge, 2, ProblemKind::ReaderFileGrewTooLarge},
        {ErrorCode::CannotWrite, 2, ProblemKind::WriterCannotSave},
        {ErrorCode::CannotWrite, 2, ProblemKind::WriterCannotSavePutBack},
        {ErrorCode::CannotWrite, 2, ProblemKind::WriterCannotKeepOld},
        {ErrorCode::CannotWrite, 2, ProblemKind::WriterCannotMakeFolder},
        {ErrorCode::CannotWrite, 2, ProblemKind::WriterFolderMadeUnsynced},
        {ErrorCode::WrittenInPart, 2, ProblemKind::WriterFolderUnsynced},
        {ErrorCode::WrittenInPart, 6, ProblemKind::WriterPutBackFailed},
        {ErrorCode::CannotWrite, 2, ProblemKind::WriterTargetIsLink},
        {ErrorCode::CannotWrite, 1, ProblemKind::WriterTargetIsReparsePoint},
        {ErrorCode::CannotWrite, 1, ProblemKind::WriterTargetNotAFile},
        {ErrorCode::CannotWrite, 1, ProblemKind::WriterTargetImmutable},
        {ErrorCode::CannotWrite, 1, ProblemKind::WriterTargetReadOnly},
        {ErrorCode::CannotWrite, 2, ProblemKind::WriterFolderIsAFile},
        {ErrorCode::CannotEncode, 4, ProblemKind::SaveHoldsDoubleQuote},
        {ErrorCode::CannotEncode, 5, ProblemKind::SaveNotInCodePage},
    }};
    // The kind is left at its default, Worded, so this is already the answer if no row fits. The
    // field is WholeFile, which leaves %p and %f empty; the kinds listed above therefore name a
    // field through numbered arguments.
    Problem problem{std::move(file), error.line(), WholeFile, Severity::Error, error.what()};
    for (const Refusal& refusal : Refusals) {
        const std::size_t count = error.arguments().size();
        const bool lists = JapanesePattern(refusal.kind).item != nullptr;
        // A fixed sentence needs its exact number of arguments. A kind with an item pattern takes
        // any number from its fewest up: SaveNotInCodePage with 5 arguments names one character,
        // with 7 it names three.
        if (refusal.code == error.code() && (lists ? count >= refusal.arguments : count == refusal.arguments)) {
            // A fresh copy for each candidate, so that a failed attempt leaves no kind or
            // arguments in the fallback.
            Problem kinded = problem;
            kinded.kind = refusal.kind;
            kinded.arguments = error.arguments();
            // The Japanese comparison does not use it, but the English wording later takes its %r
            // from here.
            kinded.systemError = error.systemError();
            // For BadFileFormat with a file name and a line, the NUL byte sentence is tried first;
            // if the message is the one about UTF-8, the texts differ and the loop goes on to
            // ReaderSavedAsUtf8.
            if (JapaneseWording(kinded) == problem.message) {
                return kinded;
            }
        }
    }
    return problem;
}

// Goes by the exception's dynamic type, so pass it as caught by reference: a copy made as
// std::exception would have lost its type and end in the last case.
Problem FailureProblem(const std::exception& failure) {
    // Asked before RunTimeError because a ProblemError carries its finished Problem, with file,
    // field and severity. The branch below has to find the kind again and knows neither field nor
    // severity.
    if (const auto* refusal = dynamic_cast<const ProblemError*>(&failure)) {
        return refusal->problem();
    }
    if (const auto* error = dynamic_cast<const RunTimeError*>(&failure)) {
        // The file is left empty, since the error is not asked for one here; the name still shows
        // in the sentence when it is among the arguments.
        return FileErrorProblem({}, *error);
    }
    return {{}, 0, WholeFile, Severity::Error, failure.what()};
}

// In Japanese this prints the stored message, in English a sentence made on the spot. A Problem
// whose message was filled in by hand must therefore agree with its kind and arguments, or the two
// languages say different things.
std::string SystemDiagnosticLine(const Problem& problem) {
    return SystemSpeaksJapanese() ? DiagnosticLine(problem) : EnglishDiagnosticLine(problem);
}

// The bare sentence, without file, line or severity. Unlike SystemDiagnosticLine it builds the
// Japanese from the kind as well, so the stored message counts for Worded alone.
std::string SystemWording(const Problem& problem) {
    return SystemSpeaksJapanese() ? JapaneseWording(problem) : EnglishWording(problem);
}

// Builds a Problem whose message agrees with its kind and arguments. Give the arguments in the
// order that ProblemKind lists them. Worded is not for this function: its wording is the message
// itself, which is still empty here. No system error is set, so an English sentence with %r would
// say that the system gave no reason.
Problem MakeProblem(std::string file, int line, int field, Severity severity, ProblemKind kind,
                    std::vector<std::string> arguments) {
    Problem problem{std::move(file), line, field, severity, {}, kind, std::move(arguments)};
    // Must follow the construction above, as the wording reads kind, field and arguments from the
    // problem. Changing one of these later does not update the message.
    problem.message = JapaneseWording(problem);
    return problem;
}

}  // namespace tamvesio
