#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button that is only a picture, with a second picture while highlighted.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QPixmap &normal, const QPixmap &highlighted, QWidget *parent = nullptr);

    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }
    QSize sizeHint() const override { return m_normal.size(); }

signals:
    void mouseMovedOver();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_highlightedPixmap;
    bool m_highlighted = false;
};
