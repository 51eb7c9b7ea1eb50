/*
 * Runs the main window in which one question set is edited: a table and a learner's view share one
 * model, and user actions, drops and the find bar end in methods that load, change or write that
 * model. Changes flow back through the model's signals, which refresh the problem counts, and
 * through its undo stack, whose clean state stands for "nothing unsaved". Loading and writing go
 * through the set store's functions; their exceptions are caught here and told to the user, and
 * what is on screen stays. Methods that replace the set do not ask about unsaved changes
 * themselves, so their callers go through ConfirmLeavingChanges first. Methods that need the text
 * as typed call CommitEdit before they read the model. The settings are optional and come after
 * construction, through RememberIn.
 */
#include "editor/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/set_store.h"
#include "editor/drop_target.h"
#include "editor/editor_settings.h"
#include "editor/find_bar.h"
#include "editor/guide_window.h"
#include "editor/icons.h"
#include "editor/import_preview.h"
#include "editor/learner_view.h"
#include "editor/mnemonic.h"
#include "editor/problem_navigation.h"
#include "editor/problem_row_filter.h"
#include "editor/prompts.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "platform/run_time_error.h"
#include "screens/resources.h"

namespace tamvesio {

namespace fs = std::filesystem;

namespace {

// Goes through UTF-16 on both sides, so a Japanese folder name comes through whatever the narrow
// encoding of the system is.
QString PathText(const fs::path& path) { return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string())); }

// The way back from PathText, again through UTF-16. The separators stay as they are in `text`.
fs::path PathOf(const QString& text) { return fs::path(text.toStdU16String()); }

// The texts searched by 検索: the five texts of each question.
const QList<int> SearchedColumns{QuestionTableModel::PromptColumn, QuestionTableModel::LeadInColumn,
                                 QuestionTableModel::FollowOnColumn, QuestionTableModel::AnswerColumn,
                                 QuestionTableModel::ShownAnswerColumn};

// The menu text of `action` without its mnemonic and dots, with its shortcut: 「保存 (Ctrl+S)」.
QString ToolTipOf(const QAction& action) {
    // An action may have several shortcuts; shortcut() gives the first, so only that one is shown.
    // An action without any gets its bare text, without empty brackets.
    const QString text = WithoutMnemonic(action.text());
    const QKeySequence key = action.shortcut();
    return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

// How long a message stays in the status bar.
constexpr int MessageMilliseconds = 5000;

}  // namespace

// The order matters. The model exists before the views that take it by reference; the table, find
// bar and problem filter exist before MakeActions connects to them; the actions exist before the
// undo stack is connected to them. The set comes last, so that the model's reset and the first
// selection already reach the counts and the learner's view.
EditorWindow::EditorWindow(const std::optional<fs::path>& folder, QWidget* parent)
    : QMainWindow(parent), m_model(new QuestionTableModel(this)) {
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(WindowIcon());
    m_table = new QuestionTableView(*m_model);
    m_findBar = new FindBar;
    m_learner = new LearnerView(*m_model);

    // Made without a parent, like the other widgets here: adding them to a layout, the splitter or
    // the window makes them children of it, which then deletes them.
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_table, 1);
    leftLayout->addWidget(m_findBar);
    m_splitter = new QSplitter(Qt::Horizontal);
    QSplitter* splitter = m_splitter;
    splitter->setObjectName(QStringLiteral("tableAndLearner"));
    splitter->addWidget(left);
    splitter->addWidget(m_learner);
    // When the window grows, the table's side takes the extra width and the learner's view keeps
    // its own.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Neither side can be dragged down to nothing, so no view can vanish from sight.
    splitter->setChildrenCollapsible(false);
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->addWidget(splitter);
    setCentralWidget(central);

    // The counts are a flat button: a click (or Space on it) goes to the first problem.
    m_counts = new QToolButton;
    m_counts->setObjectName(QStringLiteral("problemCounts"));
    m_counts->setAutoRaise(true);
    m_counts->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_counts->setToolTip(tr("最初の問題点へ移動します"));
    statusBar()->addPermanentWidget(m_counts);
    connect(m_counts, &QToolButton::clicked, this, [this] { GoToCell(FirstProblemCell(*m_model)); });
    m_problemFilter = new ProblemRowFilter(*m_table, *m_model, this);

    MakeActions();
    MakeMenusAndToolBar();

    QUndoStack& stack = m_model->UndoStack();
    // The window counts as modified just while the stack is not clean, so undoing back to the
    // saved state takes the mark away again.
    connect(&stack, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    // These signals come only on a change, which is why MakeActions starts both actions disabled,
    // to match an empty stack.
    connect(&stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, this, [this](const QString& what) {
        m_undo->setStatusTip(what.isEmpty() ? QString() : tr("元に戻す: %1").arg(what));
    });
    connect(&stack, &QUndoStack::redoTextChanged, this, [this](const QString& what) {
        m_redo->setStatusTip(what.isEmpty() ? QString() : tr("やり直す: %1").arg(what));
    });
    connect(m_model, &QAbstractItemModel::dataChanged, this, &EditorWindow::UpdateCounts);
    connect(m_model, &QAbstractItemModel::modelReset, this, &EditorWindow::UpdateCounts);
    // The selection model is the one the table has now. It would be another one after a setModel
    // on the table, and this connection would not follow.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // A reset of the model leaves no current row for a while; the learner's view then
                // keeps its row until a valid one comes.
                if (current.isValid()) {
                    m_learner->ShowRow(current.row());
                }
            });
    connect(m_learner, &LearnerView::ProblemChosen, this,
            [this](int row, int column) { GoToCell(m_model->index(row, column)); });
    connect(m_table, &QuestionTableView::CellTyped, this, [this](const QModelIndex& cell, const QString& text) {
        // Text still being typed is not in the model yet, so it is handed over as a draft, and
        // only where the learner's view shows that very row.
        if (cell.row() == m_learner->Row()) {
            m_learner->ShowDraft(cell.column(), text);
        }
    });
    connect(m_table, &QuestionTableView::CellEditEnded, m_learner, &LearnerView::EndDraft);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &EditorWindow::ShowCellMenu);
    auto* drops = new DropTarget(*this);
    connect(drops, &DropTarget::CsvDropped, this, &EditorWindow::ImportFile);
    connect(drops, &DropTarget::FolderDropped, this, [this](const QString& folder) {
        // OpenFolder replaces the set without asking, so the question comes first. A dropped CSV
        // file needs none here, as ImportFile shows its own preview before it changes anything.
        if (ConfirmLeavingChanges()) {
            OpenFolder(QuestionFolderOf(PathOf(folder)));
        }
    });
    connect(m_findBar, &FindBar::FindRequested, this, &EditorWindow::Find);
    connect(m_findBar, &FindBar::ReplaceRequested, this, &EditorWindow::ReplaceAndFindNext);
    connect(m_findBar, &FindBar::ReplaceAllRequested, this, &EditorWindow::ReplaceAll);
    connect(m_findBar, &FindBar::Closed, this, &EditorWindow::CloseFind);

    if (folder) {
        OpenFolder(*folder);
    } else {
        NewSet();
    }
    // Wide enough for every column, as fitted to the set's texts, beside the learner's view where the screen
    // allows; high by a share of it.
    const QSize available = screen()->availableGeometry().size();
    // Both sides' margins and the splitter's handle, with room to spare. With a style margin of 9
    // and a handle of 5 this is 2 * 9 + 2 * 5 = 28, and the width below adds it twice, 56 in all.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + 2 * splitter->handleWidth();
    // The width is cut to the screen's. The height multiplies before it divides, since 85 / 100
    // alone would be 0 in integers: 1040 available gives 884. A size kept from an earlier run can
    // still replace this one in RememberIn.
    resize(qMin(available.width(), m_table->NaturalWidth() + m_learner->minimumSizeHint().width() + 2 * margins),
           available.height() * 85 / 100);
}

