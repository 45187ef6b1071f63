#pragma once

#include <QObject>

#include "ui/controls/Label.h"

// An entry of the menu column: a label that reports clicks and the pointer moving over it. Tab
// reaches it, with a dotted mark around its caption, and Space or Return chooses it when the key
// is let go, as a push button does, so a held key chooses once and is up before anything the
// entry opens. A click takes the focus from any entry: Space or Return would choose that one.
class MenuEntry : public Label {
    Q_OBJECT

public:
    MenuEntry(QWidget* parent, const TwipRect& rect, const QString& caption);

public slots:
    // Chooses the entry, as a click does.
    void click();

signals:
    void clicked();
    void pointerMoved();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    // The key that went down on the entry and is not up yet, or 0.
    int keyDown_ = 0;
};
