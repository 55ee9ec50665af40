/*
 * Holds the fixed table of list layouts, built once on first use, and picks one member either by
 * name or from the shape of a report definition. Personal columns are assembled from shared Field
 * constants, and build() writes each member as a positional aggregate in the field order of
 * ListLayout. choose() walks a ladder of width thresholds on the Shape to reach a member name,
 * then resolves that name through byName, so a name that matches no table entry yields nullptr.
 */
#include "reports/ListLayouts.h"

namespace ListLayouts {

namespace {

using Field = ListLayout::Field;
using Column = ListLayout::PersonalColumn;
using Paper = ListLayout::Paper;
using Totals = ListLayout::Totals;

// Each constant pairs a ListPrint field with its printed heading. Account and SaveAccount share a
// heading but read different fields.
const Field LastName{"Last_Name", "نام خانوادگي"};
const Field FirstName{"First_Name", "نـــــام"};
const Field Handy{"HandyCode", "شماره كارمندي"};
const Field Insurance{"InsuranceNumber", "شماره بيمه"};
const Field Account{"Flow_Number", "شماره حساب"};
const Field SaveAccount{"SaveNumber", "شماره حساب"};

// Personal columns shared by several members.
const std::vector<Column> &singleNames()
{
    // Function-local static, built on first call; build() copies it into each member that uses it.
    static const std::vector<Column> columns{{{LastName}, 1500}, {{FirstName}, 1200}, {{Handy, Insurance}, 1400}};
    return columns;
}

// The second column stacks three lines, so any member using it gets a band at least three lines
// tall once ListPrintReport takes the deepest cell.
const std::vector<Column> &stackedNames()
{
    static const std::vector<Column> columns{{{LastName, FirstName}, 1600}, {{Handy, SaveAccount, Insurance}, 1400}};
    return columns;
}

// Each brace list must follow ListLayout's member order, because the aggregates are positional; a
// member added to ListLayout shifts every column here.
std::vector<ListLayout> build()
{
    // Like singleNames, but the third column stacks the account number instead of the insurance
    // number and is 1300 twips wide.
    const std::vector<Column> list1{{{LastName}, 1500}, {{FirstName}, 1200}, {{Handy, Account}, 1300}};
    const std::vector<Column> detailed1{{{LastName}, 1400}, {{FirstName}, 1100}, {{Handy, Insurance}, 1200},
                                        {{{"ID_Number", "شماره شناسنامه"}, {"Birth_Place", "محل صدور"}}, 1200},
                                        {{{"Father_Name", "نام پدر"}, Account}, 1200},
                                        {{{"Entry_Date", "تاريخ استخدام"}, {"Job_Name", "شغل"}}, 1200}};
    const std::vector<Column> detailed2{{{LastName, FirstName}, 1500},
                                        {{Handy, {"SaveNumber", "شماره پس انداز"}, Insurance}, 1300},
                                        {{{"Father_Name", "نام پدر"}, {"ID_Number", "شماره شناسنامه"}, {"Birth_Place", "محل صدور"}}, 1300},
                                        {{{"Flow_Number", "شماره حساب جاري"}, {"Entry_Date", "تاريخ استخدام"}, {"Job_Name", "شغل"}}, 1300}};
    // Used by GList1_132 alone.
    const std::vector<Column> staggered{{{LastName, FirstName}, 1500}, {{Handy}, 1150}, {{Insurance}, 1100}, {{SaveAccount}, 1100}};
    //  name               paper          width  depth part1 part2 totals                    personal        margin colon  joined
    return {
        {"GList1_Portrate", Paper::Normal, 11895, 1, 7, 0, Totals::FirstOnly, singleNames(), 0, false, false},
        {"GList1_One", Paper::Normal, 15874, 1, 13, 0, Totals::FirstOnly, singleNames(), 0, true, false},
        {"GList2_One", Paper::Normal, 16425, 2, 13, 0, Totals::FirstOnly, stackedNames(), 0, false, false},
        {"GList1", Paper::Normal, 16425, 1, 7, 4, Totals::OwnCells, list1, 1200, true, false},
        {"GList1_DTL", Paper::Normal, 16425, 1, 5, 4, Totals::OwnCells, detailed1, 600, true, false},
        {"GList2", Paper::Normal, 16425, 2, 7, 5, Totals::SecondOverRemained, stackedNames(), 600, false, false},
        {"GList2_DTL", Paper::Normal, 16425, 2, 5, 5, Totals::SecondOverRemained, detailed2, 600, false, false},
        {"GList2_NS", Paper::Normal, 16425, 2, 8, 6, Totals::None, stackedNames(), 600, false, false},
        {"GList4", Paper::Normal, 15840, 4, 7, 5, Totals::SecondOverRemained, stackedNames(), 0, true, true},
        {"GList1_132", Paper::Wide132, 19560, 1, 9, 5, Totals::OwnCells, staggered, 600, false, false},
        {"GList2_132", Paper::Wide132, 19545, 2, 10, 6, Totals::SecondOverRemained, stackedNames(), 600, false, false},
        {"GList3_132", Paper::Wide132, 19905, 3, 10, 6, Totals::SecondOverRemained, stackedNames(), 600, false, false},
    };
}

} // namespace

// Initialised once; byName and choose hand out pointers into this vector, which stay valid for the
// program's life.
const std::vector<ListLayout> &all()
{
    static const std::vector<ListLayout> layouts = build();
    return layouts;
}

// Linear scan with an exact, case-sensitive comparison; the first match wins.
const ListLayout *byName(const QString &name)
{
    for (const ListLayout &layout : all())
        if (QString::fromLatin1(layout.name) == name)
            return &layout;
    return nullptr;
}

const ListLayout *choose(const Shape &shape)
{
    // f and s are the last used slot of each part, so they must fit in partOneSlots and
    // partTwoSlots of the member chosen.
    const int f = shape.partOneWidth, s = shape.partTwoWidth;
    const char *name = nullptr;
    // A 132-column definition needs two parts and no details. Because the GList3_132 test comes
    // before the sums test, that member is taken even without sums. Example: f = 10, s = 4 with
    // sums gives GList2_132, since f > 9.
    if (shape.wide132) {
        if (shape.details || !shape.twoParts)
            name = nullptr;
        else if (s > 12 || f > 20)
            name = "GList3_132";
        else if (!shape.sums)
            name = nullptr;
        else if (s > 5 || f > 9)
            name = "GList2_132";
        else
            name = "GList1_132";
    } else if (shape.details) {
        // chosen by the width of part one alone
        name = f <= 5 ? "GList1_DTL" : f <= 10 ? "GList2_DTL" : nullptr;
    } else if (!shape.twoParts) {
        // Each threshold is the member's partOneSlots: 7 × 1, 13 × 1 and 13 × 2. So f = 20 gives
        // GList2_One, and f = 27 gives nothing.
        name = f <= 7 ? "GList1_Portrate" : f <= 13 ? "GList1_One" : f <= 26 ? "GList2_One" : nullptr;
    } else if (s > 12 || f > 16) {
        // GList4 offers 28 and 20 slots (7 and 5 cells, depth 4), and is taken here with or
        // without sums.
        name = "GList4";
    } else if (s > 10 || f > 14) {
        // Example: f = 15, s = 3 gives GList4 with sums, or GList2_NS (16 and 12 slots) without
        // them.
        name = shape.sums ? "GList4" : "GList2_NS";
    } else if (s > 4 || f > 7) {
        // GList2 offers 14 and 10 slots, which covers f ≤ 14 and s ≤ 10.
        name = shape.sums ? "GList2" : "GList2_NS";
    } else {
        // GList1 offers 7 and 4 slots, matching f ≤ 7 and s ≤ 4.
        name = "GList1";
    }
    // Resolving through byName means a misspelt name here yields nullptr, not a wrong member.
    return name ? byName(QString::fromLatin1(name)) : nullptr;
}

} // namespace ListLayouts
