/*
 * Shows one picture in a borderless dialog placed at the middle of the primary screen's free area,
 * and repaints it stretched over the whole window on each paint event.
 */
#include "personnel/ui/OnePic.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

OnePic::OnePic(const QImage &picture, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_picture(picture)
{
    setObjectName(QStringLiteral("OnePic"));
    setWindowTitle(QStringLiteral("تصوير كارمند")); // shown in the task bar: an untitled one shows the Latin name
    setLayoutDirection(Qt::RightToLeft);
    resize(420, 520);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void OnePic::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A null image paints nothing, so the window shows only its own background.
    if (!m_picture.isNull())
        painter.drawImage(rect(), m_picture);
}
