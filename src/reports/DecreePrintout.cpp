/*
 * Builds the one-page decree report. Every decree field goes into one band of string values
 * indexed by the Value enum, and each form line places labelled boxes that point to those indexes.
 * Constants are appended after FirstConstant; at most PrintedConstants of them are printed, while
 * all of them add to the total whose sentence fills the Total slot. Lines ending in a share-3
 * empty box keep room for the photograph.
 */
#include "reports/DecreePrintout.h"

#include "app/DecreePrintData.h"
#include "common/Numbers.h"
#include "reports/PrintContext.h"

#include <algorithm>

namespace {

using Box = ReportForm::Box;
using Style = ReportForm::BoxStyle;

// The values of the decree's band, in the order of this list.
enum Value : int {
    // Each enumerator is an index into the band's value list. FirstConstant is both the count of
    // fixed values and the index the first constant's amount receives.
    Date, Number, DoDate, Organisation, EmployeeCode, YearsOfService, Name, FamilyName, FatherName, IdNumber,
    IdPlace, BirthDate, Education, EntryDate, Married, Children, Group, Job, Place, DecreeType, Body, Total,
    Manager, Accountant, FirstConstant
};

// Builds an unframed inline box that shows values[value] after its label; share sets its part of
// the line's width against the other boxes on the line.
Box field(const char *label, int value, int share = 1)
{
    Box box;
    box.label = QString::fromUtf8(label);
    box.value = value;
    box.widthShare = share;
    box.style = Style::Inline;
    box.framed = false;
    return box;
}

// Room kept free beside the first lines, where the photograph stands.
Box besidePhotograph()
{
    Box box;
    box.style = Style::Inline;
    box.framed = false;
    box.widthShare = 3;
    return box;
}

// Ordinary lines pass heightLines 0; the body line asks for 5.
ReportForm::Line line(std::vector<Box> boxes, int heightLines = 0)
{
    return {std::move(boxes), heightLines};
}

} // namespace

