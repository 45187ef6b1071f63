#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <future>
#include <map>
#include <thread>

class QWidget;

// Pictures built into the program that a window is about to show, read on a thread of their
// own while the window builds its controls and lays out its text. take() gives each as
// builtInPictureFor would, or throws its PictureError.
class PicturesAhead {
public:
    PicturesAhead(const QWidget& widget, const QStringList& names);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Waits for the picture if it is still being read; each name once.
    QPixmap take(const QString& name);

private:
    std::map<QString, std::future<QImage>> pictures_;
    std::thread reader_;
};
