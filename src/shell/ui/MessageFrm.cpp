/*
 * Builds the message dialog: a bold, wrapped plain-text label over a single picture button, with a
 * one-shot timer that rejects the dialog after TimedInterval milliseconds when timed is set. The
 * button, Esc and the timer all end the dialog through reject, so the caller's exec returns the
 * same way whichever one closed it.
 */
#include "shell/ui/MessageFrm.h"

#include "shell/ui/Artwork.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

MessageFrm::MessageFrm(const QString &text, bool timed, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("MessageFrm"));
    setWindowTitle(QStringLiteral("پيام")); // shown in the task bar: an untitled one shows the Latin name
    setLayoutDirection(Qt::RightToLeft);
    setStyleSheet(QStringLiteral("#MessageFrm { background: #fdf8e4; border: 2px solid #2e5c8a; }"));

    m_label = new QLabel(text, this);
    m_label->setObjectName(QStringLiteral("Label"));
    m_label->setTextFormat(Qt::PlainText); // texts carry typed names: a "<" there is a letter, "\n" a line break
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    QFont font = m_label->font();
    font.setBold(true);
    // Example: a 9-point font becomes 12.6 points.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    m_label->setFont(font);
    m_label->setMinimumWidth(420);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OkCmd"));
    m_ok->setToolTip(QStringLiteral("خروج"));
    m_ok->setIcon(QIcon(Artwork::picture(QStringLiteral("Exit1IMG"), QSize(72, 40))));
    m_ok->setIconSize(QSize(72, 40));
    m_ok->setFlat(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::reject); // the cancel button: Esc closes too

    // The timer is always created, so timer() never returns null; it only starts when timed is
    // set.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% early
    m_timer->setInterval(TimedInterval);
    connect(m_timer, &QTimer::timeout, this, &QDialog::reject);
    if (timed)
        m_timer->start();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 28, 36, 18);
    layout->setSpacing(18);
    layout->addWidget(m_label);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Focus on the button lets the keyboard close the message at once.
    m_ok->setFocus();
}
