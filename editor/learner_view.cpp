/*
 * Puts a live quiz window into the editor and keeps it on one row of the question table. The
 * question comes from the model by m_row: Refresh hands its record to the window, applies the
 * chosen view, repeats a judged try and rebuilds the problems list. A model change that touches
 * the row runs Refresh again, and a model reset goes back to row 0. Judging runs the typed text
 * through the quiz's own scoring and then checks a radio button, whose toggle signal switches the
 * window's view. m_judged tells whether a verdict is standing.
 */
#include "editor/learner_view.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/scoring.h"
#include "editor/mnemonic.h"
#include "editor/question_table_model.h"
#include "screens/text_box.h"

namespace tamvesio {

namespace {

// The quiz's own judgement of `typed` against `answer`, counted in a quiz of its own that nobody sees.
bool QuizAccepts(const QString& typed, const std::string& answer) {
    QuizState trial;
    return RecordAnswer(trial, typed.toStdString(), answer);
}

// Where a line of the problems list keeps the column of the cell it is about.
constexpr int ProblemColumnRole = Qt::UserRole;

}  // namespace

// The members handed to Form2 are declared before m_form in the class, so they are already
// constructed when it receives them. Keep that order.
LearnerView::LearnerView(const QuestionTableModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_form(new Form2(m_state, m_flow, m_clock, m_random)) {
    setObjectName(QStringLiteral("learnerView"));

    // Given a question before it is first shown, the quiz window reads none of its own; it is a picture of the
    // quiz here, so none of its controls takes the focus or a click.
    m_form->ShowQuestion(QuestionRecord());
    m_form->setAccessibleName(tr("学習者に見える画面"));
    m_form->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* control : m_form->findChildren<QWidget*>()) {
        control->setFocusPolicy(Qt::NoFocus);
    }
    auto* screen = new QFrame;
    screen->setFrameShape(QFrame::StyledPanel);
    auto* screenLayout = new QHBoxLayout(screen);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    // Giving the window a parent also resets its window flags, so it becomes a plain child inside
    // the frame and no longer a top-level window.
    m_form->setParent(screen);
    screenLayout->addWidget(m_form);

    auto* learner = new QGroupBox(tr("学習者に見える画面"));
    auto* learnerLayout = new QVBoxLayout(learner);
    learnerLayout->addWidget(MakeViewSwitch());
    learnerLayout->addWidget(screen, 0, Qt::AlignHCenter);
    learnerLayout->addWidget(MakeTryRow());
    m_verdict = new QLabel;
    m_verdict->setObjectName(QStringLiteral("verdictText"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    learnerLayout->addWidget(m_verdict);

    auto* problems = new QGroupBox(tr("この問題のエラーと警告"));
    auto* problemsLayout = new QVBoxLayout(problems);
    m_problems = new QListWidget;
    m_problems->setObjectName(QStringLiteral("problemList"));
    m_problems->setAccessibleName(tr("この問題のエラーと警告"));
    m_problems->setWordWrap(true);
    m_problems->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_problems, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The line that says there are no problems carries no column, so activating it emits
        // nothing.
        const QVariant column = item->data(ProblemColumnRole);
        if (column.isValid()) {
            emit ProblemChosen(m_row, column.toInt());
        }
    });
    problemsLayout->addWidget(m_problems);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(learner);
    layout->addWidget(problems, 1);

    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // Only the rows of the change are compared: with m_row 12, a change of rows 10 to
                // 15 refreshes, whichever columns it covers.
                if (topLeft.row() <= m_row && m_row <= bottomRight.row()) {
                    Refresh();
                }
            });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { ShowRow(0); });
    // Comes last, since it uses the view buttons, the try box, the verdict label and the problems
    // list made above.
    ShowRow(0);
}

// Left to the QWidget destructor, the child window would be deleted only after m_state, m_flow,
// m_clock and m_random are gone. Deleting it here also takes it off its parent, so it is not
// deleted twice.
LearnerView::~LearnerView() {
    // The window is made with this view's members; it goes before they do.
    delete m_form;
}

QWidget* LearnerView::MakeViewSwitch() {
    auto* row = new QWidget;
    row->setAccessibleName(tr("見せる場面"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("見せる場面:")));
    m_views = new QButtonGroup(this);
    const std::array<std::pair<Form2::View, QString>, 3> views{{
        {Form2::View::Question, tr("問題(&Q)")},
        {Form2::View::Right, tr("正解(&R)")},
        {Form2::View::Wrong, tr("不正解(&W)")},
    }};
    // Matched to `views` by index; keep both arrays in the same order.
    const std::array<const char*, 3> names{"viewQuestion", "viewRight", "viewWrong"};
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto* button = new QRadioButton(views[i].second);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setAccessibleName(WithoutMnemonic(button->text()));
        // The button's id is the view's enum value, which ApplyView casts back and ChooseView
        // looks up.
        m_views->addButton(button, static_cast<int>(views[i].first));
        layout->addWidget(button);
    }
    layout->addStretch();
    // Checked before the signal is connected, so no view is applied yet; the constructor's
    // ShowRow(0) does that.
    m_views->button(static_cast<int>(Form2::View::Question))->setChecked(true);
    // A switch toggles two buttons, the old one off and the new one on; acting on the second alone
    // applies the view once.
    connect(m_views, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            ApplyView();
        }
    });
    return row;
}

