#pragma once

#include <QColor>
#include <QComboBox>

// The list of claims: a plain combo box that outlines itself while it has the focus and the
// keyboard leads, since the widget style draws no focus frame that shows on its black.
class ClaimList : public QComboBox {
public:
    ClaimList(const QColor& focusMark, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor focusMark_;
};
