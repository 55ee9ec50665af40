#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A yes/no question. Escape answers yes, as the clerks are used to.
class YesNoFrm : public QDialog
{
    Q_OBJECT
public:
    explicit YesNoFrm(const QString &question, QWidget *parent = nullptr);

    bool answer() const { return m_answer; }

public slots:
    void reject() override; // Escape: yes

private:
    void answerWith(bool yes);

    QLabel *m_label;
    QPushButton *m_yes;
    QPushButton *m_no;
    bool m_answer = false;
};
