/*
 * Builds the three payslip layouts as data, each once on first use, and picks one for a
 * definition. The two landscape layouts share a seven-field identity line with unequal width
 * shares. The 132-column layout has a four-field identity line with equal shares, a wider band,
 * fan-fold paper, and no slogan or picture. It adds a counterfoil strip that also carries the net
 * pay.
 */
#include "reports/PayslipLayout.h"

namespace {

// The shares are relative: the job and the place each get twice the first name's width.
std::vector<PayslipLayout::IdentityField> wideIdentity()
{
    // shares by how long the values run: a post or a place of service is several words
    return {{QStringLiteral(":نام"), PayslipValue::FirstName, 2},
            {QStringLiteral(":نام خانوادگي"), PayslipValue::LastName, 3},
            {QStringLiteral(":شماره كارمندي"), PayslipValue::HandyCode, 3},
            {QStringLiteral(":پست سازماني"), PayslipValue::Job, 4},
            {QStringLiteral(":شماره بيمه"), PayslipValue::InsuranceNumber, 3},
            {QStringLiteral(":شماره حساب"), PayslipValue::SaveNumber, 3},
            {QStringLiteral(":محل خدمت"), PayslipValue::Place, 4}};
}

PayslipLayout makeFishRTP()
{
    PayslipLayout layout;
    layout.name = QStringLiteral("FishRTP");
    // Three earnings lines of 11, 11 and 10 slots cover all 32 earnings slots, and two deduction
    // lines of 11 and 10 slots cover slots 1 to 21.
    layout.earnings = {{1, 11}, {12, 22}, {23, 32}};
    layout.deductions = {{1, 11}, {12, 21}};
    layout.identity = wideIdentity();
    layout.bandHeightTwips = 5625;
    layout.orientation = QPageLayout::Landscape;
    return layout;
}

PayslipLayout makeFishRTP2()
{
    PayslipLayout layout;
    layout.name = QStringLiteral("FishRTP2");
    // Earnings lines reach slot 19 and the single deduction line reaches slot 9; these are the
    // bounds choose checks before falling back to fishRTP.
    layout.earnings = {{1, 10}, {11, 19}};
    layout.deductions = {{1, 9}};
    layout.identity = wideIdentity();
    layout.bandHeightTwips = 3750;
    layout.orientation = QPageLayout::Landscape;
    return layout;
}

PayslipLayout makeFishRTP2_132()
{
    PayslipLayout layout;
    layout.name = QStringLiteral("FishRTP2_132");
    layout.earnings = {{1, 8}, {9, 16}, {17, 23}};
    layout.deductions = {{1, 8}, {9, 15}};
    // These fields set no widthShare, so each keeps the default share of 1 and the line splits
    // evenly.
    layout.identity = {{QStringLiteral(":نـــام"), PayslipValue::FirstName},
                       {QStringLiteral(":نام خانوادگي"), PayslipValue::LastName},
                       {QStringLiteral(":رديف"), PayslipValue::Row},
                       {QStringLiteral(":شماره حساب"), PayslipValue::SaveNumber}};
    layout.widthTwips = 19545;
    layout.bandHeightTwips = 5040;
    // continuous paper of 132 columns: 14 7/8 inches wide
    layout.paper = QPageSize(QPageSize::FanFoldUS);
    layout.sloganAndPicture = false;
    layout.counterfoilTwips = 3000;
    layout.counterfoil = {{QStringLiteral(":نـــــام"), PayslipValue::FirstName},
                          {QStringLiteral(":نام خانوادگي"), PayslipValue::LastName},
                          {QStringLiteral(":رديف"), PayslipValue::Row},
                          {QStringLiteral(":شماره حساب"), PayslipValue::SaveNumber},
                          {QStringLiteral("خالص پرداختي"), PayslipValue::Remained}};
    return layout;
}

} // namespace

const PayslipLayout &PayslipLayout::fishRTP()
{
    // Built on the first call; a function-local static is initialised once even across threads,
    // and callers may keep the returned reference.
    static const PayslipLayout layout = makeFishRTP();
    return layout;
}

const PayslipLayout &PayslipLayout::fishRTP2()
{
    static const PayslipLayout layout = makeFishRTP2();
    return layout;
}

const PayslipLayout &PayslipLayout::fishRTP2_132()
{
    static const PayslipLayout layout = makeFishRTP2_132();
    return layout;
}

const PayslipLayout &PayslipLayout::choose(bool print132, int earningsWidth, int deductionsWidth)
{
    // The 132-column request wins over the widths.
    if (print132)
        return fishRTP2_132();
    // Widths 19 and 9 still fit the small layout, while an earnings width of 20 or a deduction
    // width of 10 selects fishRTP.
    if (deductionsWidth > 9 || earningsWidth > 19)
        return fishRTP();
    return fishRTP2();
}
