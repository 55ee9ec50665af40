/*
 * Builds the editor dialog for one report or payslip definition. Its text and check boxes depend
 * on the kind, are keyed by control name, and sit beside a read-only guide numbering the list
 * columns. box and check register every widget they create in m_boxes and m_checks, so building
 * the layout also fills the maps that loading and saving use. The constructor fills the widgets
 * from ReportDefinitionForm's stored texts. save gathers them back under the same names, checks as
 * "1" or "0", for the form to accept or refuse. Column boxes take only what NumericKeyValidator
 * allows, and the form rewrites their text when they lose focus.
 */
#include "reports/ui/ReportDefinition.h"

#include "common/NumericKeyValidator.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/FocusColours.h"
#include "family/ui/OkExitButtons.h"
#include "family/ui/ScrollBody.h"
#include "storage/DataLink.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Width of one column-number box. The sum and end-total column boxes are 8 wider.
constexpr int ColumnBoxWidth = 34;

} // namespace

ReportDefinition::ReportDefinition(AppContext context, int64_t number, QWidget *parent)
    : ReportDefinition(context, number, ReportDefinitionForm::Kind::Report, parent)
{
}

ReportDefinition::ReportDefinition(AppContext context, int64_t number, ReportDefinitionForm::Kind kind, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_kind(kind)
    , m_rows(context.data.base(), ReportDefinitionForm::listMember(kind).table)
    , m_form(m_rows, context.messages, number, kind)
{
    const bool payslip = kind == ReportDefinitionForm::Kind::Payslip;
    setObjectName(payslip ? QStringLiteral("FishDefinition") : QStringLiteral("ReportDefinition"));
    setLayoutDirection(Qt::RightToLeft);
    // The fields are built before the texts are loaded below, so every control name is already in
    // the maps.
    QVBoxLayout *fields = payslip ? payslipFields() : reportFields();

    // a read-only guide: which number is which list column
    const QStringList guide = ReportDefinitionForm::columnGuide(context.data.base());
    // One row per guide entry, numbered from 1, so row k shows the title of column number k.
    auto *grid = new QTableWidget(int(guide.size()), 2, this);
    grid->setObjectName(QStringLiteral("MSFG1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->setHorizontalHeaderLabels({QStringLiteral("رديف"), QStringLiteral("عنوان ستون")});
    for (int row = 0; row < guide.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        grid->setItem(row, 1, new QTableWidgetItem(guide[row]));
    }
    grid->setColumnWidth(0, 44);
    grid->setColumnWidth(1, 150);
    // both columns in view beside the scroll bar, the title column taking what is left
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFixedWidth(250);
    grid->setFocusPolicy(Qt::NoFocus);

    const OkExitButtons buttons = makeOkExitButtons(this, payslip ? QStringLiteral("ثبت اطلاعات") : QStringLiteral("ثبت"));
    connect(buttons.ok, &QPushButton::clicked, this, &ReportDefinition::save);
    connect(buttons.exit, &QPushButton::clicked, this, &ReportDefinition::leave);

    // the boxes scroll if a screen is ever too small for them; the commands stay in view
    auto *form = new QWidget(this);
    form->setLayout(fields);
    auto *body = new QHBoxLayout;
    body->addWidget(new ScrollBody(form, this, QSize(60 + grid->width(), 120)), 1);
    body->addWidget(grid);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons.row);

    // A control name missing from the stored texts loads as an empty string.
    const ReportDefinitionForm::Texts texts = m_form.texts();
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        // a stored text longer than the box takes is shown whole; saving asks for it shorter
        const QString text = texts.value(it.key());
        if (text.size() > it.value()->maxLength())
            it.value()->setMaxLength(int(text.size()));
        it.value()->setText(text);
    }
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        it.value()->setChecked(texts.value(it.key()) == QStringLiteral("1"));
    if (payslip) {
        setWindowTitle(QStringLiteral("ساختار فيش حقوقي"));
    } else {
        setWindowTitle(m_form.name());
        // Only a report's Text1 is its name. In a payslip, Text1 is the slogan, so there the title
        // stays fixed.
        connect(m_boxes.value(QStringLiteral("Text1")), &QLineEdit::textChanged, this,
                [this](const QString &name) { setWindowTitle(QString(name).trimmed()); });
    }

    // The focus helper is parented to the dialog, which owns it.
    new EnterMovesFocus(this);
    EnterMovesFocus::startAtFirstBox(this);
}

QLabel *ReportDefinition::caption(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, this);
    label->setBuddy(buddy);
    return label;
}

