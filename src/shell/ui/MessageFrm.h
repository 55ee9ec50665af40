#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// A message for the clerk: stays until closed, or closes itself after three seconds.
class MessageFrm : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TimedInterval = 3000;

    MessageFrm(const QString &text, bool timed, QWidget *parent = nullptr);

    QTimer *timer() const { return m_timer; }

private:
    QLabel *m_label;
    QPushButton *m_ok;
    QTimer *m_timer;
};