QWidget* LearnerView::MakeTryRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("答えを試す(&T):"));
    m_tryBox = new TextBox;
    m_tryBox->setObjectName(QStringLiteral("tryBox"));
    m_tryBox->setPlaceholderText(tr("学習者が打つ答え"));
    label->setBuddy(m_tryBox);
    m_tryBox->setAccessibleName(WithoutMnemonic(label->text()));
    m_judge = new QPushButton(tr("判定(&J)"));
    m_judge->setObjectName(QStringLiteral("judgeButton"));
    m_judge->setAutoDefault(false);
    m_judge->setAccessibleName(WithoutMnemonic(m_judge->text()));
    layout->addWidget(label);
    layout->addWidget(m_tryBox, 1);
    layout->addWidget(m_judge);
    connect(m_tryBox, &QLineEdit::returnPressed, this, &LearnerView::Judge);
    connect(m_judge, &QPushButton::clicked, this, &LearnerView::Judge);
    // textEdited reports the user's edits but not setText, and ShowRow clears the verdict itself.
    connect(m_tryBox, &QLineEdit::textEdited, this, &LearnerView::ClearVerdict);
    return row;
}

// The order matters: Refresh reads m_row, and it judges again while m_judged is set. Without
// ClearVerdict first, a new row would open with a verdict on an empty try.
void LearnerView::ShowRow(int row) {
    m_row = row;
    m_tryBox->ClearAndEndComposition();
    ClearVerdict();
    Refresh();
}

// The window follows through the toggle signal and ApplyView. If `view` is already checked, no
// signal comes and nothing is applied again.
void LearnerView::ChooseView(Form2::View view) { m_views->button(static_cast<int>(view))->setChecked(true); }

void LearnerView::Refresh() {
    const std::optional<QuestionRecord>& record = m_model.Record(m_row);
    // A row without a record is shown as an empty question.
    m_form->ShowQuestion(record ? *record : QuestionRecord());
    ApplyView();
    if (m_judged) {
        // This may flip the view: if "Kyoto" was judged wrong and the answer is then edited to
        // "Kyoto", the verdict turns right and the Right view is chosen. Judge does not call
        // Refresh, so the two cannot loop.
        Judge();  // the same try against the changed answer
    }
    m_problems->clear();
    for (const Problem& problem : m_model.ProblemsOf(m_row)) {
        auto* item = new QListWidgetItem(m_model.ProblemIcon(problem.severity),
                                         QuestionTableModel::ProblemTextWithColumn(problem));
        item->setData(ProblemColumnRole, QuestionTableModel::ColumnOfField(problem.field));
        m_problems->addItem(item);
    }
    if (m_problems->count() == 0) {
        // Rows count from 0 and questions from 1, so row 0 reads as 1 番.
        m_problems->addItem(tr("%1 番にはエラーも警告もありません。").arg(m_row + 1));
    }
}

// The verdict and the problems list are left alone, so until EndDraft they still speak of the
// question in the set, not of the draft.
void LearnerView::ShowDraft(int column, const QString& text) {
    m_form->ShowQuestion(m_model.DraftRecord(m_row, column, text));
    ApplyView();
}

void LearnerView::EndDraft() { Refresh(); }

// The group is exclusive and MakeViewSwitch checks one button, so there is a checked id to cast.
void LearnerView::ApplyView() { m_form->ShowView(static_cast<Form2::View>(m_views->checkedId())); }

void LearnerView::Judge() {
    // What is still being composed in the box belongs to the answer the user sees there.
    m_tryBox->CommitComposition();
    const std::optional<QuestionRecord>& record = m_model.Record(m_row);
    // A row without a record is judged against an empty answer.
    const bool right = QuizAccepts(m_tryBox->text(), record ? record->Answer : std::string());
    m_judged = true;
    const QString verdict = right ? tr("正解: クイズはこの答えを正解にします。")
                                  : tr("不正解: クイズはこの答えを正解にしません（大文字と小文字、全角と半角、"
                                       "空白も区別します）。");
    m_verdict->setText(verdict);
    m_tryBox->setAccessibleDescription(verdict);
    ChooseView(right ? Form2::View::Right : Form2::View::Wrong);
}

// The view is left as it is: after a wrong try, typing again removes the verdict but the window
// stays on the Wrong view.
void LearnerView::ClearVerdict() {
    m_judged = false;
    m_verdict->clear();
    m_tryBox->setAccessibleDescription(QString());
}

}  // namespace tamvesio
