#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A yes/no question. Escape answers yes, as the clerks are used to; when yes destroys data
// a stray Escape must not, so there Escape answers no and the focus starts on no.
class YesNoFrm : public QDialog
{
    Q_OBJECT
public:
    enum class Stakes { Ordinary, Destructive };

    explicit YesNoFrm(const QString &question, QWidget *parent = nullptr, Stakes stakes = Stakes::Ordinary);

    bool answer() const { return m_answer; }

public slots:
    void reject() override; // Escape: yes, or no when yes destroys data

private:
    void answerWith(bool yes);

    QLabel *m_label;
    QPushButton *m_yes;
    QPushButton *m_no;
    Stakes m_stakes;
    bool m_answer = false;
};
