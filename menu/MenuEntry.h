#pragma once

#include <QObject>

#include "ui/Label.h"

// An entry of the menu column: a label that reports clicks and the pointer moving over it.
class MenuEntry : public Label {
    Q_OBJECT

public:
    MenuEntry(QWidget* parent, const TwipRect& rect, const QString& caption);

signals:
    void clicked();
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
