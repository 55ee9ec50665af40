/*
 * Builds the new-list dialog around NewListDate, which proposes the year, month and day from the
 * last history entry and today's year and month, and which checks each value. Leaving a box
 * rewrites it with the checked text, and the month box and the month-name combo keep each other in
 * step. OK runs all three checks again and asks m_date for a refusal. Only when there is none does
 * it run MonthListCreation with a progress bar, and the dialog is accepted only when creation
 * returns true.
 */
#include "payroll/ui/NewList.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "common/Calendar.h"
#include "common/TypedNumber.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/FocusColours.h"
#include "family/ui/OkExitButtons.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListCreation.h"
#include "family/ui/ProgressRepaint.h"
#include "storage/DataLink.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Makes one of the three date boxes, named, limited to maxLength characters and fixed in width.
QLineEdit *dateBox(QWidget *parent, const char *name, int maxLength, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    box->setFixedWidth(width);
    return box;
}

} // namespace

NewList::NewList(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context),
      m_date(HistoryStore::last(context.data.base()), context.state.TodayYear, context.state.TodayMonth)
{
    setObjectName(QStringLiteral("NewList"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("ايجاد ليست جديد ماهانه"));

    // The year box takes up to 5 characters; the month and day boxes take up to 3.
    m_year = dateBox(this, "YT", 5, 70);
    m_month = dateBox(this, "MT", 3, 50);
    m_monthName = new QComboBox(this);
    m_monthName->setObjectName(QStringLiteral("MC"));
    m_monthName->addItems(Calendar::MonthNamesList());
    m_day = dateBox(this, "DT", 3, 50);

    auto *monthLine = new QHBoxLayout;
    monthLine->addWidget(m_month);
    monthLine->addWidget(m_monthName);
    monthLine->addStretch();
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("سال:"), m_year);
    fields->addRow(QStringLiteral("ماه:"), monthLine);
    fields->addRow(QStringLiteral("روز:"), m_day);

    m_progressFrame = new QWidget(this);
    m_progressFrame->setObjectName(QStringLiteral("Frame2"));
    auto *frameLayout = new QHBoxLayout(m_progressFrame);
    m_progress = new QProgressBar(m_progressFrame);
    m_progress->setObjectName(QStringLiteral("PB1"));
    frameLayout->addWidget(m_progress);
    m_progressFrame->hide();

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ايجاد ليست"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_progressFrame);
    layout->addLayout(buttons.row);

    m_year->setText(m_date.proposedYear());
    m_month->setText(m_date.proposedMonth());
    m_day->setText(m_date.proposedDay());
    // The month value is 1-based and the combo index is 0-based, so month 7 selects index 6.
    m_monthName->setCurrentIndex(m_date.proposedMonthValue() - 1);

    connect(m_year, &QLineEdit::editingFinished, this, &NewList::checkYear);
    connect(m_month, &QLineEdit::editingFinished, this, &NewList::checkMonth);
    connect(m_day, &QLineEdit::editingFinished, this, &NewList::checkDay);
    connect(m_monthName, &QComboBox::activated, this, &NewList::monthChosen);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        if (createList())
            accept();
    });
    connect(buttons.exit, &QPushButton::clicked, this, &NewList::reject);

    new EnterMovesFocus(this);
    FocusColours::apply(this);
    EnterMovesFocus::startAtFirstBox(this);
    setMinimumWidth(360);
}

void NewList::checkYear()
{
    m_year->setText(m_date.checkYear(m_year->text()));
}

void NewList::checkMonth()
{
    m_month->setText(m_date.checkMonth(m_month->text()));
    // The combo's signals are blocked while its index follows the month box; month 12, for
    // example, selects index 11.
    const QSignalBlocker quiet(m_monthName);
    m_monthName->setCurrentIndex(TypedNumber::rounded32(m_month->text()) - 1);
}

void NewList::checkDay()
{
    // checkDay is static on NewListDate, so the day is checked without the proposed date.
    m_day->setText(NewListDate::checkDay(m_day->text()));
}

void NewList::monthChosen(int index)
{
    // The chosen index becomes a month number through m_date. checkMonth then checks that number
    // and aligns the combo with it.
    m_month->setText(m_date.chooseMonthName(index));
    checkMonth();
}

bool NewList::createList()
{
    // Checking again means creation reads checked texts even if a box was never left after its
    // last edit.
    checkYear();
    checkMonth();
    checkDay();
    const int year = TypedNumber::rounded32(m_year->text());
    const int month = TypedNumber::rounded32(m_month->text());
    // A refusal means no list is made: the clerk sees the text and the dialog stays open.
    if (const std::optional<QString> refused = m_date.refusal(year, month)) {
        m_context.messages.showMessage(*refused);
        return false;
    }
    ProgressRepaint progress(m_progress, m_progressFrame);
    // This result decides whether the OK handler accepts the dialog.
    return MonthListCreation(m_context).create(year, month, TypedNumber::rounded32(m_day->text()), progress.callback());
}
