/*
 * A dialog that corrects one employee of the month list held by MonthListModel. load fills the
 * header, photograph and monthly-variable boxes from the model's current row, and is run again
 * after each move to the previous or next employee. save sends the typed values, paired with their
 * column positions, to the model's correction, then rereads the row. print finds the employee's
 * latest decree and hands its data to the context's decree printer. F9, F11 and F12 mirror the
 * save, previous and next buttons.
 */
#include "payroll/ui/MonthDTLPerson.h"

#include "app/Messages.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/FocusColours.h"
#include "family/ui/OkExitButtons.h"
#include "family/ui/PictureBox.h"
#include "payroll/MonthListModel.h"
#include "personnel/DecreeForm.h"
#include "personnel/DecreeRepository.h"
#include "personnel/EmployeeRepository.h"
#include "storage/StorageError.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PairsPerLine = 3;

// A fixed-width, read-only box that never takes focus, for the header facts.
QLineEdit *headerBox(QWidget *parent, const char *name, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(width);
    return box;
}

} // namespace

MonthDTLPerson::MonthDTLPerson(AppContext context, MonthListModel &list, QWidget *parent)
    : QDialog(parent), m_context(context), m_list(list)
{
    setObjectName(QStringLiteral("MonthDTLPerson"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("تصحيح آخرين ليست"));

    m_code = headerBox(this, "CodeText", 100);
    m_name = headerBox(this, "NameText", 160);
    m_familyName = headerBox(this, "FamilyText", 200);
    m_group = headerBox(this, "GroupCombo", 160);
    m_job = headerBox(this, "JobCombo", 160);
    m_place = headerBox(this, "PlaceCombo", 160);
    m_photo = new PictureBox(QStringLiteral("Image1"), QSize(110, 130), this);

    auto *header = new QFormLayout;
    header->addRow(QStringLiteral("كد كارمند:"), m_code);
    header->addRow(QStringLiteral("نام:"), m_name);
    header->addRow(QStringLiteral("نام خانوادگي:"), m_familyName);
    auto *placement = new QFormLayout;
    placement->addRow(QStringLiteral("گروه:"), m_group);
    placement->addRow(QStringLiteral("سمت:"), m_job);
    placement->addRow(QStringLiteral("محل خدمت:"), m_place);
    // each caption hugs its own box, however long the captions above and below it
    header->setLabelAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    placement->setLabelAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    auto *top = new QHBoxLayout;
    top->addLayout(header);
    top->addLayout(placement);
    top->addStretch();
    top->addWidget(m_photo);

    // each pair is a label hugging its own box; a wider gap stands between the pairs, so that no
    // label reads as the caption of the box beside it
    auto *pairs = new QGridLayout;
    pairs->setHorizontalSpacing(6);
    for (int i = 0; i < LastListCorrection::MaxMonthlyVariables; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label4_%1").arg(i));
        label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text2_%1").arg(i));
        box->setMaxLength(12);
        box->setFixedWidth(120);
        label->setBuddy(box);
        // Each pair takes three grid columns: label, box, then a gap. Pair 4, for example, lands
        // on row 1 with its label in column 3 and its box in column 4.
        const int column = (i % PairsPerLine) * 3;
        pairs->addWidget(label, i / PairsPerLine, column);
        pairs->addWidget(box, i / PairsPerLine, column + 1);
        m_labels.push_back(label);
        m_boxes.push_back(box);
    }
    // The gap columns are 2 and 5. Column 8, the last gap, takes all the spare width and keeps the
    // pairs together at the start edge.
    for (int gap = 1; gap < PairsPerLine; ++gap)
        pairs->setColumnMinimumWidth(gap * 3 - 1, 28);
    pairs->setColumnStretch(PairsPerLine * 3 - 1, 1);

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ثبت"));
    buttons.ok->setToolTip(QStringLiteral("(F9)ثبت اطلاعات"));
    auto *previous = new QPushButton(QStringLiteral("كارمند قبلي"), this);
    previous->setObjectName(QStringLiteral("PrevEMPCmd"));
    previous->setToolTip(QStringLiteral("(F11)كارمند قبلي "));
    previous->setAutoDefault(false);
    auto *next = new QPushButton(QStringLiteral("كارمند بعدي"), this);
    next->setObjectName(QStringLiteral("NextEMPCmd"));
    next->setToolTip(QStringLiteral("(F12)كارمند بعدي"));
    next->setAutoDefault(false);
    auto *print = new QPushButton(QStringLiteral("چاپ"), this);
    print->setObjectName(QStringLiteral("Command1"));
    print->setAutoDefault(false);
    // Print is usable only when the context supplies a decree printer; print() checks the same
    // thing again.
    print->setEnabled(bool(m_context.printDecree));
    // Previous, next and print go at indexes 1 to 3 of the button row.
    buttons.row->insertWidget(1, previous);
    buttons.row->insertWidget(2, next);
    buttons.row->insertWidget(3, print);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(pairs);
    layout->addStretch();
    layout->addLayout(buttons.row);

    connect(buttons.ok, &QPushButton::clicked, this, &MonthDTLPerson::save);
    connect(previous, &QPushButton::clicked, this, &MonthDTLPerson::previousEmployee);
    connect(next, &QPushButton::clicked, this, &MonthDTLPerson::nextEmployee);
    connect(print, &QPushButton::clicked, this, &MonthDTLPerson::print);
    connect(buttons.exit, &QPushButton::clicked, this, &MonthDTLPerson::reject);

    new EnterMovesFocus(this);
    FocusColours::apply(this);
    load();
}

void MonthDTLPerson::load()
{
    m_variables.clear();
    const std::optional<int32_t> code = m_list.selectedCode();
    // The selected code is taken to mean that current() indexes a valid row of the list.
    const MonthListRow *row = code ? &m_list.rows()[size_t(m_list.current())] : nullptr;
    const std::optional<EmployeeRecord> employee =
        row ? EmployeeRepository(m_context.data.base()).load(row->code) : std::nullopt;
    m_code->setText(row ? QString::number(row->code) : QString());
    m_name->setText(employee ? employee->Name : QString());
    m_familyName->setText(employee ? employee->Family_Name : QString());
    m_group->setText(employee ? employee->Staff_Name : QString());
    m_job->setText(employee ? employee->Job_Name : QString());
    m_place->setText(employee ? employee->Place_Name : QString());
    // Clearing first keeps the last employee's photograph from showing when there is no row or no
    // readable picture.
    m_photo->setPicture(QImage());
    if (row)
        m_photo->setPicture(QImage(m_context.data.paths().employeePicture(uint32_t(row->code))));
    if (code)
        m_variables = m_list.correction().monthlyVariables(*code);
    // Boxes past the group's variables are hidden and emptied, so a shorter group does not show
    // the last employee's values.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const bool used = i < m_variables.size();
        m_labels[i]->setVisible(used);
        m_boxes[i]->setVisible(used);
        m_labels[i]->setText(used ? m_variables[i].name : QString());
        m_boxes[i]->setText(used ? m_variables[i].value.toString() : QString());
    }
    EnterMovesFocus::startAtFirstBox(this);
}

