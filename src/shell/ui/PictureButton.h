#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <functional>

// A button that is only a picture, with a second picture while highlighted. The second is
// drawn the first time it is shown: most starts never highlight most buttons.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QPixmap &normal, std::function<QPixmap()> highlighted, QWidget *parent = nullptr);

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
    std::function<QPixmap()> m_drawHighlighted;
    QPixmap m_highlightedPixmap;
    bool m_highlighted = false;
};