// Cutting by receiver also ends the lambdas connected with the window as their context. The
// connections to m_undo and m_redo remain and end with whichever side is deleted first.
EditorWindow::~EditorWindow() {
    // The model goes with the window's children, once this class's part of the window is gone; its undo stack,
    // cleared then, must no longer call into the window.
    m_model->UndoStack().disconnect(this);
}

// `icon` may be null for an action without one, and a negative `fallbackIcon` means that only the
// icon theme is asked, which can leave the icon empty. The action is the window's child, but its
// keys work only once it has been added to a widget, which MakeMenusAndToolBar does through the
// menus.
QAction* EditorWindow::AddAction(const char* name, const QString& text, const char* icon, int fallbackIcon) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (icon) {
        action->setIcon(fallbackIcon >= 0 ? ThemeIcon(icon, static_cast<QStyle::StandardPixmap>(fallbackIcon))
                                          : QIcon::fromTheme(QString::fromLatin1(icon)));
    }
    return action;
}

// Connects straight to the table, the find bar, the problem filter and the undo stack, so all of
// them must exist by now.
void EditorWindow::MakeActions() {
    m_new = AddAction("actionNew", tr("新規(&N)"), "document-new", QStyle::SP_FileIcon);
    m_new->setShortcuts(QKeySequence::New);
    m_new->setStatusTip(tr("70 問の空の問題集を作ります"));
    connect(m_new, &QAction::triggered, this, [this] {
        if (ConfirmLeavingChanges()) {
            NewSet();
        }
    });
    m_open = AddAction("actionOpen", tr("開く(&O)..."), "document-open", QStyle::SP_DialogOpenButton);
    m_open->setShortcuts(QKeySequence::Open);
    m_open->setStatusTip(tr("問題フォルダーを開きます"));
    connect(m_open, &QAction::triggered, this, &EditorWindow::ChooseAndOpen);
    m_save = AddAction("actionSave", tr("保存(&S)"), "document-save", QStyle::SP_DialogSaveButton);
    m_save->setShortcuts(QKeySequence::Save);
    m_save->setStatusTip(tr("変更した問題のファイルを保存します"));
    connect(m_save, &QAction::triggered, this, &EditorWindow::Save);
    m_saveAs = AddAction("actionSaveAs", tr("名前を付けて保存(&A)..."), "document-save-as", -1);
    // Where the platform names no key (X11 outside a desktop), the one most desktops use.
    QList<QKeySequence> saveAsKeys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    // The keys of the platform, where it has some, are left alone.
    if (saveAsKeys.isEmpty()) {
        saveAsKeys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    }
    m_saveAs->setShortcuts(saveAsKeys);
    m_saveAs->setStatusTip(tr("問題集のすべての問題を、別のフォルダーに保存します"));
    connect(m_saveAs, &QAction::triggered, this, &EditorWindow::ChooseAndSaveAs);
    m_export = AddAction("actionExport", tr("書き出し(&E)..."), "document-export", -1);
    m_export->setStatusTip(tr("問題集を表計算ソフトで開ける CSV ファイルに書き出します"));
    connect(m_export, &QAction::triggered, this, &EditorWindow::ChooseAndExport);
    m_import = AddAction("actionImport", tr("読み込み(&I)..."), "document-import", -1);
    m_import->setStatusTip(tr("CSV ファイルから問題を読み込みます"));
    connect(m_import, &QAction::triggered, this, &EditorWindow::ChooseAndImport);
    m_quit = AddAction("actionQuit", tr("終了(&X)"), "application-exit", QStyle::SP_DialogCloseButton);
    m_quit->setShortcuts(QKeySequence::Quit);
    // On macOS, Qt uses the role to move the action into the application menu; the about action
    // below has one for the same reason.
    m_quit->setMenuRole(QAction::QuitRole);
    // Goes through close() rather than ending the application, so that closeEvent can ask about
    // unsaved changes and keep the window's layout.
    connect(m_quit, &QAction::triggered, this, &QWidget::close);

    QUndoStack& stack = m_model->UndoStack();
    m_undo = AddAction("actionUndo", tr("元に戻す(&U)"), "edit-undo", QStyle::SP_ArrowBack);
    m_undo->setShortcuts(QKeySequence::Undo);
    m_undo->setEnabled(false);
    connect(m_undo, &QAction::triggered, &stack, &QUndoStack::undo);
    m_redo = AddAction("actionRedo", tr("やり直し(&R)"), "edit-redo", QStyle::SP_ArrowForward);
    // Both conventions, whatever the platform's own: Ctrl+Y as on Windows, Ctrl+Shift+Z as elsewhere.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        // Adds only what is missing, behind the platform's own keys, so no key stands twice. Where
        // the platform gives just Ctrl+Shift+Z, the list becomes Ctrl+Shift+Z, Ctrl+Y, and the
        // tooltip, which takes the first, still shows the platform's.
        if (!redoKeys.contains(key)) {
            redoKeys << key;
        }
    }
    m_redo->setShortcuts(redoKeys);
    m_redo->setEnabled(false);
    connect(m_redo, &QAction::triggered, &stack, &QUndoStack::redo);

    m_cut = AddAction("actionCut", tr("切り取り(&T)"), "edit-cut", -1);
    m_cut->setShortcuts(QKeySequence::Cut);
    connect(m_cut, &QAction::triggered, this, &EditorWindow::Cut);
    m_copy = AddAction("actionCopy", tr("コピー(&C)"), "edit-copy", -1);
    m_copy->setShortcuts(QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, this, &EditorWindow::Copy);
    m_paste = AddAction("actionPaste", tr("貼り付け(&P)"), "edit-paste", -1);
    m_paste->setShortcuts(QKeySequence::Paste);
    connect(m_paste, &QAction::triggered, this, &EditorWindow::Paste);

    // Delete is the table's own key (a box being typed in keeps it); the action shows it in the cell menu.
    m_delete = AddAction("actionDelete", tr("削除(&D)"), "edit-delete", -1);
    m_delete->setShortcut(QKeySequence::Delete);
    // With this context the key belongs to a widget that holds the action and has the focus, so
    // the action does not take Delete away from the rest of the window.
    m_delete->setShortcutContext(Qt::WidgetShortcut);
    connect(m_delete, &QAction::triggered, m_table, &QuestionTableView::ClearCells);

    m_find = AddAction("actionFind", tr("検索(&F)..."), "edit-find", QStyle::SP_FileDialogContentsView);
    m_find->setShortcuts(QKeySequence::Find);
    connect(m_find, &QAction::triggered, m_findBar, &FindBar::Open);
    m_findNext = AddAction("actionFindNext", tr("次を検索(&X)"), "go-down", -1);
    m_findNext->setShortcuts(QKeySequence::FindNext);
    // triggered carries a bool of its own, the checked state, while the bool of Find is the
    // direction; the lambda keeps the one from being taken for the other.
    connect(m_findNext, &QAction::triggered, this, [this] { Find(false); });
    m_findPrevious = AddAction("actionFindPrevious", tr("前を検索(&V)"), "go-up", -1);
    m_findPrevious->setShortcuts(QKeySequence::FindPrevious);
    connect(m_findPrevious, &QAction::triggered, this, [this] { Find(true); });

    m_replace = AddAction("actionReplace", tr("置換(&H)..."), "edit-find-replace", -1);
    m_replace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_replace->setStatusTip(tr("セルの中の文字を探して、別の文字に置き換えます"));
    connect(m_replace, &QAction::triggered, m_findBar, &FindBar::OpenToReplace);
    m_nextProblem = AddAction("actionNextProblem", tr("次の問題点(&M)"), "go-next", -1);
    m_nextProblem->setShortcut(QKeySequence(Qt::Key_F8));
    m_nextProblem->setStatusTip(tr("次のエラーのあるセルへ移動します。エラーがなければ次の警告へ"));
    connect(m_nextProblem, &QAction::triggered, this, [this] { GoToNextProblem(false); });
    m_previousProblem = AddAction("actionPreviousProblem", tr("前の問題点(&B)"), "go-previous", -1);
    m_previousProblem->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    m_previousProblem->setStatusTip(tr("前のエラーのあるセルへ移動します。エラーがなければ前の警告へ"));
    connect(m_previousProblem, &QAction::triggered, this, [this] { GoToNextProblem(true); });
    m_problemRowsOnly = AddAction("actionProblemRowsOnly", tr("問題点のある行だけ表示(&P)"), nullptr, -1);
    m_problemRowsOnly->setCheckable(true);
    m_problemRowsOnly->setStatusTip(tr("エラーか警告のある問題の行だけを表に出します"));
    // Uses toggled, not triggered, so the filter follows the check mark also when code sets it.
    connect(m_problemRowsOnly, &QAction::toggled, m_problemFilter, &ProblemRowFilter::SetOn);

    m_guide = AddAction("actionGuide", tr("使い方(&G)"), "help-contents", QStyle::SP_DialogHelpButton);
    m_guide->setShortcuts(QKeySequence::HelpContents);
    m_guide->setStatusTip(tr("問題の書き方とエディタの使い方の手引きを開きます"));
    connect(m_guide, &QAction::triggered, this, &EditorWindow::OpenGuide);
    m_about = AddAction("actionAbout", tr("Tamvesio 問題エディタについて(&A)"), "help-about", -1);
    m_about->setMenuRole(QAction::AboutRole);
    connect(m_about, &QAction::triggered, this, &EditorWindow::About);

    // Comes after all the shortcuts are set, because the tooltip's text is made from them now.
    // These nine are the actions that the toolbar shows.
    for (QAction* action : {m_new, m_open, m_save, m_undo, m_redo, m_cut, m_copy, m_paste, m_find}) {
        action->setToolTip(ToolTipOf(*action));
    }
}

