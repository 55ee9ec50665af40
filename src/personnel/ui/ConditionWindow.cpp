/*
 * Base for the search condition windows: a right-to-left form dialog that subclasses fill with
 * labelled boxes and lists before calling finish, which adds OK and Exit. Construction clears the
 * working state's search selection. OK stores the subclass's filter() through SearchState::set and
 * accepts, while Exit or Escape clears the selection again, so the opener finds either a confirmed
 * filter or none.
 */
#include "personnel/ui/ConditionWindow.h"

#include "family/ui/OkExitButtons.h"
#include "common/Numbers.h"
#include "personnel/SearchState.h"
#include "family/ui/EnterMovesFocus.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Digits and control keys only, the way the code boxes take keys.
class DigitKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    // Swallows a key press whose first character Numbers::IsNumericKey rejects; presses with no
    // text, such as arrows or Backspace, pass through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        return !text.isEmpty() && !Numbers::IsNumericKey(text.at(0).unicode());
    }
};

} // namespace

ConditionWindow::ConditionWindow(AppContext context, const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(objectName);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(caption);
    // Cleared at once, so that an opener never reads a filter left behind by an earlier window.
    SearchState::clear(m_context.state);
    m_form = new QFormLayout(this);
}

QLineEdit *ConditionWindow::addText(const QString &objectName, const QString &label, int maxLength, bool digitsOnly)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (digitsOnly)
        edit->installEventFilter(new DigitKeys(edit));
    m_form->addRow(label, edit);
    return edit;
}

QComboBox *ConditionWindow::addCombo(const QString &objectName, const QString &label, const QStringList &items)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(objectName);
    combo->addItems(items);
    // Starts with nothing chosen, which chosenText and chosenPosition report as empty.
    combo->setCurrentIndex(-1);
    m_form->addRow(label, combo);
    return combo;
}

void ConditionWindow::finish()
{
    const OkExitButtons buttons = makeOkExitButtons(this);
    QPushButton *ok = buttons.ok, *exit = buttons.exit;
    m_form->addRow(buttons.row);
    connect(ok, &QPushButton::clicked, this, &ConditionWindow::confirm);
    connect(exit, &QPushButton::clicked, this, &ConditionWindow::reject);
    new EnterMovesFocus(this);
}

QString ConditionWindow::chosenText(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

std::optional<int> ConditionWindow::chosenPosition(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? std::nullopt : std::optional<int>(combo->currentIndex());
}

void ConditionWindow::confirm()
{
    SearchState::set(m_context.state, filter());
    accept();
}

void ConditionWindow::reject()
{
    // Overrides QDialog::reject so that Escape, which calls reject, clears the selection just as
    // Exit does.
    SearchState::clear(m_context.state);
    QDialog::reject();
}
