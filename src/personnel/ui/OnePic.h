#pragma once

#include <QDialog>
#include <QImage>

// One picture stretched over a borderless, centred window; Escape closes it.
class OnePic : public QDialog
{
    Q_OBJECT
public:
    explicit OnePic(const QImage &picture, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