// Needs the finished actions. Adding them to the menus is also what makes their shortcuts work in
// the window.
void EditorWindow::MakeMenusAndToolBar() {
    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    file->addActions({m_new, m_open, m_save, m_saveAs});
    m_recent = file->addMenu(tr("最近使ったフォルダー(&R)"));
    m_recent->setObjectName(QStringLiteral("recentMenu"));
    // Filled each time it opens, not here: the settings are not known yet during construction, and
    // the list and the folders on disk change later.
    connect(m_recent, &QMenu::aboutToShow, this, &EditorWindow::FillRecentMenu);
    file->addSeparator();
    file->addActions({m_import, m_export});
    file->addSeparator();
    file->addAction(m_quit);
    QMenu* edit = menuBar()->addMenu(tr("編集(&E)"));
    edit->addActions({m_undo, m_redo});
    edit->addSeparator();
    edit->addActions({m_cut, m_copy, m_paste});
    edit->addSeparator();
    edit->addActions({m_find, m_findNext, m_findPrevious, m_replace});
    edit->addSeparator();
    edit->addActions({m_nextProblem, m_previousProblem});
    QMenu* view = menuBar()->addMenu(tr("表示(&V)"));
    view->addAction(m_problemRowsOnly);
    QMenu* help = menuBar()->addMenu(tr("ヘルプ(&H)"));
    help->addActions({m_guide, m_about});

    QToolBar* tools = addToolBar(tr("ツールバー"));
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setMovable(false);
    tools->addActions({m_new, m_open, m_save});
    tools->addSeparator();
    tools->addActions({m_undo, m_redo});
    tools->addSeparator();
    tools->addActions({m_cut, m_copy, m_paste});
    tools->addSeparator();
    tools->addAction(m_find);
    // Gives each button the action's text without the mnemonic as its name for screen readers,
    // since the button may show only an icon.
    for (QAction* action : tools->actions()) {
        if (QWidget* button = tools->widgetForAction(action)) {
            button->setAccessibleName(WithoutMnemonic(action->text()));
        }
    }
}

