#pragma once

#include <QColor>
#include <QPushButton>

// A push button in one flat colour with a raised edge: sunk while pressed, else outlined in dots
// of its caption's colour while it has the focus; its caption greyed while disabled. It draws
// itself, so it looks the same under every widget style, which would turn its colour into a
// gradient.
class FlatButton final : public QPushButton {
public:
    struct Colours {
        QColor face;
        QColor caption;
        QColor disabledCaption;
    };

    FlatButton(const QString& caption, const Colours& colours, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colours colours_;
};
