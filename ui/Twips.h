#pragma once

#include <QRect>

#include "model/TwipRect.h"

class QWidget;

// Positions and sizes are kept in twips, as single-precision values; pixels exist only for
// drawing. At the usual screen setting one pixel is 15 twips.
inline constexpr float twipsPerPixel = 15.0f;

// The game's windows, the start screen and the table, are all of this size.
inline constexpr float windowWidthTwips = 9540.0f;
inline constexpr float windowHeightTwips = 7410.0f;

int toPixels(float twips);

// Edges are rounded, so rectangles that meet in twips meet in pixels.
QRect toPixels(const TwipRect& rect);

// A widget placed in twips. Moving or resizing it changes the twip geometry first and derives
// the pixel geometry from it, so fractions of a pixel are never lost.
template <class Widget>
class Twipped : public Widget {
public:
    using Widget::Widget;

    const TwipRect& twips() const { return rect_; }
    void setTwips(const TwipRect& rect) {
        rect_ = rect;
        sync();
    }

    float leftTwips() const { return rect_.left; }
    float topTwips() const { return rect_.top; }
    float widthTwips() const { return rect_.width; }
    float heightTwips() const { return rect_.height; }

    void setLeftTwips(float left) {
        rect_.left = left;
        sync();
    }
    void setTopTwips(float top) {
        rect_.top = top;
        sync();
    }
    void setWidthTwips(float width) {
        rect_.width = width;
        sync();
    }
    void setHeightTwips(float height) {
        rect_.height = height;
        sync();
    }

private:
    void sync() { this->setGeometry(toPixels(rect_)); }

    TwipRect rect_;
};

// Places a control that never moves.
void placeTwips(QWidget* widget, const TwipRect& rect);
