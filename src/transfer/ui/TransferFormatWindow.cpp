/*
 * Shows a send's structure settings read-only in a right-to-left form and runs the send when the
 * clerk confirms. The constructor builds the rows from the structure's kind: bank kinds go through
 * showBank, any other kind through showInsurance, and every row is made by shown. ok runs m_send
 * against m_destination while feeding the progress bar; on delivery it remembers the destination
 * and accepts. runTransferFormat picks the subclass for the kind and reports whether the dialog
 * was accepted.
 */
#include "transfer/ui/TransferFormatWindow.h"

#include "common/Numbers.h"
#include "family/ui/OkExitButtons.h"
#include "family/ui/ProgressRepaint.h"
#include "media/ui/WindowDiskRequests.h"
#include "transfer/DestinationMemory.h"
#include "transfer/ui/DiskBankBM.h"
#include "transfer/ui/DiskBankMellat.h"
#include "transfer/ui/DiskBankMelli.h"
#include "transfer/ui/DiskBankMelli_Siba.h"
#include "transfer/ui/DiskBankTejarat.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Text for the account row: CurrentAccount when bank.savingsAccount is false, SavingsAccount when
// it is true.
const QString CurrentAccount = QStringLiteral("جاري");
const QString SavingsAccount = QStringLiteral("پس انداز");

// Column positions of the insurance kind use 0 for an unused column, so 0 leaves the box blank and
// 7 shows "7".
QString positionText(int position)
{
    return position == 0 ? QString() : QString::number(position);
}

} // namespace

TransferFormatWindow::TransferFormatWindow(const QString &windowName, const QString &caption, TransferSend send,
                                           const TransferDestination &destination, AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_send(std::move(send))
    , m_destination(destination)
{
    setObjectName(windowName);
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);

    // The rows are read from the send's own structure, so the window shows the settings that the
    // run uses.
    const TransferStructure &structure = m_send.structure();
    auto *form = new QFormLayout;
    shown(form, QStringLiteral("نام ساختار:"), QStringLiteral("StructName"), structure.name);
    shown(form, TransferKinds::isBank(structure.kind) ? QStringLiteral("نوع بانك:") : QStringLiteral("نوع :"), QStringLiteral("Kind"),
          TransferKinds::text(structure.kind));
    // Only kinds that isBank accepts get the bank rows; any other kind gets the insurance column
    // rows.
    if (TransferKinds::isBank(structure.kind))
        showBank(form);
    else
        showInsurance(form);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("PB1"));
    m_progress->setValue(0);
    m_progress->hide();   // shown while a run writes, as in the backup window
    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ارسال"), EnterKey::Confirms);
    buttons.exit->setText(QStringLiteral("خروج"));
    connect(buttons.ok, &QPushButton::clicked, this, &TransferFormatWindow::ok);
    connect(buttons.exit, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addLayout(buttons.row);
}

void TransferFormatWindow::shown(QFormLayout *form, const QString &label, const QString &name, const QString &value, bool editable)
{
    // Each row is a line edit that stays disabled unless editable is passed, so values can be read
    // but not changed. Its minimum width fits 24 copies of one letter so that long codes are not
    // cut off.
    auto *box = new QLineEdit(value, this);
    box->setObjectName(name);
    box->setEnabled(editable);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(24, u'ن')));
    form->addRow(label, box);
}

void TransferFormatWindow::showBank(QFormLayout *form)
{
    const TransferStructure &structure = m_send.structure();
    const BankSettings &bank = structure.bank;
    // BankMelli and Siba share three code rows whose labels differ by kind; only BankMelli adds
    // the CODAMAL row.
    const bool melli = structure.kind == TransferKind::BankMelli;
    if (melli || structure.kind == TransferKind::Siba) {
        shown(form, melli ? QStringLiteral("كد سرپرستي:") : QStringLiteral("كد سازمان:"), QStringLiteral("SARNO"), bank.sarno);
        shown(form, QStringLiteral("كد شعبه:"), QStringLiteral("BRNO"), bank.brno);
        shown(form, melli ? QStringLiteral("كد سرفصل:") : QStringLiteral("مرحله:"), QStringLiteral("FASL"), bank.fasl);
        if (melli)
            shown(form, QStringLiteral("كد عمليات:"), QStringLiteral("CODAMAL"), bank.codamal);
    }
    // Mellat shows the sum and the head count in place of the amount position and account, and
    // returns before those rows.
    if (structure.kind == TransferKind::Mellat) {
        // the header's sum and count, read before anything is written
        const std::optional<Amount> total = m_send.total();
        // A send with no total shows an empty sum box rather than a number.
        shown(form, QStringLiteral("جمع مبالغ:"), QStringLiteral("TotalSum"), total ? Numbers::FormatAmount(*total) : QString());
        shown(form, QStringLiteral("تعداد:"), QStringLiteral("Count"), QStringLiteral(" %1 نفر ").arg(m_send.count()));
        return;
    }
    // Every bank kind except Mellat reaches these two rows, and for Tejarat they are the only rows
    // after name and kind.
    shown(form, QStringLiteral("رديف سرستون مبلغ:"), QStringLiteral("AMOUNT"), QString::number(bank.amountPosition));
    shown(form, QStringLiteral("شماره حساب:"), QStringLiteral("ACCOUNT"), bank.savingsAccount ? SavingsAccount : CurrentAccount);
}