// Called after each change of the model's folder. The [*] in the title is where Qt puts its mark
// for a modified window; setWindowModified needs that placeholder to show anything. The clean
// state is read afresh here, since cleanChanged speaks only when it changes.
void EditorWindow::UpdateTitle() {
    const QString name = m_model->Folder().empty() ? tr("新しい問題集") : PathText(m_model->Folder());
    setWindowTitle(tr("%1[*] — Tamvesio 問題エディタ").arg(name));
    setWindowModified(!m_model->UndoStack().isClean());
}

// Counts afresh over the whole model at each change, whichever cells the signal named. Rows that
// the filter hides count too, as the table is not asked.
void EditorWindow::UpdateCounts() {
    int errors = 0;
    int warnings = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (const Problem& problem : m_model->ProblemsOf(row)) {
            // The condition picks the variable that is then raised; whatever is not an error
            // counts as a warning. A row with two errors and one warning adds 2 and 1.
            ++(problem.severity == Severity::Error ? errors : warnings);
        }
    }
    m_counts->setText(tr("エラー %1 件、警告 %2 件").arg(errors).arg(warnings));
    m_counts->setAccessibleName(m_counts->text());
    // With nothing to go to, the button cannot be pressed.
    m_counts->setEnabled(errors + warnings > 0);
}

void EditorWindow::GoToNextProblem(bool backwards) {
    // Text still being typed must reach the model first, or the search would go by the problems of
    // the old text.
    m_table->CommitEdit();
    GoToCell(NextProblemCell(*m_model, m_table->currentIndex(), backwards));
}

// Selects `cell`, scrolled into sight, with the focus on the table, and says in the status bar what is wrong
// there; an invalid cell says that there is nothing to go to.
void EditorWindow::GoToCell(const QModelIndex& cell) {
    if (!cell.isValid()) {
        statusBar()->showMessage(tr("エラーも警告もありません。"), MessageMilliseconds);
        return;
    }
    // The cell may be in a row that is hidden, by the problem filter for one; it has to be shown
    // before it can be selected and scrolled to.
    m_table->setRowHidden(cell.row(), false);
    m_table->setCurrentIndex(cell);
    // In the middle of the view, with the questions around it in sight.
    m_table->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    m_table->setFocus(Qt::OtherFocusReason);
    // The tooltip may hold several lines, and the status bar has room for one: "A\nB" gives "A".
    const QString problems = m_model->data(cell, Qt::ToolTipRole).toString().section(QLatin1Char('\n'), 0, 0);
    statusBar()->showMessage(
        QStringLiteral("%1 — %2").arg(QuestionTableModel::CellName(cell.row() + 1, cell.column()), problems),
        MessageMilliseconds);
}

