/*
 * Asks one yes/no question in a fixed-size right-to-left dialog and keeps the answer for the
 * caller to read through answer(). The yes button, the no button and Escape (through reject) all
 * end in answerWith, which stores the answer and then closes the dialog as Accepted or Rejected.
 * The Stakes value given at construction decides two things: which button starts with focus, and
 * what Escape answers.
 */
#include "shell/ui/YesNoFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

YesNoFrm::YesNoFrm(const QString &question, QWidget *parent, Stakes stakes)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::Tool), m_stakes(stakes)
{
    setObjectName(QStringLiteral("YesNoFrm"));
    setWindowTitle(QStringLiteral("پرسش")); // an untitled window would show the program's Latin name
    setLayoutDirection(Qt::RightToLeft);
    // the focused button light green, the other light blue
    setStyleSheet(QStringLiteral("QPushButton { background: #c0c0ff; min-width: 90px; min-height: 34px; font-weight: bold; }"
                                 "QPushButton:focus { background: #c0ffc0; }"));

    m_label = new QLabel(question, this);
    m_label->setObjectName(QStringLiteral("Label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(340);
    QFont font = m_label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    m_label->setFont(font);

    m_yes = new QPushButton(QStringLiteral("بلي"), this);
    m_yes->setObjectName(QStringLiteral("OkCmd"));
    m_no = new QPushButton(QStringLiteral("خير"), this);
    m_no->setObjectName(QStringLiteral("Command1"));
    connect(m_yes, &QPushButton::clicked, this, [this] { answerWith(true); });
    connect(m_no, &QPushButton::clicked, this, [this] { answerWith(false); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addWidget(m_label);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The size is taken only after the label and buttons are laid out, so the fixed size fits the
    // wrapped question and both buttons.
    setFixedSize(sizeHint());
    // Enter presses the focused button: start on the one that keeps the data
    (m_stakes == Stakes::Destructive ? m_no : m_yes)->setFocus();
}

void YesNoFrm::reject()
{
    // Escape comes here: Ordinary stakes answer yes, Destructive stakes answer no.
    answerWith(m_stakes != Stakes::Destructive);
}

void YesNoFrm::answerWith(bool yes)
{
    // The answer is stored before done() so that anything reacting to the dialog finishing already
    // reads the right value.
    m_answer = yes;
    done(yes ? QDialog::Accepted : QDialog::Rejected);
}
