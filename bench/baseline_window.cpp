// The yardstick for the program's start-up: a bare Qt Widgets window of the title window's client size with
// one label in the title's Mincho face, so that whatever the program costs beyond it is ours, not Qt's or the
// font's.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tamvesio"));
    window.setFixedSize(657, 333);

    // The title's first letter where it comes to rest, in the same face, size and colour.
    QLabel label(QStringLiteral("T"), &window);
    QFont font(QStringLiteral("IPAPMincho"));
    font.setPointSize(72);
    font.setBold(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label.setPalette(palette);
    label.setGeometry(67, 24, 97, 97);

    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