// Drops the present set without asking; callers ask first. The empty folder is what later makes
// Save ask for one. Selecting the first cell after the reset also moves the learner's view to the
// first question.
void EditorWindow::NewSet() {
    m_model->Reset(QuestionTableModel::EmptySet(), {});
    m_table->setCurrentIndex(m_model->index(0, QuestionTableModel::PromptColumn));
    UpdateTitle();
}

// Callers have settled unsaved changes before this.
void EditorWindow::OpenFolder(const fs::path& folder) {
    // Loaded into a local set, so that a failure leaves the present set, its folder and its undo
    // stack as they were.
    QuestionSet set;
    try {
        set = LoadQuestionSet(folder);
    } catch (const std::exception& error) {
        Prompts::TellFailure(this, tr("問題集を開けませんでした"), error);
        return;
    }
    // Must be asked before the set is moved into the model on the next line.
    const bool anyFile = !HoldsNoFile(set);
    // The folder is kept even when it holds no question file, so the next Save writes there
    // without asking for a place.
    m_model->Reset(anyFile ? std::move(set) : QuestionTableModel::EmptySet(), folder);
    m_table->setCurrentIndex(m_model->index(0, QuestionTableModel::PromptColumn));
    UpdateTitle();
    // Reached only after a successful load, so a folder that fails to open is not added to the
    // recent ones.
    RememberFolder();
    if (!anyFile) {
        statusBar()->showMessage(
            tr("「%1」には問題ファイルがありません。新しい問題集としてそこに保存します。").arg(PathText(folder)),
            MessageMilliseconds);
    }
}

// Returns whether the caller may go on and replace the set or close. The answer "discard" changes
// nothing by itself; the changes go when the caller replaces the set.
bool EditorWindow::ConfirmLeavingChanges() {
    if (m_model->UndoStack().isClean()) {
        return true;
    }
    switch (Prompts::AskAboutUnsavedChanges(this)) {
        case Prompts::UnsavedAnswer::Save:
            // Saving can be called off or fail, and then the caller must stay too, or the changes
            // would be lost; so the result of Save decides.
            return Save();
        case Prompts::UnsavedAnswer::Discard:
            return true;
        case Prompts::UnsavedAnswer::Cancel:
            return false;
    }
    // Reached only with a value outside the three cases; the changes are then kept.
    return false;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Without this, text still in the cell's editor would not count as a change, and the window
    // could close without asking.
    m_table->CommitEdit();
    if (ConfirmLeavingChanges()) {
        // The layout is kept only when the window really closes, and only if RememberIn has given
        // it settings.
        if (m_settings) {
            m_settings->SaveWindow(*this, *m_splitter, *m_table->horizontalHeader());
        }
        event->accept();
    } else {
        event->ignore();
    }
}

// Whether an error keeps the set from being saved; if so, the first cell with one is selected and the user is
// told which.
bool EditorWindow::RefuseWhileErrors() {
    const std::vector<QuestionProblem> errors = m_model->Errors();
    if (errors.empty()) {
        return false;
    }
    const QuestionProblem& first = errors.front();
    // Questions are numbered from 1 and rows from 0, so question 12 is row 11. The cell is
    // selected before the message opens, which leaves it in place behind the message.
    GoToCell(m_model->index(first.number - 1, QuestionTableModel::ColumnOfField(first.problem.field)));
    Prompts::TellSaveRefused(this, errors);
    return true;
}

// Writes `questions` into `folder`, which the set then belongs to, saved, through the store's writer; for a
// `newSet` (the folder held none of its files), says where the quiz is started for it. Tells of a failure, which
// leaves the set unsaved. Returns how many files were written, or nothing after a failure.
std::optional<int> EditorWindow::WriteQuestions(const fs::path& folder, const std::map<int, QuestionRecord>& questions,
                                                bool newSet) {
    std::map<int, FileStamp> written;
    try {
        // Handlers are tried in order, so the one for RunTimeError, which can tell a partial write
        // from none, must stand before the general one.
        written = SaveQuestions(folder, questions);
    } catch (const RunTimeError& error) {
        // After files have changed, "nothing saved" would send the teacher the wrong way: the details say which.
        Prompts::TellFailure(this,
                             error.code() == ErrorCode::WrittenInPart
                                 ? tr("保存の途中で失敗しました。一部のファイルは新しい内容になっています。")
                                 : tr("保存できませんでした。問題集は保存されていないままです。"),
                             error);
        return std::nullopt;
    } catch (const std::exception& error) {
        Prompts::TellFailure(this, tr("保存できませんでした。問題集は保存されていないままです。"), error);
        return std::nullopt;
    }
    // Only after the writer has returned normally. The title and the recent folders read the
    // folder from the model, so they follow this.
    m_model->MarkSaved(folder, written);
    UpdateTitle();
    RememberFolder();
    if (newSet && !written.empty()) {
        // There may be no quiz folder to name; the message then gets an empty text in its place.
        const std::optional<fs::path> quiz = QuizFolderOf(folder);
        Prompts::TellNewSetSaved(this, PathText(folder), quiz ? PathText(*quiz) : QString());
    }
    // Zero is a success, not a failure: callers test whether there is a value, never whether it is
    // 0.
    return static_cast<int>(written.size());
}

