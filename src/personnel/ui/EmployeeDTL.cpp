/*
 * Shows one employee in a right-to-left grid of text boxes and combos built from the Rows table,
 * with the photograph beside them. The EmployeeDetailForm loaded for the code supplies the combo
 * lists, the record and the photograph. showRecord copies the record into the boxes, and
 * editedRecord copies them back over the form's record on save. Boxes are found by object name
 * through m_texts and m_combos. Double-clicking the photograph picks a new one, and Ctrl+Z shows
 * it enlarged.
 */
#include "personnel/ui/EmployeeDTL.h"

#include "family/ui/OkExitButtons.h"
#include "family/ui/BoxWidth.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/EntryBoxes.h"
#include "family/ui/PictureBox.h"
#include "personnel/ui/OnePic.h"
#include "family/ui/SelectPic.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One field: its object name, caption and maximum length; a length of 0 makes it a combo, whose
// items the constructor chooses by name.
struct FieldRow
{
    const char *control;
    const char *label;
    int maxLength;   // 0: a combo
};

// In the order the window shows them (and Enter walks them).
const FieldRow Rows[] = {
    {"CodeText", "كد كارمند:", 12},
    {"NameText", "نام:", 20},
    {"FamilyText", "نام خانوادگي:", 30},
    {"FatherText", "نام پدر:", 20},
    {"EntryDateText", "تاريخ استخدام:", 13},
    {"SaveText", "شماره پس انداز:", 15},
    {"FlowText", "شماره جاري:", 15},
    {"Text3", "شماره بيمه:", 11},
    {"GroupCombo", "گروه :", 0},
    {"JobCombo", "سمت شغلي:", 0},
    {"PlaceCombo", "محل اشتغال:", 0},
    {"EducateCombo", "مدرك تحصيلي:", 0},
    {"BirthDate", "تاريخ تولد: ", 13},
    {"Text1", "شهرستان: ", 20},
    {"Text2", "ش. شناسنامه: ", 14},
    {"SexCombo", "جنسيت:", 0},
    {"MarriedCombo", "وضعيت تاهل:", 0},
    {"ChildText", "تعداد فرزندان:", 3},
    {"AddressText", "آدرس محل سكونت :", 80},
    {"PhoneText", "شماره تلفن:", 20},
};

} // namespace

