// A dialog of the title window's size saying "hello", as the quiz's windows are shown in the page. As in the
// quiz, main returns and the page runs the event loop: the application and the window live on the heap.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
    new QApplication(argc, argv);
    auto* window = new QLabel(QStringLiteral("hello"), nullptr, Qt::Dialog);
    window->setAlignment(Qt::AlignCenter);
    window->setFixedSize(657, 333);
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
    window->show();
    return 0;
}