// Checks first, writes last: until WriteQuestions nothing on disk is touched, so each refusal or
// cancelled question before it leaves set and files as they are. Returns true only when the
// writing succeeded, which ConfirmLeavingChanges relies on.
bool EditorWindow::Save() {
    m_table->CommitEdit();
    if (RefuseWhileErrors()) {
        return false;
    }
    fs::path folder = m_model->Folder();
    // Only a set that has no folder yet asks for one. The chosen folder becomes the model's in
    // WriteQuestions, after the files are written, so calling it off later leaves the set without
    // a folder.
    if (folder.empty()) {
        const QString chosen = QFileDialog::getExistingDirectory(
            this, tr("問題集を保存するフォルダーを選んでください（その中の question フォルダーに保存します）"),
            QDir::homePath());
        if (chosen.isEmpty()) {
            return false;
        }
        folder = QuestionFolderOf(PathOf(chosen));
    }
    // Taken once, after the edit is committed, so that the questions put to the user and the files
    // written are about the same records.
    const std::map<int, QuestionRecord> unsaved = m_model->UnsavedQuestions();
    if (const std::vector<int> replaced = UnreadableReplaced(m_model->Set(), unsaved);
        !replaced.empty() && !Prompts::AskToReplaceUnreadable(this, folder, replaced)) {
        return false;
    }
    if (const std::vector<int> changed = ChangedElsewhere(folder, m_model->Set(), unsaved);
        !changed.empty() && !Prompts::AskToOverwrite(this, changed)) {
        return false;
    }
    // HoldsNoFile is evaluated before the call, so it describes the set as it was before
    // MarkSaved.
    const std::optional<int> written = WriteQuestions(folder, unsaved, HoldsNoFile(m_model->Set()));
    if (!written) {
        return false;
    }
    statusBar()->showMessage(tr("%n 個のファイルを保存しました。", nullptr, *written), MessageMilliseconds);
    return true;
}

// Only the address is kept, so the settings must live until the window has closed and is done with
// them.
void EditorWindow::RememberIn(EditorSettings& settings) {
    m_settings = &settings;
    // Restored widths are treated as the user's own, so the table is told that they were set by
    // hand.
    if (settings.RestoreWindow(*this, *m_splitter, *m_table->horizontalHeader())) {
        m_table->SetWidthsSetByHand(true);
    }
    // A folder opened by the constructor could not be remembered then, as there were no settings
    // yet; this makes up for it.
    RememberFolder();
}

void EditorWindow::RememberFolder() {
    // A new set has no folder until it is saved, and nothing is added for it.
    if (m_settings && !m_model->Folder().empty()) {
        m_settings->AddFolder(PathText(m_model->Folder()));
    }
}

void EditorWindow::FillRecentMenu() {
    // The old entries belong to the menu alone, so clearing deletes them together with their
    // connections.
    m_recent->clear();
    const QStringList folders = m_settings ? m_settings->RecentFolders() : QStringList();
    for (int i = 0; i < folders.size(); ++i) {
        const QString folder = QDir::toNativeSeparators(folders[i]);
        // A mnemonic for the first nine; the folder's own & is no mnemonic.
        QString text = QString(folder).replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (i < 9) {
            // The number goes in first and the folder last, so a "%1" in a folder's name is not
            // filled in. The first entry for /home/a&b reads "&1 /home/a&&b".
            text = QStringLiteral("&%1 %2").arg(i + 1).arg(text);
        }
        QAction* action = m_recent->addAction(text);
        // A folder that is gone or not reachable now stays in the list, but greyed; it is asked
        // again each time the menu opens.
        action->setEnabled(QFileInfo(folder).isDir());
        // The folder is captured by value, as the list ends with this method while the entry can
        // be chosen later. It goes to OpenFolder as remembered, without QuestionFolderOf.
        connect(action, &QAction::triggered, this, [this, folder] {
            if (ConfirmLeavingChanges()) {
                OpenFolder(PathOf(folder));
            }
        });
    }
    if (folders.isEmpty()) {
        m_recent->addAction(tr("（まだありません）"))->setEnabled(false);
    }
}

void EditorWindow::ChooseAndSaveAs() {
    // Starts one level above the set's folder, where a place beside it can be chosen.
    const QString start = m_model->Folder().empty() ? QDir::homePath() : PathText(m_model->Folder().parent_path());
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("問題集を保存する新しいフォルダー（question フォルダー）を選んでください"), start);
    if (!chosen.isEmpty()) {
        SaveAs(QuestionFolderOf(PathOf(chosen)));
    }
}

