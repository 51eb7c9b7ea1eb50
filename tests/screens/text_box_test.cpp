// The answer and count boxes hand over everything the user sees in them, composition included.
#include <QInputMethodEvent>
#include <QTest>
#include <memory>

#include "screens/text_box.h"

namespace tamvesio {

namespace {

// Plays the input method. A preedit alone shows or changes a composition, a commit string with an
// empty preedit ends it with that text, and both empty cancel it. The event is handled before this
// returns, so the box can be checked straight away.
void Compose(QWidget* box, const QString& preedit, const QString& commit = {}) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(box, &event);
}

}  // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void compositionEndsUpInTheText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("composing");
        QTest::addRow("composition only") << QString() << QStringLiteral("答え");
        QTest::addRow("composition after typed text") << QStringLiteral("Look ") << QStringLiteral("ａｔ");
    }
    // With "Look " typed and "ａｔ" composing, the text stays "Look " until the box is told to
    // commit, then becomes "Look ａｔ".
    void compositionEndsUpInTheText() {
        QFETCH(QString, typed);
        QFETCH(QString, composing);
        TextBox box;
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, typed);
        Compose(&box, composing);
        QCOMPARE(box.text(), typed);  // still composing: not part of the text yet

        box.CommitComposition();
        QCOMPARE(box.text(), typed + composing);
    }

    // The committed text differs from the composed one on purpose: only the committed form may
    // appear, and with the composition over, the box's own commit has nothing left to add.
    void compositionTheInputMethodCommittedIsNotAddedAgain() {
        TextBox box;
        box.show();
        box.setFocus();
        Compose(&box, QStringLiteral("きをつけて"));
        Compose(&box, QString(), QStringLiteral("気をつけて"));
        box.CommitComposition();
        QCOMPARE(box.text(), QStringLiteral("気をつけて"));
    }

    // ibus with Mozc hands a composition over once more after a reset, and Qt resets it after committing it
    // on a change of focus: whoever committed first, the text goes in once.
    void compositionHandedOverLateGoesInOnce_data() {
        QTest::addColumn<bool>("takenByTheBox");
        QTest::addRow("the box took it") << true;
        QTest::addRow("the input method committed it") << false;
    }
    void compositionHandedOverLateGoesInOnce() {
        QFETCH(bool, takenByTheBox);
        TextBox box;
        box.show();
        box.setFocus();
        Compose(&box, QStringLiteral("おｋ"));
        if (takenByTheBox) {
            box.CommitComposition();
        } else {
            Compose(&box, QString(), QStringLiteral("おｋ"));
        }
        // The same commit once more, with no new preedit before it. On both paths the text is
        // already in the box, so this one must be dropped.
        Compose(&box, QString(), QStringLiteral("おｋ"));
        QCOMPARE(box.text(), QStringLiteral("おｋ"));
    }

    void sameTextComposedAgainGoesInAgain() {
        TextBox box;
        box.show();
        box.setFocus();
        Compose(&box, QStringLiteral("おｋ"));
        box.CommitComposition();
        // This new preedit is what sets the case apart from a late handover: the same text is
        // committed next, but it belongs to a second composition and must count. Comparing texts
        // alone would wrongly drop it.
        Compose(&box, QStringLiteral("おｋ"));
        Compose(&box, QString(), QStringLiteral("おｋ"));
        QCOMPARE(box.text(), QStringLiteral("おｋおｋ"));
    }

    void clearingDropsTheCompositionEvenWhenHandedOverLate() {
        TextBox box;
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, "answer");
        Compose(&box, QStringLiteral("あいう"));
        box.ClearAndEndComposition();
        QCOMPARE(box.text(), QString());
        // The cleared composition arrives late. It never entered the text, yet it must be dropped
        // just like one the box had taken.
        Compose(&box, QString(), QStringLiteral("あいう"));
        QCOMPARE(box.text(), QString());

        // Dropping must end with the old composition: a new one goes in as usual.
        Compose(&box, QStringLiteral("おｋ"));
        box.CommitComposition();
        QCOMPARE(box.text(), QStringLiteral("おｋ"));
    }

    // The count box's composition, handed over after the title has closed, must not start the first answer.
    void compositionHandedOverLateReachesNoOtherBox() {
        // Held by pointer so that the first box can be destroyed in the middle of the test, before
        // the second one exists.
        auto title = std::make_unique<TextBox>();
        title->show();
        title->setFocus();
        Compose(title.get(), QStringLiteral("２"));
        title->CommitComposition();
        QCOMPARE(title->text(), QStringLiteral("２"));
        title.reset();

        TextBox answer;
        answer.show();
        answer.setFocus();
        // The new box never showed this composition and still has to refuse its text.
        Compose(&answer, QString(), QStringLiteral("２"));
        QCOMPARE(answer.text(), QString());
    }

    void cancelledCompositionLeavesNothing() {
        TextBox box;
        box.show();
        box.setFocus();
        Compose(&box, QStringLiteral("てすと"));
        // Neither preedit nor commit string: the user gave the composition up, so the commit that
        // follows must find nothing to add.
        Compose(&box, QString());
        box.CommitComposition();
        QCOMPARE(box.text(), QString());
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::TextBoxTest)
#include "text_box_test.moc"
