#pragma once

#include <QImage>
#include <QLabel>

// A framed box that shows a picture whole with its proportions kept (a photograph is never
// stretched to the box), centred, redrawn when the box changes size.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    PictureBox(const QString &objectName, QSize size, QWidget *parent);

    // A null image empties the box.
    void setPicture(const QImage &picture);
    // The picture as given, not as drawn.
    const QImage &picture() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void draw();

    QImage m_picture;
};
