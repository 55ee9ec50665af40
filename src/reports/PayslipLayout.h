#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>
#include <vector>

// Where each value of a payslip row stands in a band's value list.
namespace PayslipValue {
enum : int {
    FirstName,
    LastName,
    HandyCode,
    Job,
    InsuranceNumber,
    SaveNumber,
    Place,
    Row,
    FirstSum,
    SecondSum,
    Remained,
    FT1,
    ST1 = FT1 + 32,
    Rem1 = ST1 + 24,
    Count = Rem1 + 7
};
} // namespace PayslipValue

// One of the three payslip layouts, as data: which earnings and deduction slots each line of
// boxes holds, the identity line, the paper, and whether the band carries the slogan and the
// background picture or a counterfoil strip.
struct PayslipLayout
{
    struct Range   // slots first..last, counted from 1
    {
        int first = 1;
        int last = 0;
    };
    struct IdentityField
    {
        QString label;
        int value = 0;        // a PayslipValue
        int widthShare = 1;   // its share of the identity line
    };

    QString name;
    std::vector<Range> earnings;      // the last line ends with the earnings total
    std::vector<Range> deductions;    // the last line ends with the deductions total
    std::vector<IdentityField> identity;
    int widthTwips = 16716;
    int bandHeightTwips = 3750;
    QPageSize paper{QPageSize::A4};
    std::optional<QPageLayout::Orientation> orientation;   // none: the printer's own
    bool sloganAndPicture = true;
    int counterfoilTwips = 0;
    std::vector<IdentityField> counterfoil;

    static const PayslipLayout &fishRTP();
    static const PayslipLayout &fishRTP2();
    static const PayslipLayout &fishRTP2_132();

    // The layout for a definition: 132-column paper when asked for, the large layout when the
    // widest earnings slot is past 19 or the widest deduction slot past 9, else the small one.
    static const PayslipLayout &choose(bool print132, int earningsWidth, int deductionsWidth);
};
