#pragma once

#include <QLabel>
#include <QString>

#include "ui/Twips.h"

// A transparent label that always shows its caption as plain text: a name like "<b>x</b>" is
// shown as typed. A carriage return in the caption starts a new line.
class Label : public Twipped<QLabel> {
public:
    Label(QWidget* parent, const TwipRect& rect, const QString& caption = {});

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    void setTextColor(const QColor& color);

    // The width in twips, whole pixels, that the caption needs on one line in the label's font.
    float captionWidthTwips() const;

private:
    QString caption_;
};
