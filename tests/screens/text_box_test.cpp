// The answer and count boxes hand over everything the user sees in them, composition included.
#include <QInputMethodEvent>
#include <QTest>

#include "screens/text_box.h"

namespace tamvesio {

namespace {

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

    void compositionTheInputMethodCommittedIsNotAddedAgain() {
        TextBox box;
        box.show();
        box.setFocus();
        Compose(&box, QStringLiteral("きをつけて"));
        Compose(&box, QString(), QStringLiteral("気をつけて"));
        box.CommitComposition();
        QCOMPARE(box.text(), QStringLiteral("気をつけて"));
    }

    void cancelledCompositionLeavesNothing() {
        TextBox box;
        box.show();
        box.setFocus();
        Compose(&box, QStringLiteral("てすと"));
        Compose(&box, QString());
        box.CommitComposition();
        QCOMPARE(box.text(), QString());
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::TextBoxTest)
#include "text_box_test.moc"
