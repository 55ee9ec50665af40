#include "reports/ui/ReportDefinition.h"

#include "app/WorkingState.h"
#include "common/NumericKeyValidator.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/FocusColours.h"
#include "family/ui/OkExitButtons.h"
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
    QVBoxLayout *fields = payslip ? payslipFields() : reportFields();

    // a read-only guide: which number is which list column
    const QStringList guide = ReportDefinitionForm::columnGuide(context.data.base());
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
    grid->setFixedWidth(220);
    grid->setFocusPolicy(Qt::NoFocus);

    const OkExitButtons buttons = makeOkExitButtons(this, payslip ? QStringLiteral("ثبت اطلاعات") : QStringLiteral("ثبت"));
    connect(buttons.ok, &QPushButton::clicked, this, &ReportDefinition::save);
    connect(buttons.exit, &QPushButton::clicked, this, &ReportDefinition::leave);

    auto *body = new QHBoxLayout;
    body->addLayout(fields, 1);
    body->addWidget(grid);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons.row);

    const ReportDefinitionForm::Texts texts = m_form.texts();
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(texts.value(it.key()));
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        it.value()->setChecked(texts.value(it.key()) == QStringLiteral("1"));
    if (payslip) {
        setWindowTitle(QStringLiteral("ساختار فيش حقوقي"));
    } else {
        setWindowTitle(m_form.name());
        connect(m_boxes.value(QStringLiteral("Text1")), &QLineEdit::textChanged, this,
                [this](const QString &name) { setWindowTitle(QString(name).trimmed()); });
    }

    new EnterMovesFocus(this);
    EnterMovesFocus::startAtFirstBox(this);
    context.state.DetailSaved = false;
}

QVBoxLayout *ReportDefinition::reportFields()
{
    auto *heads = new QFormLayout;
    heads->addRow(QStringLiteral("نام گزارش:"), box(QStringLiteral("Text1")));
    heads->addRow(QStringLiteral("عنوان ليست:"), box(QStringLiteral("Text2")));
    heads->addRow(QStringLiteral("عنوان بخش اول :"), box(QStringLiteral("Text3")));
    heads->addRow(QStringLiteral("عنوان بخش دوم :"), box(QStringLiteral("Text4")));

    auto *options = new QGridLayout;
    const QStringList captions{QStringLiteral("تاريخ ليست"), QStringLiteral("تاريخ چاپ گزارش"),
                               QStringLiteral("شماره كارفرما"), QStringLiteral("مشخصات فردي كارمند"),
                               QStringLiteral("گزارش دو بخشي"), QStringLiteral(" چاپ در 132 ستون")};
    for (int k = 0; k < captions.size(); ++k)
        options->addWidget(check(QStringLiteral("Check%1").arg(k + 1), captions[k]), k / 2, k % 2);

    auto *signatories = new QGroupBox(QStringLiteral("عنوان و نام مميزين"), this);
    auto *signGrid = new QGridLayout(signatories);
    signGrid->addWidget(new QLabel(QStringLiteral("عنوان"), this), 0, 0);
    signGrid->addWidget(new QLabel(QStringLiteral("نـــام"), this), 0, 1);
    signGrid->addWidget(new QLabel(QStringLiteral("عنوان ته جمع:"), this), 0, 2);
    signGrid->addWidget(new QLabel(QStringLiteral("رديف ستون ته جمع:"), this), 0, 3);
    for (int k = 0; k < 4; ++k) {
        signGrid->addWidget(box(QStringLiteral("Text7(%1)").arg(k), 120), k + 1, 0);
        signGrid->addWidget(box(QStringLiteral("Text8(%1)").arg(k), 120), k + 1, 1);
        signGrid->addWidget(box(QStringLiteral("Text12(%1)").arg(k), 120), k + 1, 2);
        signGrid->addWidget(box(QStringLiteral("Text13(%1)").arg(k), ColumnBoxWidth + 8), k + 1, 3);
    }

    auto *fields = new QVBoxLayout;
    fields->addLayout(heads);
    fields->addLayout(options);
    fields->addWidget(columnBoxes(QStringLiteral("كد ستونهاي بخش اول"), QStringLiteral("Text5"), 32, 8));
    fields->addWidget(columnBoxes(QStringLiteral("كد ستونهاي بخش دوم"), QStringLiteral("Text6"), 22, 8));
    fields->addLayout(sums());
    fields->addWidget(signatories);
    return fields;
}

QVBoxLayout *ReportDefinition::payslipFields()
{
    auto *heads = new QHBoxLayout;
    heads->addWidget(new QLabel(QStringLiteral("نام فيش حقوقي:"), this));
    heads->addWidget(box(QStringLiteral("Text2")), 1);
    heads->addWidget(check(QStringLiteral("Check1"), QStringLiteral("چاپ ته برگ دار")));
    auto *motto = new QHBoxLayout;
    motto->addWidget(new QLabel(QStringLiteral("شعار ماهانه:"), this));
    motto->addWidget(box(QStringLiteral("Text1")), 1);

    auto *fields = new QVBoxLayout;
    fields->addLayout(heads);
    fields->addWidget(columnBoxes(QStringLiteral("كد ستونهاي حقوق و مزايا"), QStringLiteral("Text5"), 32, 8));
    fields->addWidget(columnBoxes(QStringLiteral("كد ستونهاي كسورات"), QStringLiteral("Text6"), 21, 7));
    fields->addLayout(sums());
    fields->addLayout(motto);
    return fields;
}

QHBoxLayout *ReportDefinition::sums()
{
    auto *row = new QHBoxLayout;
    const QStringList sumCaptions{QStringLiteral("جمع بخش 1:"), QStringLiteral("جمع بخش 2:"), QStringLiteral("باقيمانده:")};
    for (int k = 0; k < sumCaptions.size(); ++k) {
        row->addWidget(new QLabel(sumCaptions[k], this));
        row->addWidget(box(QStringLiteral("Text%1").arg(9 + k), ColumnBoxWidth + 8));
    }
    row->addStretch();
    return row;
}

QCheckBox *ReportDefinition::check(const QString &control, const QString &caption)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(control);
    m_checks.insert(control, box);
    return box;
}

QLineEdit *ReportDefinition::box(const QString &control, int width)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(control);
    if (width > 0)
        edit->setFixedWidth(width);
    for (const ReportDefinitionForm::Box &described : ReportDefinitionForm::boxes(m_kind)) {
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
        const int row = k % perColumn;
        const int column = (k / perColumn) * 2;
        grid->addWidget(new QLabel(QStringLiteral("%1-").arg(k + 1), group), row, column);
        QLineEdit *edit = box(QStringLiteral("%1(%2)").arg(stem).arg(k), ColumnBoxWidth);
        FocusColours::applyToBox(edit);
        grid->addWidget(edit, row, column + 1);
    }
    grid->setColumnStretch(2 * ((count + perColumn - 1) / perColumn), 1);
    return group;
}

bool ReportDefinition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            edit->setText(ReportDefinitionForm::leftColumnBox(edit->text()));
    }
    return QDialog::eventFilter(watched, event);
}

void ReportDefinition::save()
{
    ReportDefinitionForm::Texts typed;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        typed.insert(it.key(), it.value()->text());
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        typed.insert(it.key(), it.value()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!m_form.save(typed))
        return;
    m_context.state.DetailSaved = true;
    accept();
}

void ReportDefinition::leave()
{
    m_context.state.DetailSaved = false;
    reject();
}
