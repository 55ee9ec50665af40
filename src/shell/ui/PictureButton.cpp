#include "shell/ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QPixmap &normal, std::function<QPixmap()> highlighted, QWidget *parent)
    : QAbstractButton(parent), m_normal(normal), m_drawHighlighted(std::move(highlighted))
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(normal.size());
}

void PictureButton::setHighlighted(bool on)
{
    if (m_highlighted != on) {
        m_highlighted = on;
        update();
    }
}

void PictureButton::paintEvent(QPaintEvent *)
{
    if (m_highlighted && m_highlightedPixmap.isNull() && m_drawHighlighted)
        m_highlightedPixmap = m_drawHighlighted();
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(0.4); // its window is not there yet
    painter.drawPixmap(0, 0, m_highlighted ? m_highlightedPixmap : m_normal);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMovedOver();
    QAbstractButton::mouseMoveEvent(event);
    // The base class ignores a move without a pressed button, which would pass it on to
    // the background and clear the highlight just set.
    event->accept();
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    emit mouseMovedOver();
    QAbstractButton::enterEvent(event);
}
