#pragma once

#include <QScrollArea>

// A window's body of many boxes that scrolls only when the screen is too small for it, while
// the window's commands stay outside it, always in view. It asks for the body's own size,
// bounded by the room the screen leaves once reserved (the window's other rows, its margins
// and frame) is taken off.
class ScrollBody : public QScrollArea
{
    Q_OBJECT
public:
    ScrollBody(QWidget *body, QWidget *parent, QSize reserved = QSize(60, 150));

    QSize sizeHint() const override;
    // The same: a window is otherwise laid out at two thirds of the screen, and would scroll
    // a body that fits.
    QSize minimumSizeHint() const override;

private:
    QSize m_reserved;
};
