#pragma once

#include <QColor>
#include <QGroupBox>

// A group frame: an etched outline whose top edge runs through the middle of the caption, which
// interrupts it. It draws itself, so it looks the same under every widget style.
class GroupFrame final : public QGroupBox {
public:
    GroupFrame(const QString& caption, const QColor& captionColour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor captionColour_;
};
