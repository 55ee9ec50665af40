/*
 * Settings dialog for one transfer structure, shared by the five kind windows, which supply only
 * an object name and caption. The constructor builds boxes by kind: Melli and SIBA get three code
 * boxes, Melli alone an operation code, and every bank kind an amount position and account type.
 * The insurance kind gets office, list and ten column boxes. A grid beside the form lists the base
 * column names numbered from 1, so a typed position is a row of that grid. edited reads the boxes
 * back over a copy of the structure, ok closes only when StructureActions saves it, and
 * runStructSettings picks the window by kind.
 */
#include "transfer/ui/StructSettingsWindow.h"

#include "common/NumericKeyValidator.h"
#include "common/TypedNumber.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/OkExitButtons.h"
#include "storage/DataLink.h"
#include "transfer/StructureActions.h"
#include "transfer/ui/BankMellat.h"
#include "transfer/ui/BankMelli.h"
#include "transfer/ui/BankMelli_Siba.h"
#include "transfer/ui/BankTejarat.h"
#include "transfer/ui/Bank_Bimeh_Work.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Item texts of the account combo; index 1, the savings text, means a savings account.
const QString Current = QStringLiteral("جاري");
const QString Savings = QStringLiteral("پس انداز");

// Labels of the ten insurance boxes, in the same order as values and m_columns; only the last, the
// rate, is not a column position.
const char *const InsuranceLabels[] = {"تعداد روزهاي كاركرد:", "دستمزد روزانه:", "دستمزد ماهانه:", "مشمول بيمه:",
                                        "جمع مشمول بيمه:", "جمع كل دستمزد و مزايا:", "حق بيمه سهم كارمند:",
                                        "حق بيمه سهم كارفرما:", "حق بيمه بيكاري:", "نرخ حق بيمه:"};

// Position 0 means no column and shows as an empty box; 7 shows as "7".
QString positionText(int position)
{
    return position == 0 ? QString() : QString::number(position);
}

// The number in a box as TypedNumber::rounded32 reads it; edited uses this for every position box.
int position(const QLineEdit *box)
{
    return TypedNumber::rounded32(box->text());
}

} // namespace

StructSettingsWindow::StructSettingsWindow(const QString &windowName, const QString &caption, const TransferStructure &structure,
                                           AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_structure(structure)
{
    setObjectName(windowName);
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);

    auto *form = new QFormLayout;
    m_name = box(QStringLiteral("Text1"), 50);
    m_name->setText(structure.name);
    // joined Persian letters are narrow: room for a name of about thirty letters of any kind
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 34);
    form->addRow(QStringLiteral("نام ساختار:"), m_name);
    auto *kind = new QLabel(TransferKinds::text(structure.kind), this);
    kind->setObjectName(QStringLiteral("Label3"));
    const bool bank = TransferKinds::isBank(structure.kind);
    form->addRow(bank ? QStringLiteral("نوع بانك:") : QStringLiteral("نوع :"), kind);

    if (bank) {
        // SIBA reuses the sarno, brno and fasl boxes under labels of its own.
        const bool melli = structure.kind == TransferKind::BankMelli;
        const bool siba = structure.kind == TransferKind::Siba;
        if (melli || siba) {
            m_sarno = box(QStringLiteral("Text2"), 4);
            m_brno = box(QStringLiteral("Text3"), 5);
            m_fasl = box(QStringLiteral("Text4"), 8);
            m_sarno->setText(structure.bank.sarno);
            m_brno->setText(structure.bank.brno);
            m_fasl->setText(structure.bank.fasl);
            form->addRow(siba ? QStringLiteral("كد سازمان:") : QStringLiteral("كد سرپرستي:"), m_sarno);
            form->addRow(QStringLiteral("كد شعبه:"), m_brno);
            form->addRow(siba ? QStringLiteral("مرحله:") : QStringLiteral("كد سرفصل:"), m_fasl);
        }
        if (melli) {
            m_codamal = box(QStringLiteral("Text5"), 2);
            m_codamal->setText(structure.bank.codamal);
            form->addRow(QStringLiteral("كد عمليات:"), m_codamal);
        }
        m_amount = box(QStringLiteral("Text6"), 3);
        m_amount->setText(positionText(structure.bank.amountPosition));
        form->addRow(QStringLiteral("رديف سرستون مبلغ:"), m_amount);
        m_account = new QComboBox(this);
        m_account->setObjectName(QStringLiteral("Combo1"));
        m_account->addItems({Current, Savings});
        // Index 0 is the current account and 1 the savings account, the same mapping edited reads
        // back.
        m_account->setCurrentIndex(structure.bank.savingsAccount ? 1 : 0);
        form->addRow(QStringLiteral("شماره حساب:"), m_account);
    } else {
        m_office = box(QStringLiteral("Text2"), 10);
        m_office->setText(structure.officeNumber);
        m_listNumber = box(QStringLiteral("Text3"), 12);
        m_listNumber->setText(structure.listNumber);
        form->addRow(QStringLiteral("شماره كارگاه:"), m_office);
        form->addRow(QStringLiteral("شماره ليست:"), m_listNumber);
        const InsuranceSettings &i = structure.insurance;
        const QString values[] = {positionText(i.workedDays),    positionText(i.dailyWage),     positionText(i.monthlyWage),
                                  positionText(i.includedBenefits), positionText(i.sumIncluded), positionText(i.totalSum),
                                  positionText(i.employeeShare), positionText(i.employerShare), positionText(i.unemployment),
                                  i.rate};
        // Boxes 0 to 8 hold column positions and allow three characters; box 9 holds the rate and
        // allows two. Each accepts only the keys NumericKeyValidator allows. Each is stored in
        // m_columns at its index, which edited relies on.
        for (int k = 0; k < 10; ++k) {
            QLineEdit *column = box(QStringLiteral("Text4_%1").arg(k), k == 9 ? 2 : 3);
            column->setValidator(new NumericKeyValidator(column));
            column->setText(values[k]);
            form->addRow(QString::fromUtf8(InsuranceLabels[k]), column);
            m_columns.push_back(column);
        }
    }

    // the base list columns, to look positions up
    auto *model = new QStandardItemModel(0, 2, this);
    model->setHorizontalHeaderLabels({QStringLiteral("رديف"), QStringLiteral("نام سرستون")});
    // Grid row p shows position p + 1, so the first base column is position 1, the same numbering
    // the boxes use.
    const QStringList names = StructureActions::columnNames(m_context.data.base());
    for (int p = 0; p < names.size(); ++p) {
        auto *number = new QStandardItem(QString::number(p + 1));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->appendRow({number, new QStandardItem(names[p])});
    }
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("MSFG1"));
    m_grid->setModel(model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    m_grid->setColumnWidth(0, 60);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setMinimumWidth(300);
    // Only bank windows have an amount box. Double-clicking the fifth row (index 4) writes 5 into
    // it.
    if (m_amount)
        connect(m_grid, &QTableView::doubleClicked, this,
                [this](const QModelIndex &index) { m_amount->setText(QString::number(index.row() + 1)); });

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ذخيره"));
    buttons.exit->setText(QStringLiteral("خروج"));
    connect(buttons.ok, &QPushButton::clicked, this, &StructSettingsWindow::ok);
    connect(buttons.exit, &QPushButton::clicked, this, &StructSettingsWindow::reject);
    // the caption follows the structure's name
    setWindowTitle(structure.name);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &name) { setWindowTitle(name); });

    auto *top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(m_grid, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons.row);
    // The insurance form has ten more rows, so its window is taller.
    resize(900, bank ? 460 : 640);
    new EnterMovesFocus(this);
    EnterMovesFocus::startAtFirstBox(this);
}

