#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <exception>
#include <thread>
#include <vector>

#include "ui/HelperThread.h"

class Picture;
class QWidget;

// Pictures built into the program that a window is about to show, read on a thread of their
// own while the window builds its controls and lays out its text; where no thread can be
// started, read at once. take() gives each as Pictures::builtInFor would, or throws its
// PictureError.
class PicturesAhead {
public:
    PicturesAhead(const QWidget& widget, const QStringList& names,
                  const ThreadStarter& start = startThread);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;
    // Waits until all are read; each name once.
    QPixmap take(const QString& name);
    // Shows the one of that name in the control, to be read again on a screen of another ratio.
    void show(const QString& name, Picture& picture);

private:
    struct Read {
        QString name;
        QString path;
        QImage image;
        std::exception_ptr error;
    };
    std::vector<Read> pictures_;
    std::thread reader_;
};