void TransferFormatWindow::showInsurance(QFormLayout *form)
{
    const TransferStructure &structure = m_send.structure();
    const InsuranceSettings &columns = structure.insurance;
    shown(form, QStringLiteral("شماره كارگاه:"), QStringLiteral("OfficeNumber"), structure.officeNumber);
    // an edit here is neither saved nor written: the list number in the files is always 01
    shown(form, QStringLiteral("شماره ليست:"), QStringLiteral("ListNumber"), structure.listNumber, true);
    // Labels and positions are paired by index with the object names in names. Both arrays hold
    // nine entries, so a row added to one must be added to the other at the same place.
    const std::pair<const char *, int> positions[] = {
        {"تعداد روزهاي كاركرد:", columns.workedDays},     {"دستمزد روزانه:", columns.dailyWage},
        {"دستمزد ماهانه:", columns.monthlyWage},           {"مشمول بيمه:", columns.includedBenefits},
        {"جمع مشمول بيمه:", columns.sumIncluded},          {"جمع كل دستمزد و مزايا:", columns.totalSum},
        {"حق بيمه سهم كارمند:", columns.employeeShare},    {"حق بيمه سهم كارفرما:", columns.employerShare},
        {"حق بيمه بيكاري:", columns.unemployment}};
    const char *const names[] = {"WorkedDays", "DayliSalary",   "MonthlySalary", "IncludedBimeh", "SumIncludedBimeh",
                                 "TotalSum",   "EmployeeBimeh", "MasterBimeh",   "NoWorkBimeh"};
    // std::size of positions also bounds the reads from names, which only holds while the two
    // arrays stay the same length.
    for (size_t i = 0; i < std::size(positions); ++i)
        shown(form, QString::fromUtf8(positions[i].first), QString::fromLatin1(names[i]), positionText(positions[i].second));
    // the shares and the rate go into the files too: the clerk confirms all of what is sent
    shown(form, QStringLiteral("نرخ حق بيمه:"), QStringLiteral("BimehRate"), columns.rate);
}

void TransferFormatWindow::ok()
{
    // The disk requests are built on every press but handed to the run only when the destination
    // is a removable medium; a fixed folder gets nullptr.
    WindowDiskRequests requests(m_context, m_destination.folder, this);
    bool delivered = false;
    {
        // ProgressRepaint sits in its own block, so it is destroyed as soon as the run returns and
        // before the window either closes or stays open.
        ProgressRepaint progress(m_progress);
        delivered = m_send.run(m_destination, m_destination.removableMedium ? &requests : nullptr, progress.callback());
    }
    // After a failed delivery the window stays open and the destination is not remembered, so the
    // clerk can send again.
    if (!delivered)
        return;
    DestinationMemory::remember(m_destination);
    accept();
}

bool runTransferFormat(TransferSend send, const TransferDestination &destination, AppContext context, QWidget *parent)
{
    // The unique_ptr deletes the window when this function returns. The send is moved only in the
    // one case that matches.
    std::unique_ptr<TransferFormatWindow> window;
    switch (send.structure().kind) {
    case TransferKind::BankMelli: window = std::make_unique<DiskBankMelli>(std::move(send), destination, context, parent); break;
    case TransferKind::Siba: window = std::make_unique<DiskBankMelli_Siba>(std::move(send), destination, context, parent); break;
    case TransferKind::Mellat: window = std::make_unique<DiskBankMellat>(std::move(send), destination, context, parent); break;
    case TransferKind::Tejarat: window = std::make_unique<DiskBankTejarat>(std::move(send), destination, context, parent); break;
    // The Insurance kind opens DiskBankBM.
    case TransferKind::Insurance: window = std::make_unique<DiskBankBM>(std::move(send), destination, context, parent); break;
    }
    // Only ok's accept yields Accepted, so true means the files were delivered; the exit button
    // rejects.
    return window->exec() == QDialog::Accepted;
}