// Writes every question, changed or not, since the other folder has none of this set's files to
// build on. Like Save, it asks and refuses before it writes, and returns true only after a
// successful write.
bool EditorWindow::SaveAs(const fs::path& folder) {
    m_table->CommitEdit();
    if (RefuseWhileErrors()) {
        return false;
    }
    std::map<int, QuestionRecord> whole;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // A question without a record has nothing to write and is left out of the map, whose keys
        // are the question numbers, row + 1.
        if (const std::optional<QuestionRecord>& record = m_model->Record(row)) {
            whole.emplace(row + 1, *record);
        }
    }
    // With 70 rows of which 68 gave a record, this is 2.
    const int unreadable = m_model->rowCount() - static_cast<int>(whole.size());
    std::error_code noMatter;
    // Compares the folders themselves, not their spelling, so a link or another way of writing the
    // path is recognised. With the error code it does not throw: a folder that does not exist yet
    // just counts as a different one.
    if (!m_model->Folder().empty() && fs::equivalent(folder, m_model->Folder(), noMatter)) {
        // Onto the set's own folder it is Save, with what Save asks (a file changed elsewhere, an unreadable one
        // replaced).
        return Save();
    }
    QuestionSet there;
    try {
        // Read only to learn whether the folder already holds a set. If that cannot be told,
        // nothing is written.
        there = LoadQuestionSet(folder);
    } catch (const std::exception& error) {
        Prompts::TellFailure(this, tr("保存できませんでした。問題集は保存されていないままです。"), error);
        return false;
    }
    const bool anotherSet = !HoldsNoFile(there);
    // A question this set cannot write would be missing from a new set, which the quiz then stops on, or its
    // file of another set would stay and make a set of both.
    if (unreadable > 0) {
        Prompts::TellCannotSaveAs(this, PathText(folder), unreadable);
        return false;
    }
    if (anotherSet && !Prompts::AskToReplaceSet(this, PathText(folder))) {
        return false;
    }
    // The last argument says whether this is a new set there, which brings the message about where
    // the quiz is started.
    if (!WriteQuestions(folder, whole, !anotherSet)) {
        return false;
    }
    statusBar()->showMessage(tr("問題集のすべての問題を「%1」に保存しました。").arg(PathText(folder)),
                             MessageMilliseconds);
    return true;
}

void EditorWindow::ShowCellMenu(const QPoint& at) {
    // The menu lives only until exec returns. Its actions belong to the window, so they outlive
    // it.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("cellMenu"));
    menu.addActions({m_cut, m_copy, m_paste, m_delete});
    menu.addSeparator();
    menu.addActions({m_nextProblem, m_previousProblem});
    // The position comes in the coordinates of the table's viewport, not of the table with its
    // headers, so it must be mapped from there.
    menu.exec(m_table->viewport()->mapToGlobal(at));
}

void EditorWindow::OpenGuide() {
    // Made at the first use and kept; later calls open the same window again.
    if (!m_guideWindow) {
        m_guideWindow = new GuideWindow(this);
    }
    m_guideWindow->Open();
}

void EditorWindow::ChooseAndOpen() {
    // Asked before the folder dialog. If that dialog is then cancelled, the set stays open with
    // its changes, even after the answer "discard".
    if (!ConfirmLeavingChanges()) {
        return;
    }
    // The set's own folder, else the last one opened, else where the editor was started.
    QString start = m_settings ? m_settings->LastFolder() : QString();
    if (!m_model->Folder().empty()) {
        start = PathText(m_model->Folder());
    } else if (start.isEmpty()) {
        start = QDir::currentPath();
    }
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("問題フォルダーを開く"), start);
    if (!chosen.isEmpty()) {
        OpenFolder(QuestionFolderOf(PathOf(chosen)));
    }
}

void EditorWindow::ChooseAndImport() {
    const QString path = QFileDialog::getOpenFileName(this, tr("読み込む CSV ファイル"), QDir::homePath(),
                                                      tr("CSV ファイル (*.csv *.txt *.tsv);;すべてのファイル (*)"));
    if (!path.isEmpty()) {
        ImportFile(path);
    }
}

