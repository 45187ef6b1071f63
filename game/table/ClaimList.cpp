#include "game/table/ClaimList.h"

#include <QPainter>
#include <QPen>

#include "ui/accessibility/ScreenReader.h"
#include "ui/controls/FocusMark.h"

ClaimList::ClaimList(const QColor& focusMark, QWidget* parent)
    : QComboBox(parent), focusMark_(focusMark) {
    // A screen reader says nothing of a closed list's new choice: it is told. Only the
    // player's own choices are; the throw's, made while the list has no focus, is heard as the
    // list gets it.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && hasFocus()) {
            announce(this, itemText(index));
        }
    });
}

void ClaimList::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    if (!showsFocusMark(*this)) {
        return;
    }
    constexpr int width = 2;
    QPainter painter(this);
    painter.setPen(QPen(focusMark_, width, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen of even width straddles its line: inset by half of it, the outline lies inside.
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}
