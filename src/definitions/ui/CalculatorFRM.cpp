/*
 * Desk calculator dialog in which every button and handled key goes through press(). press() runs
 * the action on CalculatorMachine, shows the machine's display text and puts focus back on the
 * display. The dialog filters the keys of itself and each child, mapping digits, operators, Enter,
 * Backspace, Space and ` to the same actions as the buttons. It swallows every other key, and
 * Escape closes it. The 00 and 000 keys enter digit 0 with factor 100 or 1000, and a digit the
 * machine refuses makes a beep.
 */
#include "definitions/ui/CalculatorFRM.h"

#include "common/TypedNumber.h"
#include "definitions/CalculationTexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CalculatorFRM::CalculatorFRM(AppContext context, QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(context);
    setObjectName(QStringLiteral("CalculatorFRM"));
    setWindowTitle(CalculationTexts::CalculatorCaption());
    setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QVBoxLayout(this);
    m_display = new QLineEdit(this);
    m_display->setObjectName(QStringLiteral("Text1"));
    m_display->setReadOnly(true);
    m_display->setLayoutDirection(Qt::LeftToRight);
    // absolute: a Persian error text would otherwise go to the other side
    m_display->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    layout->addWidget(m_display);

    // a keypad keeps its usual arrangement (7 at the left) in a right-to-left window
    auto *keypad = new QWidget(this);
    keypad->setObjectName(QStringLiteral("Keypad"));
    keypad->setLayoutDirection(Qt::LeftToRight);
    auto *keys = new QGridLayout(keypad);
    keys->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(keypad);
    auto button = [this](const QString &name, const QString &caption, const std::function<void()> &action) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Buttons take no focus and are never auto-default, so a click leaves focus on the display
        // and Enter reaches the key filter.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        // Clicks go through press so that the display is refreshed after each one.
        connect(b, &QPushButton::clicked, this, [this, action] { press(action); });
        return b;
    };
    auto key = [keys, &button](const QString &name, const QString &caption, int row, int column,
                               const std::function<void()> &action) {
        keys->addWidget(button(name, caption, action), row, column);
    };
    // Row 3-(d+2)/3 and column (d-1)%3 give 7 8 9 on row 0, 1 2 3 on row 2 and 0 at row 3, column
    // 0, next to 00 and 000; the operators fill column 3.
    for (int d = 0; d <= 9; ++d)
        key(QStringLiteral("NumCMD(%1)").arg(d), QString::number(d), 3 - (d + 2) / 3, d == 0 ? 0 : (d - 1) % 3,
            [this, d] { typeDigit(d, 10); });
    key(QStringLiteral("NumCMD(10)"), QStringLiteral("00"), 3, 1, [this] { typeDigit(0, 100); });
    key(QStringLiteral("NumCMD(11)"), QStringLiteral("000"), 3, 2, [this] { typeDigit(0, 1000); });
    key(QStringLiteral("Command1"), QStringLiteral("+"), 0, 3, [this] { m_machine.operation(u'+'); });
    key(QStringLiteral("Command2"), QStringLiteral("-"), 1, 3, [this] { m_machine.operation(u'-'); });
    key(QStringLiteral("Command3"), QStringLiteral("x"), 2, 3, [this] { m_machine.operation(u'*'); });
    key(QStringLiteral("Command4"), QStringLiteral("/"), 3, 3, [this] { m_machine.operation(u'/'); });
    key(QStringLiteral("Command6"), QStringLiteral("="), 4, 3, [this] { m_machine.equals(); });
    key(QStringLiteral("Command5"), QString(QChar(0x2190)), 4, 0, [this] { m_machine.backspace(); });
    key(QStringLiteral("Command7"), QStringLiteral("CE"), 4, 1, [this] { m_machine.clearEntry(); });
    key(QStringLiteral("Command8"), QStringLiteral("AC"), 4, 2, [this] { m_machine.clearAll(); });
    // the exit button is the window's, not the keypad's: at the right like the rest
    layout->addWidget(button(QStringLiteral("Command9"), CalculationTexts::ExitTip(), [this] { reject(); }), 0, Qt::AlignLeft);

    // Installed after every widget exists, so each child's keys come here before the child sees
    // them.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    m_display->setFocus();
}

void CalculatorFRM::typeDigit(int d, int factor)
{
    // digit() returns false when the machine refuses the digit.
    if (!m_machine.digit(d, factor))
        QApplication::beep();
}

void CalculatorFRM::press(const std::function<void()> &action)
{
    action();
    m_display->setText(m_machine.display());
    m_display->setFocus();
}

bool CalculatorFRM::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses and shortcut overrides are handled; other events take the default path.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // no shortcut takes a key from the calculator
        return true;
    }
    const QString text = key->text();
    const QChar c = text.size() == 1 ? text[0] : QChar();
    // Any character that TypedNumber::digitValue maps to 0..9 types that digit.
    if (const int d = TypedNumber::digitValue(c); d >= 0) {
        press([this, d] { typeDigit(d, 10); });
    } else if (c == u'\\') {
        press([this] { typeDigit(0, 100); });
    } else if (c == u'.') {
        press([this] { typeDigit(0, 1000); });
    } else if (c == u'+' || c == u'-' || c == u'*' || c == u'/') {
        press([this, c] { m_machine.operation(c); });
    } else if (c == u'=' || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        press([this] { m_machine.equals(); });
    } else if (key->key() == Qt::Key_Backspace) {
        press([this] { m_machine.backspace(); });
    } else if (key->key() == Qt::Key_Space) {
        press([this] { m_machine.clearEntry(); });
    } else if (c == u'`') {
        press([this] { m_machine.clearAll(); });
    } else if (key->key() == Qt::Key_Escape) {
        reject();
    }
    // Every key press is consumed, known or not, so a letter never reaches the display or another
    // child.
    return true;
}
