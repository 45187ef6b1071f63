#pragma once

#include <QImage>
#include <QString>

// The pictures built into the program, each decoded once and kept for the program's life: they
// cannot change while it runs, and the table shows a speech bubble or the coaster again and
// again. Any thread may ask.
class BuiltInImages {
public:
    using Decoder = QImage (*)(const QString& path);

    // The built-in picture at `path` as `decode` reads it: read the first time it is asked for,
    // kept afterwards. What `decode` throws passes on, and nothing is kept.
    static QImage image(const QString& path, Decoder decode);
    // Lets go of every kept picture: tests read them afresh, on the threads they look at.
    static void forgetAll();
};