void EditorWindow::ChooseAndExport() {
    QString path = QFileDialog::getSaveFileName(this, tr("書き出す CSV ファイル"),
                                                QDir::home().filePath(QStringLiteral("questions.csv")),
                                                tr("CSV ファイル (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".csv");
    }
    ExportFile(path);
}

// Plans first and changes the model only at the end, so a failure, a refusal or a "no" to the
// preview leaves the set untouched. Returns true only when questions were replaced.
bool EditorWindow::ImportFile(const QString& path) {
    // The plan compares the file with the set, so text still being typed has to be in it.
    m_table->CommitEdit();
    const QString name = QFileInfo(path).fileName();
    ImportPlan plan;
    try {
        plan = PlanImport(ReadCsvFile(PathOf(path)), name.toStdString(), m_model->Set());
    } catch (const std::exception& error) {
        Prompts::TellFailure(this, tr("「%1」を読み込めませんでした").arg(name), error);
        return false;
    }
    // One refusal stops the whole import; the rest of the file is not taken in part.
    if (!plan.refusals.empty()) {
        Prompts::TellImportRefused(this, name, plan.refusals, plan.refusalsLeftOut);
        return false;
    }
    // Also what makes begin() below valid: from here on there is at least one question to change.
    if (plan.changing.empty()) {
        Prompts::TellNothingToImport(this, name);
        return false;
    }
    if (!ImportPreview::Ask(this, name, m_model->Set(), plan)) {
        return false;
    }
    m_model->ReplaceQuestions(plan.changing, tr("「%1」の読み込み").arg(name));
    // Goes to the first entry's question; its number is one more than its row.
    m_table->setCurrentIndex(m_model->index(plan.changing.begin()->first - 1, QuestionTableModel::PromptColumn));
    return true;
}

// Writes the set as it stands in the model, unsaved changes included. It does not mark the set as
// saved, so those changes are still asked about on closing.
bool EditorWindow::ExportFile(const QString& path) {
    m_table->CommitEdit();
    const QString name = QFileInfo(path).fileName();
    Problems refusals;
    try {
        // Can fail in two ways: an exception, or a list of refusals. Only an empty list without an
        // exception counts as exported.
        refusals = ExportSet(m_model->Set(), m_model->Folder(), PathOf(path));
    } catch (const std::exception& error) {
        Prompts::TellFailure(this, tr("書き出せませんでした"), error);
        return false;
    }
    if (!refusals.empty()) {
        Prompts::TellExportRefused(this, name, refusals);
        return false;
    }
    statusBar()->showMessage(tr("「%1」に書き出しました。").arg(name), MessageMilliseconds);
    return true;
}

void EditorWindow::Find(bool backwards) {
    // A hidden bar is opened first, but if it still holds text from before, the search goes on at
    // once; only an empty box ends here and waits for the user.
    if (m_findBar->isHidden() || m_findBar->Text().isEmpty()) {
        m_findBar->Open();
        if (m_findBar->Text().isEmpty()) {
            return;
        }
    }
    bool wrapped = false;
    // The problems cell of a row holds all its problems as they are shown, in its tooltip.
    const bool problems = m_findBar->SearchesProblems();
    const QModelIndex found =
        FindCell(*m_model, m_table->currentIndex(), m_findBar->Text(),
                 problems ? QList<int>{QuestionTableModel::ProblemsColumn} : SearchedColumns, backwards, &wrapped,
                 m_findBar->LetterCase(), problems ? Qt::ToolTipRole : Qt::EditRole);
    // The selection stays where it was, so the user does not lose the place.
    if (!found.isValid()) {
        m_findBar->Tell(tr("見つかりません"));
        return;
    }
    m_table->setCurrentIndex(found);
    m_table->scrollTo(found);
    // Says when the search went past the end or the start, so that coming back to an earlier cell
    // is no surprise. A hit in row 4 is named as question 5.
    m_findBar->Tell(wrapped ? (backwards ? tr("%1（先頭まで探したので末尾から続けました）")
                                         : tr("%1（末尾まで探したので先頭から続けました）"))
                                  .arg(QuestionTableModel::CellName(found.row() + 1, found.column()))
                            : QuestionTableModel::CellName(found.row() + 1, found.column()));
}

// The found text in the current cell is replaced, if it holds it; then on to the next cell that holds it, as
// desktop editors do, so that each press shows the next place before it changes it.
void EditorWindow::ReplaceAndFindNext() {
    const QString text = m_findBar->Text();
    const QModelIndex current = m_table->currentIndex();
    // The problems are made from the texts and cannot be edited, so replacing while they are
    // searched only opens the bar for it.
    if (text.isEmpty() || m_findBar->SearchesProblems()) {
        m_findBar->OpenToReplace();
        return;
    }
    // The current cell may be in a column that the search does not cover; it is then left alone
    // and this press only finds.
    if (current.isValid() && SearchedColumns.contains(current.column())) {
        QString cell = m_model->data(current, Qt::EditRole).toString();
        if (cell.contains(text, m_findBar->LetterCase())) {
            // Every occurrence in the cell is replaced, not just the first: with "X" to "Y",
            // "aXbX" becomes "aYbY".
            cell.replace(text, m_findBar->Replacement(), m_findBar->LetterCase());
            m_model->SetCells({{current.row(), current.column(), cell}},
                              tr("%1の置換").arg(QuestionTableModel::CellName(current.row() + 1, current.column())));
        }
    }
    Find(false);
}

void EditorWindow::ReplaceAll() {
    const QString text = m_findBar->Text();
    if (text.isEmpty() || m_findBar->SearchesProblems()) {
        m_findBar->OpenToReplace();
        return;
    }
    // Gathered first and given to the model in one call, so the model does not change while it is
    // being searched. The loop goes over the model's rows, so those hidden in the table are
    // changed too.
    std::vector<CellText> cells;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (const int column : SearchedColumns) {
            QString cell = m_model->data(m_model->index(row, column), Qt::EditRole).toString();
            if (cell.contains(text, m_findBar->LetterCase())) {
                // replace changes `cell` in place and passes it on. It does not search what it has
                // put in, so replacing "a" by "aa" comes to an end.
                cells.push_back({row, column, cell.replace(text, m_findBar->Replacement(), m_findBar->LetterCase())});
            }
        }
    }
    m_model->SetCells(cells, tr("すべて置換"));
    // Counts cells, not occurrences: a cell that held the text three times counts once.
    m_findBar->Tell(cells.empty() ? tr("見つかりません")
                                  : tr("%n 個のセルで置き換えました", nullptr, static_cast<int>(cells.size())));
}

// Gives the keyboard back to the table, so that the arrow keys move between cells again.
void EditorWindow::CloseFind() { m_table->setFocus(Qt::OtherFocusReason); }

// The edit actions work on the box that has the focus (a cell being edited, the find or try box), else on the
// table's cells.
void EditorWindow::Cut() {
    // The cast gives null both when nothing has the focus and when something other than a line
    // edit has it; both go to the table.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        box->cut();
    } else {
        m_table->CutCells();
    }
}

void EditorWindow::Copy() {
    // A box with nothing selected does not fall back on the table's cells.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        box->copy();
    } else {
        m_table->CopyCells();
    }
}

void EditorWindow::Paste() {
    // In a box the text goes in at the cursor, in place of what is selected there, and the table's
    // selected cells are left alone.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        box->paste();
    } else {
        m_table->PasteCells();
    }
}

void EditorWindow::About() {
    // The text holds HTML tags, which the message box shows as formatting.
    QMessageBox::about(this, tr("Tamvesio 問題エディタについて"),
                       tr("<p><b>Tamvesio 問題エディタ</b> %1</p><p>Tamvesio の 70 問の問題集を作り、"
                          "学習者に見えるとおりに確かめて、失われることのないように保存します。</p>")
                           .arg(QApplication::applicationVersion()));
}

}  // namespace tamvesio
