/*
 * A framed label keeps the given image and shows a copy scaled to fit. Both setPicture and every
 * resize go through draw, so the pixmap follows the box's size.
 */
#include "family/ui/PictureBox.h"

#include <QPixmap>

PictureBox::PictureBox(const QString &objectName, QSize size, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setFixedSize(size);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    draw();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    draw();
}

void PictureBox::draw()
{
    if (m_picture.isNull()) {
        clear();
        return;
    }
    // contentsRect leaves out the frame, so the picture fits inside the border.
    const QSize room = contentsRect().size();
    setPixmap(QPixmap::fromImage(m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