QVBoxLayout *ReportDefinition::reportFields()
{
    // two headings a line, then the options, the two parts side by side, and the signatories
    // beside the sums: the whole definition in view on a 1366×768 screen
    auto *heads = new QGridLayout;
    const std::pair<const char *, QString> headings[] = {{"Text1", QStringLiteral("نام گزارش:")},
                                                         {"Text2", QStringLiteral("عنوان ليست:")},
                                                         {"Text3", QStringLiteral("عنوان بخش اول :")},
                                                         {"Text4", QStringLiteral("عنوان بخش دوم :")}};
    for (int k = 0; k < 4; ++k) {
        QLineEdit *edit = box(QString::fromLatin1(headings[k].first));
        edit->setMinimumWidth(200);
        // The four headings go two per row, each a caption and a box. For example, k=3 goes to row
        // 1, caption in grid column 2, box in column 3.
        heads->addWidget(caption(headings[k].second, edit), k / 2, (k % 2) * 2);
        heads->addWidget(edit, k / 2, (k % 2) * 2 + 1);
    }
    // Only the two box columns, 1 and 3, take spare width.
    heads->setColumnStretch(1, 1);
    heads->setColumnStretch(3, 1);

    auto *options = new QGridLayout;
    const QStringList captions{QStringLiteral("تاريخ ليست"), QStringLiteral("تاريخ چاپ گزارش"),
                               QStringLiteral("شماره كارفرما"), QStringLiteral("مشخصات فردي كارمند"),
                               QStringLiteral("گزارش دو بخشي"), QStringLiteral(" چاپ در 132 ستون")};
    for (int k = 0; k < captions.size(); ++k)
        options->addWidget(check(QStringLiteral("Check%1").arg(k + 1), captions[k]), k / 3, k % 3);

    auto *signatories = new QGroupBox(QStringLiteral("عنوان و نام مميزين"), this);
    auto *signGrid = new QGridLayout(signatories);
    signGrid->setVerticalSpacing(2);
    signGrid->addWidget(new QLabel(QStringLiteral("عنوان"), this), 0, 0);
    signGrid->addWidget(new QLabel(QStringLiteral("نـــام"), this), 0, 1);
    signGrid->addWidget(new QLabel(QStringLiteral("عنوان ته جمع:"), this), 0, 2);
    signGrid->addWidget(new QLabel(QStringLiteral("رديف ستون ته جمع:"), this), 0, 3);
    for (int k = 0; k < 4; ++k) {
        // Four rows of signatory title, signatory name, end-total title and end-total column. Each
        // control name is the stem with an index from 0 to 3.
        signGrid->addWidget(box(QStringLiteral("Text7(%1)").arg(k), 150), k + 1, 0);
        signGrid->addWidget(box(QStringLiteral("Text8(%1)").arg(k), 150), k + 1, 1);
        signGrid->addWidget(box(QStringLiteral("Text12(%1)").arg(k), 150), k + 1, 2);
        signGrid->addWidget(box(QStringLiteral("Text13(%1)").arg(k), ColumnBoxWidth + 8), k + 1, 3);
    }

    auto *parts = new QHBoxLayout;
    // 32 first-part and 22 second-part column boxes, four per column, give 8 and 6 columns of
    // boxes; the last second-part column holds two.
    parts->addWidget(columnBoxes(QStringLiteral("كد ستونهاي بخش اول"), QStringLiteral("Text5"), 32, 4));
    parts->addWidget(columnBoxes(QStringLiteral("كد ستونهاي بخش دوم"), QStringLiteral("Text6"), 22, 4));
    parts->addStretch();

    auto *ends = new QHBoxLayout;
    ends->addWidget(signatories);
    ends->addLayout(sums(Qt::Vertical));
    ends->addStretch();

    auto *fields = new QVBoxLayout;
    fields->addLayout(heads);
    fields->addLayout(options);
    fields->addLayout(parts);
    fields->addLayout(ends);
    fields->addStretch();
    return fields;
}

QVBoxLayout *ReportDefinition::payslipFields()
{
    auto *heads = new QHBoxLayout;
    QLineEdit *name = box(QStringLiteral("Text2"));
    heads->addWidget(caption(QStringLiteral("نام فيش حقوقي:"), name));
    heads->addWidget(name, 1);
    heads->addWidget(check(QStringLiteral("Check1"), QStringLiteral("چاپ ته برگ دار")));
    auto *motto = new QHBoxLayout;
    QLineEdit *slogan = box(QStringLiteral("Text1"));
    motto->addWidget(caption(QStringLiteral("شعار ماهانه:"), slogan));
    motto->addWidget(slogan, 1);

    // earnings and deductions side by side, so the sums, the slogan and the commands stay in view
    auto *parts = new QHBoxLayout;
    // 32 earnings boxes at eight per column make 4 columns. 21 deductions at seven per column make
    // 3. The shorter deductions group is aligned to the top.
    parts->addWidget(columnBoxes(QStringLiteral("كد ستونهاي حقوق و مزايا"), QStringLiteral("Text5"), 32, 8));
    parts->addWidget(columnBoxes(QStringLiteral("كد ستونهاي كسورات"), QStringLiteral("Text6"), 21, 7), 0, Qt::AlignTop);
    parts->addStretch();

    auto *fields = new QVBoxLayout;
    fields->addLayout(heads);
    fields->addLayout(parts);
    fields->addLayout(sums(Qt::Horizontal));
    fields->addLayout(motto);
    fields->addStretch();
    return fields;
}

