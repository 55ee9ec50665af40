#pragma once

#include <QObject>

class QWidget;

// Data-entry windows see keys first: Enter moves to the next field and selects its text.
class EnterMovesFocus : public QObject
{
public:
    explicit EnterMovesFocus(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
