#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <QUndoStack>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "core/problem.h"
#include "core/question_set.h"
#include "editor/edit_questions_command.h"

namespace tamvesio {

// One cell's new text, for an edit of many cells at once.
struct CellText {
    int row = 0;
    int column = 0;
    QString text;
};

// A problem of one question, with the question's number.
struct QuestionProblem {
    int number = 0;
    Problem problem;
};

// The question set as a table: one row for each of the 70 questions, a column for the number, one for each of
// the five texts and one for the row's problems. It is the one place the set is held while it is edited: the
// table, the learner's view and saving all read it here. Every change goes through its undo stack as one step,
// so the stack's clean state tells whether the set is saved. Each row's problems are the question check's,
// made again whenever the row changes.
class QuestionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NumberColumn,
        PromptColumn,
        LeadInColumn,
        FollowOnColumn,
        AnswerColumn,
        ShownAnswerColumn,
        ProblemsColumn,
        ColumnCount
    };

    // REQUIRES: a QApplication.
    explicit QuestionTableModel(QObject* parent = nullptr);

    // Holds `set`, as read from `folder` (empty: a set that has no folder yet) or as made new, and forgets the
    // undo history: the set is saved as it stands. A question with a record and without a file on disk counts
    // as unsaved, and so does a recovered file (UTF-8 or short of fields), which keeps the set unsaved until Save.
    // REQUIRES: the font substitutions (the checks measure with the quiz window's fonts).
    void Reset(QuestionSet set, std::filesystem::path folder);

    // 70 empty questions, each numbered as its file, none of them on disk.
    static QuestionSet EmptySet();

    const QuestionSet& Set() const { return m_set; }
    const std::filesystem::path& Folder() const { return m_folder; }
    QUndoStack& UndoStack() { return m_undoStack; }

    // The record of the question in `row` (0..69); empty when its file is missing or unreadable and the row has
    // not been edited since.
    const std::optional<QuestionRecord>& Record(int row) const { return m_set[row].record; }
    // The record of `row` as it would be with `text` in text column `column`, the set left as it is: what a cell
    // being typed in shows before it is kept.
    QuestionRecord DraftRecord(int row, int column, const QString& text) const;
    // The problems of the question in `row`, as the question check finds them, or the reader's refusal.
    const Problems& ProblemsOf(int row) const { return m_problems[row]; }

    // Each sets the given texts (cells of the number or problems columns, or outside the table, are left out)
    // as one undo step named `what`, and returns whether anything changed; nothing is pushed otherwise. A row
    // without a record (its file missing or unreadable) is left as it is by empty texts; a text that is not
    // empty gives it an empty record, numbered as its file, with the texts in it.
    bool SetCells(const std::vector<CellText>& cells, const QString& what);
    // Puts in the given questions (number → record) as one undo step named `what`.
    bool ReplaceQuestions(const std::map<int, QuestionRecord>& questions, const QString& what);

    // The questions whose record differs from what their file held when it was read or last saved, with the
    // record to write (number → record).
    std::map<int, QuestionRecord> UnsavedQuestions() const;
    // Every error of a question that has a record, in the order of the numbers.
    std::vector<QuestionProblem> Errors() const;
    // After the questions with these stamps were written into `folder`: they are on disk as they stand, the
    // set belongs to `folder`, and the undo stack is clean.
    void MarkSaved(const std::filesystem::path& folder, const std::map<int, FileStamp>& written);

    // How the window names a cell in messages: 「12 番の答え」; a problem of the file as a whole names the
    // question alone: 「12 番」.
    static QString CellName(int number, int field);
    // The heading of `column`.
    static QString ColumnTitle(int column);
    // The column that shows problem field `field` (0..5, WholeFile): the number, a text, or the problems.
    static int ColumnOfField(int field);
    // "エラー: message" or "警告: message".
    static QString ProblemText(const Problem& problem);
    // The same with the column of the field it is about: "エラー（答え）: message".
    static QString ProblemTextWithColumn(const Problem& problem);
    // The icon that tells an error from a warning beside its text.
    QIcon ProblemIcon(Severity severity) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of one text cell: one undo step.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    friend class EditQuestionsCommand;
    using Rows = EditQuestionsCommand::Rows;

    // Called by the undo commands only: puts in the rows' records and checks them again.
    void ApplyRows(const Rows& rows);
    bool PushRows(const Rows& after, const QString& what);
    void CheckRow(int row);
    QVariant TextCellData(int row, int column, int role) const;
    QVariant ProblemsCellData(int row, int role) const;
    Problems CellProblems(int row, int column) const;

    QuestionSet m_set;
    std::array<std::optional<QuestionRecord>, QuestionFileCount> m_onDisk;  // what each file holds
    std::array<Problems, QuestionFileCount> m_problems;
    std::filesystem::path m_folder;
    QUndoStack m_undoStack;
    QIcon m_errorIcon;
    QIcon m_warningIcon;
};

}  // namespace tamvesio
