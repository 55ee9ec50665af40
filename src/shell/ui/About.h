#pragma once

#include <QDialog>

// The About window: a picture; any click or key closes it.
class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);

    // The lines under the title, with the program's version.
    static QString versionText();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
