#pragma once

#include <QAccessibleWidget>

class Picture;

// A picture control as screen readers see it: a graphic named by its accessible name, also
// while it shows no picture yet, as a die does before the first throw.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePicture(Picture* picture);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    Picture* picture() const;
};
