// The floors the game's start-up and memory are measured against: a bare Qt Widgets window of
// the game's size, or the same with one label and one line edit, the least a window with text
// needs. Usage: bench_reference bare|text

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Referenz"));
    window.setFixedSize(636, 494);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        auto* label = new QLabel(QStringLiteral("Dein Name:"), &window);
        label->setGeometry(120, 80, 97, 17);
        auto* edit = new QLineEdit(QStringLiteral("Spieler 1"), &window);
        edit->setGeometry(200, 80, 81, 19);
        edit->setFocus();
    }
    window.show();
    return app.exec();
}
