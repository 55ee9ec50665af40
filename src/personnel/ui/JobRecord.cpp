/*
 * Builds the personnel decree window: a grid of employee fields from the Rows table, the
 * photograph, a group box of decree slot boxes, the decree type, date and body, and OK, Print and
 * Exit buttons. DecreeForm holds the open decree. showDecree copies it into the widgets,
 * groupNamed redraws the slots when the group changes, and save and print read the widgets back.
 * Opened without a number, only the decree-number box is live, and Enter there looks the decree
 * up; opened with a number, the decree is loaded at once.
 */
#include "personnel/ui/JobRecord.h"

#include "app/Messages.h"
#include "family/ui/BoxWidth.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/EntryBoxes.h"
#include "family/ui/FocusColours.h"
#include "family/ui/OkExitButtons.h"
#include "family/ui/PictureBox.h"
#include "storage/StorageError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One field and its place: grid row `row` and pair `pair` put the label in column pair*2 and the
// box in column pair*2+1.
struct FieldRow
{
    const char *control;
    const char *label;   // empty: the box stands beside the one before it, without a caption
    int maxLength;       // 0: a combo
    int row;
    int pair;            // 0: the right-hand pair of columns, 1: the left-hand one
};

// In the order Enter walks them.
const FieldRow Rows[] = {
    {"Text1", "شماره حكم:", 7, 0, 0},
    {"DateTxt", "تاريخ صدور:", 11, 0, 1},
    {"CodeText", "كد كارمند:", 10, 1, 0},
    {"NameText", "نام:", 20, 1, 1},
    {"FamilyText", "نام خانوادگي:", 30, 2, 0},
    {"ChildText", "تعداد فرزندان:", 3, 2, 1},
    {"MarriedCombo", "", 0, 2, 1},
    {"GroupCombo", "گروه :", 0, 3, 0},
    {"JobCombo", "سمت شغلي:", 0, 3, 1},
    {"PlaceCombo", "محل اشتغال:", 0, 4, 0},
    {"EducateCombo", "مدرك تحصيلي:", 0, 4, 1},
};

// Slot boxes go four to a grid row, each as a label and box pair.
constexpr int SlotColumns = 4;
// twelve digits, their thousands separators and a sign
constexpr int SlotBoxLength = 16;
// The decree body is cut to this many characters as it is typed.
constexpr int BodyLength = 1000;

} // namespace

