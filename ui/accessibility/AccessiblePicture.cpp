/*
 * Presents a picture control as a graphic and answers Qt's image interface from the widget's
 * description, the picture shown and the control's place.
 */
#include "ui/accessibility/AccessiblePicture.h"

#include "ui/controls/Picture.h"

AccessiblePicture::AccessiblePicture(Picture* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic) {}

Picture* AccessiblePicture::picture() const {
    return static_cast<Picture*>(widget());
}

void* AccessiblePicture::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ImageInterface) {
        return static_cast<QAccessibleImageInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessiblePicture::imageDescription() const {
    return widget()->accessibleDescription();
}

QSize AccessiblePicture::imageSize() const {
    // Size without the device pixel ratio: 200 by 100 pixels at ratio 2 count as 100 by 50.
    return picture()->picture().deviceIndependentSize().toSize();
}

QPoint AccessiblePicture::imagePosition() const {
    return rect().topLeft();
}
