#include "app/Application.h"

#include <QApplication>

#include "ui/SharpPictures.h"

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Pluffern"));
    // Text is painted in the application's direction, whatever its window's: "<" would turn
    // into ">".
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setWindowIcon(programIcon());
}