// Each box is a child of the dialog, so it is freed with the window; maxLength caps how many
// characters can be typed.
QLineEdit *StructSettingsWindow::box(const QString &name, int maxLength)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

TransferStructure StructSettingsWindow::edited() const
{
    // Starts from the structure as opened, so the code, the kind and every field without a box
    // keep their values.
    TransferStructure s = m_structure;
    s.name = m_name->text();
    if (TransferKinds::isBank(s.kind)) {
        // m_sarno stands for all three Melli/SIBA boxes, which are always created together.
        if (m_sarno) {
            s.bank.sarno = m_sarno->text();
            s.bank.brno = m_brno->text();
            s.bank.fasl = m_fasl->text();
        }
        if (m_codamal)
            s.bank.codamal = m_codamal->text();
        s.bank.amountPosition = position(m_amount);
        s.bank.savingsAccount = m_account->currentIndex() == 1;
    } else {
        s.officeNumber = m_office->text();
        s.listNumber = m_listNumber->text();
        InsuranceSettings &i = s.insurance;
        // The nine targets line up with m_columns 0 to 8; the tenth box is the rate and is read as
        // text.
        int *targets[] = {&i.workedDays,    &i.dailyWage,     &i.monthlyWage,  &i.includedBenefits, &i.sumIncluded,
                          &i.totalSum,      &i.employeeShare, &i.employerShare, &i.unemployment};
        for (size_t k = 0; k < 9; ++k)
            *targets[k] = position(m_columns[k]);
        i.rate = m_columns[9]->text();
    }
    return s;
}

void StructSettingsWindow::ok()
{
    if (!StructureActions(m_context).save(edited()))
        return;   // refused: the window stays with what was typed
    accept();
}

bool runStructSettings(const TransferStructure &structure, AppContext context, QWidget *parent)
{
    // The window is built as a temporary inside the return's full expression, so it lives until
    // exec returns.
    const auto run = [&](auto &&window) {
        return window.exec() == QDialog::Accepted;
    };
    switch (structure.kind) {
    case TransferKind::BankMelli: return run(BankMelli(structure, context, parent));
    case TransferKind::Siba: return run(BankMelli_Siba(structure, context, parent));
    case TransferKind::Mellat: return run(BankMellat(structure, context, parent));
    case TransferKind::Tejarat: return run(BankTejarat(structure, context, parent));
    case TransferKind::Insurance: return run(Bank_Bimeh_Work(structure, context, parent));
    }
    // Reached only for a kind value outside the five cases, which counts as nothing changed.
    return false;
}