// Both orientations make the same three boxes, Text9 to Text11. Only the layout differs: a
// caption-and-box grid for reports, one row for payslips.
QBoxLayout *ReportDefinition::sums(Qt::Orientation orientation)
{
    const QStringList sumCaptions{QStringLiteral("جمع بخش 1:"), QStringLiteral("جمع بخش 2:"), QStringLiteral("باقيمانده:")};
    if (orientation == Qt::Vertical) {
        auto *column = new QVBoxLayout;
        auto *form = new QGridLayout;
        for (int k = 0; k < sumCaptions.size(); ++k) {
            QLineEdit *edit = box(QStringLiteral("Text%1").arg(9 + k), ColumnBoxWidth + 8);
            form->addWidget(caption(sumCaptions[k], edit), k, 0);
            form->addWidget(edit, k, 1);
        }
        column->addLayout(form);
        column->addStretch();
        return column;
    }
    auto *row = new QHBoxLayout;
    for (int k = 0; k < sumCaptions.size(); ++k) {
        QLineEdit *edit = box(QStringLiteral("Text%1").arg(9 + k), ColumnBoxWidth + 8);
        row->addWidget(caption(sumCaptions[k], edit));
        row->addWidget(edit);
    }
    row->addStretch();
    return row;
}

QCheckBox *ReportDefinition::check(const QString &control, const QString &caption)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(control);
    // Load and save see a check only through this map. A second check with the same name would
    // replace the first in the map.
    m_checks.insert(control, box);
    return box;
}

QLineEdit *ReportDefinition::box(const QString &control, int width)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(control);
    // A width of 0 leaves the width to the layout.
    if (width > 0)
        edit->setFixedWidth(width);
    // Looks through the kind's box descriptions for this control. A positive maxLength is applied.
    // A column box also gets the digit validator, a length of 4 for payslips or 3 for reports set
    // after the described length, and this dialog as its event filter.
    for (const ReportDefinitionForm::Box &described : ReportDefinitionForm::boxes(m_kind)) {
        if (described.control == control && described.maxLength > 0)
            edit->setMaxLength(described.maxLength);
        if (described.control == control && described.kind == ReportDefinitionForm::Box::Kind::Column) {
            edit->setValidator(new NumericKeyValidator(edit));
            edit->setMaxLength(m_kind == ReportDefinitionForm::Kind::Payslip ? 4 : 3);
            edit->installEventFilter(this);
        }
    }
    m_boxes.insert(control, edit);
    return edit;
}

QWidget *ReportDefinition::columnBoxes(const QString &caption, const QString &stem, int count, int perColumn)
{
    auto *group = new QGroupBox(caption, this);
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (int k = 0; k < count; ++k) {
        // Boxes fill down each column first. With perColumn 4, box k=5 (labelled "6-") sits in row
        // 1, its label in grid column 2 and its box in column 3.
        const int row = k % perColumn;
        const int column = (k / perColumn) * 2;
        grid->addWidget(new QLabel(QStringLiteral("%1-").arg(k + 1), group), row, column);
        QLineEdit *edit = box(QStringLiteral("%1(%2)").arg(stem).arg(k), ColumnBoxWidth);
        FocusColours::applyToBox(edit);
        grid->addWidget(edit, row, column + 1);
    }
    // Stretches the grid column after the last label-and-box pair. For example, 32 boxes at 8 per
    // column give 4 pairs, so column 8 takes the spare width.
    grid->setColumnStretch(2 * ((count + perColumn - 1) / perColumn), 1);
    return group;
}

bool ReportDefinition::eventFilter(QObject *watched, QEvent *event)
{
    // Only column boxes install this filter, so a line edit here is a column box. On losing focus,
    // its text is replaced by leftColumnBox's result. The event is then passed on, not consumed.
    if (event->type() == QEvent::FocusOut) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            edit->setText(ReportDefinitionForm::leftColumnBox(edit->text()));
    }
    return QDialog::eventFilter(watched, event);
}

void ReportDefinition::save()
{
    // Every box and check goes in under its control name. When the form's save returns false, the
    // dialog stays open with what was typed.
    ReportDefinitionForm::Texts typed;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        typed.insert(it.key(), it.value()->text());
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        typed.insert(it.key(), it.value()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!m_form.save(typed))
        return;
    accept();
}

void ReportDefinition::leave()
{
    // Exit closes without saving; nothing typed reaches the form.
    reject();
}
