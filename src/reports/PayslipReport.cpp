/*
 * Turns a payslip definition and the rows of the payslip source into a form document with one band
 * per employee. build reads the definition and lets its widest used slots pick the layout. It
 * titles each slot box with the month column at the position the definition assigns, titles the
 * balance boxes with loan type names, and reads every source row into a value list indexed by
 * PayslipValue. single copies the shared form with one band, so each employee can be printed
 * alone.
 */
#include "reports/PayslipReport.h"

#include "codetables/DepartmentStore.h"
#include "common/Numbers.h"
#include "common/PersianText.h"
#include "loans/LoanTypeRepository.h"
#include "reports/PayslipLayout.h"
#include "reports/PrintContext.h"
#include "reports/ReportSourceStore.h"
#include "storage/Database.h"

#include <exception>

namespace {

const QString EarningsTotal = QStringLiteral("جمع حقوق و مزايا");
const QString DeductionsTotal = QStringLiteral("جمع كسورات");
const QString NetPay = QStringLiteral("خالص پرداختي");
constexpr int BalanceSlots = 7;

// For example, prefix FT with count 3 gives FT1, FT2, FT3; these are the slot column names
// requested from the source.
QStringList positionNames(const QString &prefix, int count)
{
    QStringList names;
    for (int slot = 1; slot <= count; ++slot)
        names << prefix + QString::number(slot);
    return names;
}

// The month's column titles in stored order: the k-th is the title of column position k.
QStringList monthTitles(Database &month)
{
    QStringList titles;
    for (const QString &title : ReportSourceStore::monthTitles(month))
        titles << PersianText::trimmedRight(title);
    return titles;
}

// Positions count from 1. Zero, a negative number or one past the list gives an empty title
// instead of an out-of-range read.
QString titleOf(const QStringList &titles, int position)
{
    return position > 0 && position <= titles.size() ? titles[position - 1] : QString();
}

QString organisationName(Database &base)
{
    return PersianText::trimmedRight(DepartmentStore::load(base)[DepartmentStore::Name]);
}

// Every slot, total and balance box is an amount; value is an index into a band's value list, not
// a figure.
ReportForm::Box slotBox(const QString &label, int value)
{
    ReportForm::Box box;
    box.label = label;
    box.value = value;
    box.amount = true;
    return box;
}

// Lines of slot boxes; the last line ends with the part's total.
void addPart(ReportForm &form, const std::vector<PayslipLayout::Range> &lines, const int *positions, int firstValue,
             const QStringList &titles, const QString &totalLabel, int totalValue)
{
    // Slot s draws value firstValue + s - 1 and the title at positions[s - 1]. With FT1 as
    // firstValue, earnings slot 12 shows FT1 + 11, the source's FT12 column. positions must hold
    // at least as many entries as the highest slot any line names.
    for (size_t line = 0; line < lines.size(); ++line) {
        ReportForm::Line boxes;
        for (int slot = lines[line].first; slot <= lines[line].last; ++slot) {
            const int position = positions[slot - 1];
            boxes.boxes.push_back(slotBox(position > 0 ? titleOf(titles, position) : QString(), firstValue + slot - 1));
        }
        // Only the last line gets the total box, so with three lines the total ends the third.
        if (line + 1 == lines.size())
            boxes.boxes.push_back(slotBox(totalLabel, totalValue));
        form.lines.push_back(boxes);
    }
}

QString amountText(const Statement &row, int column)
{
    // A null amount prints blank rather than as zero.
    return row.isNull(column) ? QString() : Numbers::FormatAmount(row.amount(column));
}

} // namespace

int PayslipReport::Definition::earningsWidth() const
{
    // Scans back from the last slot to the first one with a position above 0, so gaps do not
    // count. Positions only in slots 2 and 7 give a width of 7.
    for (int slot = int(earnings.size()); slot > 0; --slot)
        if (earnings[size_t(slot - 1)] > 0)
            return slot;
    return 0;
}

int PayslipReport::Definition::deductionsWidth() const
{
    for (int slot = int(deductions.size()); slot > 0; --slot)
        if (deductions[size_t(slot - 1)] > 0)
            return slot;
    return 0;
}

std::optional<PayslipReport::Definition> PayslipReport::readDefinition(Database &base, int number)
{
    const std::optional<ReportSourceStore::PayslipDefinitionRow> read = ReportSourceStore::payslipDefinition(base, number);
    if (!read)
        return std::nullopt;
    Definition definition;
    definition.number = number;
    definition.print132 = read->print132;
    definition.motto = PersianText::trimmedRight(read->motto);
    definition.earnings = read->earnings;
    definition.deductions = read->deductions;
    return definition;
}