JobRecord::JobRecord(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_form(context)
{
    build();
    // build disables the number box, so it is re-enabled here as the one box the clerk can use;
    // disableAll does not touch it.
    m_texts.value(QStringLiteral("Text1"))->setEnabled(true);
    disableAll();
    m_texts.value(QStringLiteral("Text1"))->setFocus();
}

JobRecord::JobRecord(AppContext context, int64_t decreeNumber, QWidget *parent)
    : QDialog(parent), m_context(context), m_form(context)
{
    build();
    // A number that does not open leaves nothing editable in the window.
    if (m_form.open(decreeNumber))
        showDecree();
    else
        disableAll();
    EnterMovesFocus::startAtFirstBox(this);
}

void JobRecord::build()
{
    setObjectName(QStringLiteral("JobRecord"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("حكم كارگزيني"));

    auto *fields = new QGridLayout;
    QHBoxLayout *lastCell = nullptr;
    for (const FieldRow &field : Rows) {
        const QString name = QString::fromLatin1(field.control);
        QWidget *control = nullptr;
        if (field.maxLength > 0)
            control = addText(name, field.maxLength);
        else if (name == QLatin1String("MarriedCombo"))
            control = addCombo(name, DecreeForm::marriedNames());
        else if (name == QLatin1String("GroupCombo"))
            control = addCombo(name, m_form.groupNames());
        else if (name == QLatin1String("JobCombo"))
            control = addCombo(name, m_form.jobNames());
        else if (name == QLatin1String("PlaceCombo"))
            control = addCombo(name, m_form.placeNames());
        else
            control = addCombo(name, m_form.educationNames());
        // An empty label puts the box into the cell of the previous labelled box, which is how
        // MarriedCombo shares the ChildText cell; the first row must therefore carry a label,
        // since lastCell starts as null.
        if (!*field.label) {
            lastCell->addWidget(control);
            continue;
        }
        fields->addWidget(new QLabel(QString::fromUtf8(field.label), this), field.row, field.pair * 2);
        lastCell = new QHBoxLayout;
        lastCell->addWidget(control, 1);
        fields->addLayout(lastCell, field.row, field.pair * 2 + 1);
    }
    QLineEdit *children = m_texts.value(QStringLiteral("ChildText"));
    children->setMaximumWidth(BoxWidth::forLength(children, 3));
    fields->setColumnMinimumWidth(1, 180);
    fields->setColumnMinimumWidth(3, 180);
    // These identity boxes are display-only; only the first constructor turns Text1 back on.
    for (const char *alwaysOff : {"Text1", "DateTxt", "CodeText", "NameText", "FamilyText"})
        m_texts.value(QString::fromLatin1(alwaysOff))->setEnabled(false);

    m_picture = new PictureBox(QStringLiteral("FPic"), QSize(120, 150), this);
    m_picture->setToolTip(QStringLiteral("عكس"));

    auto *slotBox = new QGroupBox(QStringLiteral("ثابتهاي حكمي"), this);
    auto *slotGrid = new QGridLayout(slotBox);
    // Every slot box is built once, up to DecreeSlots::Capacity, and showSlots later shows only as
    // many as the decree uses; for k = 5, the label sits in grid row 1, column 2, and the box in
    // column 3.
    for (int k = 0; k < DecreeSlots::Capacity; ++k) {
        auto *label = new QLabel(slotBox);
        label->setObjectName(QStringLiteral("Label4(%1)").arg(k));
        auto *box = new QLineEdit(slotBox);
        box->setObjectName(QStringLiteral("Text2(%1)").arg(k));
        box->setMaxLength(SlotBoxLength);
        box->setFixedWidth(BoxWidth::forLength(box, SlotBoxLength));
        FocusColours::applyToBox(box);
        slotGrid->addWidget(label, k / SlotColumns, (k % SlotColumns) * 2);
        slotGrid->addWidget(box, k / SlotColumns, (k % SlotColumns) * 2 + 1);
        m_slotLabels.push_back(label);
        m_slotBoxes.push_back(box);
    }
    // A stretch after the last pair keeps the slot columns packed toward the start.
    slotGrid->setColumnStretch(SlotColumns * 2, 1);

    auto *texts = new QGridLayout;
    texts->addWidget(new QLabel(QStringLiteral("نوع حكم:"), this), 0, 0);
    texts->addWidget(addText(QStringLiteral("SetupType"), 20), 0, 1);
    texts->addWidget(new QLabel(QStringLiteral("تاريخ اجراي حكم:"), this), 0, 2);
    texts->addWidget(addText(QStringLiteral("DoDateTxt"), 14), 0, 3);
    texts->addWidget(new QLabel(QStringLiteral("شرح حـكم"), this), 1, 0, Qt::AlignTop);
    m_body = new QPlainTextEdit(this);
    m_body->setObjectName(QStringLiteral("SetupBody"));
    m_body->setFixedHeight(90);
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] {
        // Text past 1000 characters, typed or pasted, is cut back and the cursor placed at the
        // end; setPlainText fires textChanged again, and that second call finds the length in
        // range.
        if (m_body->toPlainText().size() > BodyLength) {
            QTextCursor cursor = m_body->textCursor();
            m_body->setPlainText(m_body->toPlainText().left(BodyLength));
            cursor.setPosition(BodyLength);
            m_body->setTextCursor(cursor);
        }
    });
    texts->addWidget(m_body, 1, 1, 1, 3);

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ثبت اطلاعات"));
    m_ok = buttons.ok;
    m_ok->setToolTip(QStringLiteral("ثبت اطلاعات"));
    buttons.exit->setToolTip(QStringLiteral("خروج"));
    m_print = new QPushButton(QStringLiteral("چاپ"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    m_print->setAutoDefault(false);
    m_print->setEnabled(false);
    // Print goes at position 1 of the button row and stays off until showDecree enables it.
    buttons.row->insertWidget(1, m_print);
    connect(m_ok, &QPushButton::clicked, this, &JobRecord::save);
    connect(m_print, &QPushButton::clicked, this, &JobRecord::print);
    connect(buttons.exit, &QPushButton::clicked, this, &JobRecord::reject);

    auto *top = new QHBoxLayout;
    top->addLayout(fields);
    top->addStretch();
    top->addWidget(m_picture, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(slotBox);
    layout->addLayout(texts);
    layout->addLayout(buttons.row);

    showSlots();
    new EnterMovesFocus(this);
    // after EnterMovesFocus, so that Enter in Text1 looks up instead of moving on
    m_texts.value(QStringLiteral("Text1"))->installEventFilter(this);
    // Connected only after the combos and the first showSlots exist; groupNamed also ignores
    // changes while no decree is open.
    connect(m_combos.value(QStringLiteral("GroupCombo")), &QComboBox::currentTextChanged, this, &JobRecord::groupNamed);
}

QLineEdit *JobRecord::addText(const QString &objectName, int maxLength)
{
    QLineEdit *edit = EntryBoxes::text(this, objectName, maxLength);
    BoxWidth::fitToLength(edit, maxLength);
    m_texts.insert(objectName, edit);
    return edit;
}

QComboBox *JobRecord::addCombo(const QString &objectName, const QStringList &items)
{
    QComboBox *combo = EntryBoxes::choice(this, objectName, items);
    // Lists start with nothing chosen; showDecree fills in their edit text.
    combo->setCurrentIndex(-1);
    m_combos.insert(objectName, combo);
    return combo;
}

void JobRecord::showDecree()
{
    const DecreeRecord &d = m_form.decree();
    auto text = [this](const char *name, const QString &value) { m_texts.value(QString::fromLatin1(name))->setText(value); };
    text("DateTxt", d.Date);
    text("CodeText", QString::number(d.EmployeeCode));
    text("NameText", d.Name);
    text("FamilyText", d.Family_Name);
    text("ChildText", QString::number(d.Childs));
    text("SetupType", d.SetupType);
    text("DoDateTxt", d.DoDate);
    m_body->setPlainText(d.SetupDiscribe);
    QComboBox *group = m_combos.value(QStringLiteral("GroupCombo"));
    {
        // the decree's own group: its slots are already built
        const QSignalBlocker quiet(group);
        // Blocked so that groupNamed does not rebuild the slots while the decree's own group is
        // being set; showSlots below shows them instead.
        group->setEditText(d.Staff_Name);
    }
    auto combo = [this](const char *name, const QString &value) { m_combos.value(QString::fromLatin1(name))->setEditText(value); };
    combo("MarriedCombo", d.Married);
    combo("JobCombo", d.Job_Name);
    combo("PlaceCombo", d.Place_Name);
    combo("EducateCombo", d.Educate_Name);
    showSlots();
    m_picture->setPicture(m_form.photograph());
    // Print is enabled only when the context carries a print function.
    m_print->setEnabled(bool(m_context.printDecree));
}

void JobRecord::showSlots()
{
    // Slots beyond the decree's count are blanked and hidden; for a decree with 3 slots, boxes 0-2
    // show their names and texts and the rest disappear.
    const std::vector<DecreeSlots::Slot> &shown = m_form.decreeSlots().shown();
    for (size_t k = 0; k < m_slotBoxes.size(); ++k) {
        const bool used = k < shown.size();
        m_slotLabels[k]->setText(used ? shown[k].name : QString());
        m_slotBoxes[k]->setText(used ? m_form.slotText(int(k)) : QString());
        m_slotLabels[k]->setVisible(used);
        m_slotBoxes[k]->setVisible(used);
    }
}

void JobRecord::groupNamed(const QString &name)
{
    if (!m_form.isOpen())
        return;
    // The slots are redrawn only when the form accepts the name and it names a different group
    // than before, so retyping the same group keeps what was typed in the slots.
    const int32_t before = m_form.chosenGroup();
    if (m_form.chooseGroup(name) && m_form.chosenGroup() != before)
        showSlots();
}

void JobRecord::save()
{
    if (!m_form.isOpen())
        return;
    DecreeForm::Entry entry;
    auto text = [this](const char *name) { return m_texts.value(QString::fromLatin1(name))->text(); };
    auto combo = [this](const char *name) { return m_combos.value(QString::fromLatin1(name))->currentText(); };
    entry.children = text("ChildText");
    entry.married = combo("MarriedCombo");
    entry.group = combo("GroupCombo");
    entry.job = combo("JobCombo");
    entry.place = combo("PlaceCombo");
    entry.education = combo("EducateCombo");
    entry.setupType = text("SetupType");
    entry.doDate = text("DoDateTxt");
    entry.body = m_body->toPlainText();
    // Only the boxes of shown slots are read, in slot order, so entry.slotTexts lines up with the
    // form's shown slots.
    for (size_t k = 0; k < m_form.decreeSlots().shown().size(); ++k)
        entry.slotTexts << m_slotBoxes[k]->text();
    // On success the window stays open; only a refusal moves the focus.
    if (m_form.save(entry))
        return;
    // a refused box takes the focus with its text selected; the window keeps what was typed
    if (QComboBox *refused = m_combos.value(m_form.refusedBox())) {
        refused->setFocus(Qt::OtherFocusReason);
        refused->lineEdit()->selectAll();
    }
}

void JobRecord::print()
{
    if (!m_form.isOpen() || !m_context.printDecree)
        return;
    const size_t used = m_form.decreeSlots().shown().size();
    QStringList slotTexts;
    for (size_t k = 0; k < used; ++k)
        slotTexts << m_slotBoxes[k]->text();
    DecreePrintData decree;
    // A storage failure while gathering the print data shows a timed message and prints nothing.
    try {
        decree = m_form.printData(slotTexts);
    } catch (const StorageError &) {
        m_context.messages.showTimedMessage(QStringLiteral("امكان چاپ وجود ندارد"));
        return;
    }
    m_context.printDecree(decree, this);
}

void JobRecord::lookUp()
{
    // The old photograph is cleared first, so a number that is not found leaves no picture from
    // the previous decree.
    m_picture->setPicture(QImage());
    if (m_form.lookUp(m_texts.value(QStringLiteral("Text1"))->text()))
        showDecree();
}

// Turns off every entry the clerk could change, and OK too; the number box is left alone so that a
// lookup stays possible.
void JobRecord::disableAll()
{
    for (const char *name : {"ChildText", "SetupType", "DoDateTxt"})
        m_texts.value(QString::fromLatin1(name))->setEnabled(false);
    for (QComboBox *combo : std::as_const(m_combos))
        combo->setEnabled(false);
    for (QLineEdit *box : m_slotBoxes)
        box->setEnabled(false);
    m_body->setEnabled(false);
    m_ok->setEnabled(false);
}

bool JobRecord::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter or Return in the number box is taken for a lookup; other keys and other boxes go
    // on to the base filter.
    if (watched == m_texts.value(QStringLiteral("Text1")) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lookUp();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