EmployeeDTL::EmployeeDTL(AppContext context, int32_t code, QWidget *parent)
    : QDialog(parent), m_context(context), m_form(context, code)
{
    setObjectName(QStringLiteral("EmployeeDTL"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("مشخصات كارمند"));

    // Two columns of short fields beside the photograph; the long address and the phone on
    // full-width rows below them, so every box is as wide as what it holds.
    auto *grid = new QGridLayout(this);
    // The first 18 rows go into two columns of nine: index 0-8 uses grid columns 0-1, index 9-17
    // uses columns 2-3, and the photograph takes column 4.
    const int perColumn = 9;
    const int shortFields = 2 * perColumn;
    int index = 0;
    for (const FieldRow &row : Rows) {
        const QString name = QString::fromUtf8(row.control);
        QWidget *control = nullptr;
        if (row.maxLength > 0) {
            control = addText(name, row.maxLength);
        } else if (name == QLatin1String("GroupCombo")) {
            control = addCombo(name, m_form.staffGroupNames());
        } else if (name == QLatin1String("JobCombo")) {
            control = addCombo(name, m_form.jobNames());
        } else if (name == QLatin1String("PlaceCombo")) {
            control = addCombo(name, m_form.placeNames());
        } else if (name == QLatin1String("EducateCombo")) {
            control = addCombo(name, m_form.educationNames());
        } else if (name == QLatin1String("SexCombo")) {
            control = addCombo(name, EmployeeDetailForm::sexNames());
        } else {
            // Any combo not named above gets the married list, so a new combo row needs its own
            // branch here.
            control = addCombo(name, EmployeeDetailForm::marriedNames());
        }
        auto *label = new QLabel(QString::fromUtf8(row.label), this);
        if (index < shortFields) {
            const int column = (index / perColumn) * 2;
            grid->addWidget(label, index % perColumn, column);
            grid->addWidget(control, index % perColumn, column + 1);
        } else {
            // Rows after the eighteenth (the address and the phone) follow the short fields, one
            // per grid row; with 20 rows, index 18 goes to row 9 and index 19 to row 10, each
            // spanning four columns.
            const int line = perColumn + (index - shortFields);
            grid->addWidget(label, line, 0);
            grid->addWidget(control, line, 1, 1, 4, Qt::AlignLeading);
        }
        ++index;
    }
    // With 20 rows index ends at 20, so the buttons go to grid row 11, just below the last
    // full-width row.
    const int buttonsLine = perColumn + (index - shortFields);

    m_picture = new PictureBox(QStringLiteral("FPic"), QSize(140, 170), this);
    m_picture->setToolTip(QStringLiteral("عكس"));
    m_picture->installEventFilter(this);
    // The photograph spans grid rows 0-5 of column 4, beside the two field columns.
    grid->addWidget(m_picture, 0, 4, 6, 1, Qt::AlignTop);

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ثبت اطلاعات"));
    QPushButton *ok = buttons.ok, *exit = buttons.exit;
    ok->setToolTip(QStringLiteral("ثبت اطلاعات"));
    exit->setToolTip(QStringLiteral("خروج"));
    grid->addLayout(buttons.row, buttonsLine, 0, 1, 5);

    QLineEdit *codeText = m_texts.value(QStringLiteral("CodeText"));
    // The code is shown but cannot be edited, and editedRecord never reads it back.
    codeText->setText(QString::number(m_form.code()));
    codeText->setEnabled(false);
    QLineEdit *entryDate = m_texts.value(QStringLiteral("EntryDateText"));
    // When the clerk leaves the employment date box, its text is replaced by the form's normalized
    // version of it.
    connect(entryDate, &QLineEdit::editingFinished, this, [entryDate] {
        entryDate->setText(EmployeeDetailForm::normalizedEntryDate(entryDate->text()));
    });
    connect(ok, &QPushButton::clicked, this, &EmployeeDTL::save);
    connect(exit, &QPushButton::clicked, this, &EmployeeDTL::reject);

    // An employee that is not found leaves the boxes empty, and save then accepts without writing.
    if (m_form.found())
        showRecord(m_form.record());
    showPhotograph();
    new EnterMovesFocus(this);
    EnterMovesFocus::startAtFirstBox(this);
    // Installed on every child, so that Ctrl+Z opens the enlarged photograph whichever box has the
    // focus.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

QLineEdit *EmployeeDTL::addText(const QString &objectName, int maxLength)
{
    QLineEdit *edit = EntryBoxes::text(this, objectName, maxLength);
    BoxWidth::fitToLength(edit, maxLength);
    m_texts.insert(objectName, edit);
    return edit;
}

QComboBox *EmployeeDTL::addCombo(const QString &objectName, const QStringList &items)
{
    QComboBox *combo = EntryBoxes::choice(this, objectName, items);   // already in the order the form gives
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_combos.insert(objectName, combo);
    return combo;
}

void EmployeeDTL::showRecord(const EmployeeRecord &r)
{
    // Boxes are looked up by object name, so each name used here must match an entry in Rows.
    auto text = [this](const char *name, const QString &value) { m_texts.value(QString::fromUtf8(name))->setText(value); };
    // Combos take the record's text through setEditText, so a value missing from the list is still
    // shown.
    auto combo = [this](const char *name, const QString &value) { m_combos.value(QString::fromUtf8(name))->setEditText(value); };
    text("NameText", r.Name);
    text("FamilyText", r.Family_Name);
    text("FatherText", r.Father_Name);
    text("EntryDateText", r.Entry_Date);
    text("SaveText", r.Store_Number);
    text("FlowText", r.Flow_Number);
    text("Text3", r.InsuranceNumber);
    combo("GroupCombo", r.Staff_Name);
    combo("JobCombo", r.Job_Name);
    combo("PlaceCombo", r.Place_Name);
    combo("EducateCombo", r.Education_Degree);
    text("BirthDate", r.Birth_Date);
    text("Text1", r.Birth_Place);
    text("Text2", r.ID_Number);
    combo("SexCombo", r.Sex);
    combo("MarriedCombo", r.Married);
    text("ChildText", QString::number(r.Children));
    text("AddressText", r.Address);
    text("PhoneText", r.Phone_Number);
}

EmployeeRecord EmployeeDTL::editedRecord() const
{
    // Starts from the loaded record, so fields that have no box, the code among them, keep their
    // stored values.
    EmployeeRecord r = m_form.record();
    auto text = [this](const char *name) { return m_texts.value(QString::fromUtf8(name))->text(); };
    auto combo = [this](const char *name) { return m_combos.value(QString::fromUtf8(name))->currentText(); };
    r.Name = text("NameText");
    r.Family_Name = text("FamilyText");
    r.Father_Name = text("FatherText");
    // an employment date never given stays not given
    if (!(r.Entry_Date.isNull() && text("EntryDateText").isEmpty()))
        r.Entry_Date = text("EntryDateText");
    r.Store_Number = text("SaveText");
    r.Flow_Number = text("FlowText");
    r.InsuranceNumber = text("Text3");
    r.Staff_Name = combo("GroupCombo");
    r.Job_Name = combo("JobCombo");
    r.Place_Name = combo("PlaceCombo");
    r.Education_Degree = combo("EducateCombo");
    r.Birth_Date = text("BirthDate");
    r.Birth_Place = text("Text1");
    r.ID_Number = text("Text2");
    r.Sex = combo("SexCombo");
    r.Married = combo("MarriedCombo");
    r.Children = EmployeeDetailForm::childrenCount(text("ChildText"));
    r.Address = text("AddressText");
    r.Phone_Number = text("PhoneText");
    return r;
}

void EmployeeDTL::save()
{
    // a refused save keeps the window open with what was typed, at the box refused
    if (m_form.found() && !m_form.save(editedRecord())) {
        // refusedBox names the combo the form turned down; if that name is not a combo, the lookup
        // gives null and the method only returns.
        if (QComboBox *refused = m_combos.value(m_form.refusedBox())) {
            refused->setFocus(Qt::OtherFocusReason);
            refused->lineEdit()->selectAll();
        }
        return;
    }
    // True only when the employee was found, so a window for a missing employee accepts without
    // reporting a save.
    m_saved = m_form.found();
    accept();
}

void EmployeeDTL::showPhotograph()
{
    const QImage photograph = m_form.photograph();
    // A null image leaves the picture box showing whatever it already shows.
    if (!photograph.isNull())
        m_picture->setPicture(photograph);
}

void EmployeeDTL::choosePhotograph()
{
    SelectPic chooser(m_context, this);
    chooser.exec();
    // The chosen path goes to the form whether or not the chooser was accepted; the picture is
    // redrawn only when the form takes it.
    if (m_form.assignPhotograph(chooser.chosenPath()))
        showPhotograph();
}

bool EmployeeDTL::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the photograph opens the chooser and is consumed.
    if (watched == m_picture && event->type() == QEvent::MouseButtonDblClick) {
        choosePhotograph();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Z, with no other modifier, from any watched widget shows the current picture
        // enlarged and is consumed.
        if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
            OnePic enlarged(m_picture->picture(), this);
            enlarged.exec();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
