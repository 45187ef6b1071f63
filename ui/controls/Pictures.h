#pragma once

#include <QPixmap>
#include <QString>

class Picture;
class QWidget;

// How the windows get their pictures: by name, from the gfx/ folder beside the program or built
// into the program, read at the device pixel ratio of the screen they are shown on (see
// PictureSource.h). Each throws PictureError for a picture that cannot be read.
class Pictures {
public:
    // Shows gfx/<fileName> in the control at its ratio; moved to a screen of another ratio, the
    // control reads it again.
    static void show(Picture& picture, const QString& fileName);
    // The same for the picture built into the program under that name.
    static void showBuiltIn(Picture& picture, const QString& name);
    // The built-in picture at the ratio of the screen the widget is shown on, for a control that
    // shows it later.
    static QPixmap builtInFor(const QWidget& widget, const QString& name);
    // The built-in picture as it is, one device pixel a pixel.
    static QPixmap builtIn(const QString& name);
};
