#pragma once

// A rectangle on a window, in twips. At the usual screen setting one pixel is 15 twips.
struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};
