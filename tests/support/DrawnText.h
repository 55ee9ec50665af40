#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPair>

namespace DrawnText {

// The first and last columns where a box's text draws anything (-1 when nothing), found
// by drawing the box with and without its text. The box loses its focus first: a blinking
// caret would count as drawn text.
inline QPair<int, int> inkColumns(QLineEdit *box)
{
    box->clearFocus();
    const QString text = box->text();
    const QImage with = box->grab().toImage();
    box->clear();
    const QImage without = box->grab().toImage();
    box->setText(text);
    int first = -1;
    int last = -1;
    for (int x = 0; x < with.width(); ++x)
        for (int y = 0; y < with.height(); ++y)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// True when the box's text sits at its right edge.
inline bool atRightEdge(QLineEdit *box)
{
    const auto [first, last] = inkColumns(box);
    const int rightGap = box->width() - 1 - last;
    return first >= 0 && rightGap < first && rightGap < 12;
}

} // namespace DrawnText
