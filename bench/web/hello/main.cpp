// A dialog of the title window's size saying "hello", as the quiz's windows are shown in the page.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("hello"), nullptr, Qt::Dialog);
    window.setAlignment(Qt::AlignCenter);
    window.setFixedSize(657, 333);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
