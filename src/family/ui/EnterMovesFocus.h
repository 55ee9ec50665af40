#pragma once

#include <QObject>

class QWidget;

// Data-entry windows see keys first: Enter moves to the next field and selects its text.
class EnterMovesFocus : public QObject
{
public:
    explicit EnterMovesFocus(QWidget *window);

    // A window opens in its first box that takes typing, its text selected as Enter leaves
    // every later box: typing replaces a new record's "-" instead of following it.
    static void startAtFirstBox(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
