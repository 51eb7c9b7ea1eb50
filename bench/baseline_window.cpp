// The yardstick for the program's start-up: a bare Qt Widgets window of the title window's client size with
// one label in the title's Mincho face, so that whatever the program costs beyond it is ours, not Qt's or the
// font's.
//
// With --count-box it also holds, hidden, a line edit with "20" in the bold Gothic of the title's count box:
// a line edit lays its text out as soon as it is made, so this one window starts fontconfig before it is
// mapped, as the title window must. The difference between the two shows what that costs.
//
// With --size WIDTHxHEIGHT the window takes that size instead: the question editor's, to tell what a window of
// its size costs Qt and the X server alone.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    bool countBox = false;
    QSize size(657, 333);
    for (int i = 1; i < argc; ++i) {
        int width = 0;
        int height = 0;
        if (std::strcmp(argv[i], "--count-box") == 0) {
            countBox = true;
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
            size = QSize(width, height);
            ++i;
        } else {
            std::fprintf(stderr, "usage: baseline_window [--count-box] [--size WIDTHxHEIGHT]\n");
            return 2;
        }
    }
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tamvesio"));
    window.setFixedSize(size);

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

    if (countBox) {
        auto* box = new QLineEdit(QStringLiteral("20"), &window);
        QFont gothic(QStringLiteral("IPAPGothic"));
        gothic.setPointSize(12);
        gothic.setBold(true);
        box->setFont(gothic);
        box->setGeometry(424, 232, 41, 25);
        box->hide();
    }

    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