std::optional<Payslips> PayslipReport::build(Database &base, Database &month, int definitionNumber,
                                             const PrintContext &print, QString *error)
{
    // Any std::exception raised while reading becomes nullopt with its message in *error, so
    // callers handle one failure path.
    try {
        const std::optional<Definition> definition = readDefinition(base, definitionNumber);
        if (!definition) {
            if (error)
                *error = QStringLiteral("no payslip definition numbered %1").arg(definitionNumber);
            return std::nullopt;
        }
        // Only the widest used slot matters: a single earnings slot at position 20 selects the
        // large layout even if the others are empty.
        const PayslipLayout &layout
            = PayslipLayout::choose(definition->print132, definition->earningsWidth(), definition->deductionsWidth());
        const QStringList titles = monthTitles(month);

        Payslips payslips;
        payslips.layoutName = layout.name;
        payslips.orientation = layout.orientation;
        ReportDocument &document = payslips.document;
        document.page.size = layout.paper;
        // The page still needs an orientation and takes portrait when the layout names none, while
        // Payslips::orientation stays empty.
        document.page.orientation = layout.orientation.value_or(QPageLayout::Portrait);
        document.page.marginTwips = 300;
        document.page.topMarginTwips = 300;
        document.page.widthTwips = layout.widthTwips;

        ReportForm form;
        form.bandHeightTwips = layout.bandHeightTwips;
        form.heading = organisationName(base);
        form.period = print.period;
        for (const PayslipLayout::IdentityField &field : layout.identity)
            form.identity.push_back({field.label, field.value, field.widthShare});
        // Earnings and deductions draw from separate value runs, FT1 onward and ST1 onward, each
        // closed by its own total.
        addPart(form, layout.earnings, definition->earnings.data(), PayslipValue::FT1, titles, EarningsTotal,
                PayslipValue::FirstSum);
        addPart(form, layout.deductions, definition->deductions.data(), PayslipValue::ST1, titles, DeductionsTotal,
                PayslipValue::SecondSum);

        // Loan slot k - 1 holds the balance of the k-th type in stored order.
        const std::vector<LoanType> types = LoanTypeRepository(base).all();
        ReportForm::Line balances;
        // Seven balance boxes always appear. Those past the number of loan types, or whose type
        // name trims to empty, get an empty label.
        for (int slot = 1; slot <= BalanceSlots; ++slot) {
            QString label;
            if (slot <= int(types.size())) {
                const QString name = PersianText::trimmedRight(types[size_t(slot - 1)].Name);
                if (!name.isEmpty())
                    label = QStringLiteral(" مانده ") + name;
            }
            balances.boxes.push_back(slotBox(label, PayslipValue::Rem1 + slot - 1));
        }
        // Net pay closes the balance line and is given a width share of 2.
        ReportForm::Box net = slotBox(NetPay, PayslipValue::Remained);
        net.widthShare = 2;
        balances.boxes.push_back(net);
        form.lines.push_back(balances);

        // The 132-column layout turns this off, so its bands carry neither the motto nor the print
        // context's background.
        if (layout.sloganAndPicture) {
            form.slogan = definition->motto;
            form.background = print.background;
        }
        form.counterfoilTwips = layout.counterfoilTwips;
        for (const PayslipLayout::IdentityField &field : layout.counterfoil)
            form.counterfoil.push_back({field.label, field.value});

        // in the order of PayslipValue
        const QStringList fields = QStringList{QStringLiteral("First_Name"), QStringLiteral("Last_Name"), QStringLiteral("HandyCode"),
                                               QStringLiteral("Job"), QStringLiteral("InsuranceNumber"), QStringLiteral("SaveNumber"),
                                               QStringLiteral("Place"), QStringLiteral("Row"), QStringLiteral("FirstSum"),
                                               QStringLiteral("SecondSum"), QStringLiteral("Remained")}
            + positionNames(QStringLiteral("FT"), 32) + positionNames(QStringLiteral("ST"), 24)
            + positionNames(QStringLiteral("Rem"), BalanceSlots);
        // The query returns columns in the order of fields, so column k is PayslipValue k. That is
        // 11 named fields, then FT1..FT32, ST1..ST24 and Rem1..Rem7, 74 in all, which equals
        // PayslipValue::Count.
        Statement rows = ReportSourceStore::payslipRows(base, fields);
        while (rows.step()) {
            std::vector<QString> values(PayslipValue::Count);
            // Name and identity columns are read as text and trimmed on the right.
            for (int column = PayslipValue::FirstName; column <= PayslipValue::Place; ++column)
                values[size_t(column)] = PersianText::trimmedRight(rows.text(column));
            // Row is an integer printed as plain digits, blank when null.
            values[PayslipValue::Row] = rows.isNull(PayslipValue::Row) ? QString() : QString::number(rows.int64(PayslipValue::Row));
            // Every column from FirstSum through the last balance is formatted as an amount.
            for (int column = PayslipValue::FirstSum; column < PayslipValue::Count; ++column)
                values[size_t(column)] = amountText(rows, column);
            // Codes grow in step with bands, so band i's file is named after employeeCodes[i].
            payslips.employeeCodes.push_back(rows.int64(PayslipValue::HandyCode));
            form.bands.push_back(std::move(values));
        }
        document.form = std::move(form);
        return payslips;
    } catch (const std::exception &failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return std::nullopt;
    }
}

ReportDocument Payslips::single(size_t band) const
{
    // A document without a form comes back with only its page.
    ReportDocument one;
    one.page = document.page;
    if (!document.form)
        return one;
    ReportForm form;
    const ReportForm &all = *document.form;
    // Every form member is copied except the bands, which start empty through the braces in that
    // position and then receive only the requested band. An index past the end yields a form with
    // no bands.
    form = ReportForm{all.bandHeightTwips, all.heading, all.title, all.period, all.identity, all.lines, all.slogan,
                      all.background, all.pictures, all.counterfoilTwips, all.counterfoil, {}, all.growLines};
    if (band < all.bands.size())
        form.bands.push_back(all.bands[band]);
    one.form = std::move(form);
    return one;
}
