#pragma once

#include "ui/controls/Label.h"

class QPainter;

// The help text. Its lines wrap at word boundaries, and a word wider than the whole label (the
// rule of hyphens under the heading) breaks where it must instead of being cut off. Lines follow
// each other at the font's height, with no extra leading, as in the classic Windows label.
class HelpLabel : public Label {
public:
    using Label::Label;

    // The height the text takes at the label's width.
    qreal textHeight() const { return layOut(nullptr); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out line by line, draws it when given a painter, and returns its height.
    qreal layOut(QPainter* painter) const;
};