void MonthDTLPerson::save()
{
    const std::optional<int32_t> code = m_list.selectedCode();
    if (!code)
        return;
    std::vector<std::pair<int, QString>> typed;
    // Box i pairs with m_variables[i].position, matching the order in which load filled the boxes.
    for (size_t i = 0; i < m_variables.size(); ++i)
        typed.emplace_back(m_variables[i].position, m_boxes[i]->text());
    // The row is reread only after a successful save, so the list shows the recalculated values.
    if (m_list.correction().save(*code, typed))
        m_list.refreshCurrent();
}

void MonthDTLPerson::print()
{
    const std::optional<int32_t> code = m_list.selectedCode();
    if (!code || !m_context.printDecree)
        return;
    // the employee's latest decree, its constants as stored
    DecreePrintData decree;
    // A storage failure while finding or opening the decree becomes a timed message instead of a
    // printout.
    try {
        const std::optional<int64_t> number =
            DecreeRepository(m_context.data.base()).latestOf(m_list.rows()[size_t(m_list.current())].code);
        DecreeForm form(m_context);
        if (!number || !form.open(*number)) {
            m_context.messages.showTimedMessage(QStringLiteral("براي اين كارمند حكمي ثبت نشده است"));
            return;
        }
        decree = form.printData();
    } catch (const StorageError &) {
        m_context.messages.showTimedMessage(QStringLiteral("امكان چاپ وجود ندارد"));
        return;
    }
    m_context.printDecree(decree, this);
}

void MonthDTLPerson::previousEmployee()
{
    if (m_list.previous())
        load();
}

void MonthDTLPerson::nextEmployee()
{
    if (m_list.next())
        load();
}

void MonthDTLPerson::keyPressEvent(QKeyEvent *event)
{
    // These keys are consumed here. All others go to QDialog, which keeps Escape as reject.
    switch (event->key()) {
    case Qt::Key_F9:
        save();
        return;
    case Qt::Key_F11:
        previousEmployee();
        return;
    case Qt::Key_F12:
        nextEmployee();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