ReportDocument DecreePrintout::build(const DecreePrintData &decree, const PrintContext &print)
{
    ReportDocument document;
    document.page.size = QPageSize(QPageSize::A4);
    document.page.orientation = QPageLayout::Portrait;
    document.page.marginTwips = 600;
    document.page.topMarginTwips = 600;

    // Sized to FirstConstant so that every fixed index exists before the constants are pushed
    // behind them; Total stays empty until the sum is known.
    std::vector<QString> values(static_cast<size_t>(FirstConstant));
    values[Date] = decree.date;
    values[Number] = decree.number;
    values[DoDate] = decree.doDate;
    values[Organisation] = decree.organisation;
    values[EmployeeCode] = decree.employeeCode;
    values[YearsOfService] = decree.yearsOfService;
    values[Name] = decree.name;
    values[FamilyName] = decree.familyName;
    values[FatherName] = decree.fatherName;
    values[IdNumber] = decree.idNumber;
    values[IdPlace] = decree.idPlace;
    values[BirthDate] = decree.birthDate;
    values[Education] = decree.education;
    values[EntryDate] = decree.entryDate;
    values[Married] = decree.married;
    values[Children] = decree.children;
    values[Group] = decree.group;
    values[Job] = decree.job;
    values[Place] = decree.place;
    values[DecreeType] = decree.decreeType;
    values[Body] = decree.body;
    values[Manager] = decree.manager;
    values[Accountant] = decree.accountant;

    ReportForm form;
    form.bandHeightTwips = 15600;   // the whole page
    form.growLines = true;   // the page has room below: a long name or place takes a second line
    // the large heading keeps its design text when the organisation has no name
    form.heading = decree.organisation.trimmed().isEmpty() ? QStringLiteral("نام موسسه") : decree.organisation;
    form.title = QStringLiteral("حكم كارگزيني");
    form.background = print.background;
    form.pictures.push_back({print.letterhead, false, 0, 0, 1400, 600});   // beside the heading
    form.pictures.push_back({decree.photograph, true, 100, 700, 1700, 2200});

    // three fields of share 4 beside room of share 3: the room is wider than the photograph
    form.lines.push_back(line({field(":تاريخ صدور حكم", Date, 4), field(":شماره حكم", Number, 4),
                               field(":تاريخ اجراي حكم", DoDate, 4), besidePhotograph()}));
    form.lines.push_back(line({field(":نام دستگاه", Organisation, 4), field(":شماره كارمندي", EmployeeCode, 4),
                               field(":سنوات خدمت", YearsOfService, 4), besidePhotograph()}));
    form.lines.push_back(line({field(":نام", Name, 4), field(":نام خانوادگي", FamilyName, 4),
                               field(":نام پدر", FatherName, 4), besidePhotograph()}));
    form.lines.push_back(line({field(":شماره شناسنامه", IdNumber, 4), field(":محل صدور", IdPlace, 4),
                               field(":تاريخ تولد", BirthDate, 4), besidePhotograph()}));
    form.lines.push_back(line({field(":مدرك تحصيلي", Education, 4), field(":تاريخ استخدام", EntryDate, 4),
                               field(":تعداد فرزندان", Children, 3), field("", Married, 1), besidePhotograph()}));
    // the photograph reaches down to this line too
    form.lines.push_back(line({field(":گروه", Group, 4), field(":پست سازماني", Job, 4), field(":محل خدمت", Place, 4),
                               besidePhotograph()}));
    form.lines.push_back(line({field(":نوع حكم", DecreeType)}));
    Box body = field(":شــــــرح حـــــــــكم", Body);
    body.style = Style::Paragraph;
    body.framed = true;
    form.lines.push_back(line({body}, 5));

    // The -1 index matches no value in the band; the line is the heading of the constants.
    form.lines.push_back(line({field("حقوق و مزايا ", -1)}));
    // Only fifteen pairs fit on the page; every slot in use counts in the total.
    Amount total;
    const size_t printed = std::min<size_t>(decree.constants.size(), PrintedConstants);
    for (size_t slot = 0; slot < decree.constants.size(); ++slot) {
        const DecreePrintData::Constant &constant = decree.constants[slot];
        // Each amount is added, and the sum is rounded half-even to a whole number at every step.
        // If plus() yields nothing, that amount is skipped and the sum stays as it was. Example:
        // adding 1000.4 gives 1000, and then adding 2000.6 gives 3001.
        total = Amount::fromWhole(total.plus(constant.amount).value_or(total).roundedHalfEven());
        if (slot >= printed)
            continue;
        values.push_back(Numbers::FormatAmount(constant.amount));
        // The box points at the value just pushed: the first constant gets index FirstConstant,
        // the second FirstConstant + 1.
        Box pair = field("", int(values.size()) - 1, 6);
        pair.label = constant.caption + QLatin1Char(':');
        pair.amount = true;
        pair.framed = true;
        form.lines.push_back(line({pair, besidePhotograph()}));
    }
    // Total's slot was reserved empty at construction and is filled only now that the loop has
    // summed every constant.
    values[Total] = QStringLiteral("حقوق و مزايا جمعا بمبلغ ") + Numbers::FormatAmount(total)
        + QStringLiteral(" ريال پس از وضع كسور قانوني قابل پرداخت است.");
    form.lines.push_back(line({field("", Total)}));
    form.lines.push_back(line({field(":تاريخ اجراي حكم", DoDate, 3), besidePhotograph()}));

    Box manager = field("مدير عامل", Manager);
    manager.style = Style::Stacked;
    Box accountant = field("حسابدار", Accountant);
    accountant.style = Style::Stacked;
    form.lines.push_back(line({manager, accountant}));

    // All values form a single band, so the whole decree prints as one record on one page.
    form.bands.push_back(std::move(values));
    document.form = std::move(form);
    return document;
}
