#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <vector>

// One member of the family of list layouts that print the rows of ListPrint: a description
// (paper, columns per part, stacking, totals, personal columns, margins), never code of its
// own. The whole family is one table in ListLayouts.
struct ListLayout
{
    enum class Paper { Normal, Wide132 };
    enum class Totals {
        None,                 // no total columns and no total headings
        FirstOnly,            // one part: FirstSum
        OwnCells,             // FirstSum, SecondSum and Remained each in a cell of its own
        SecondOverRemained,   // FirstSum; SecondSum over Remained in one cell
    };

    // One line of a personal column: the ListPrint field and its heading.
    struct Field
    {
        const char *name;
        const char *heading;
    };
    // A personal column: its fields stacked top to bottom, and its share of the width.
    struct PersonalColumn
    {
        std::vector<Field> lines;
        int widthTwips;
    };

    const char *name;
    Paper paper;
    int widthTwips;            // the report's width on the page
    int depth;                 // values stacked in one cell of a part
    int partOneCells;
    int partTwoCells;          // 0: a one-part layout
    Totals totals;
    std::vector<PersonalColumn> personal;   // right to left, after the row number
    int smallMarginTwips;      // 0: the margin rule does not apply
    bool colonBeforeEndCaption;
    bool joinedSecondTotalHeading;   // "جمع كل" and the part-two heading on one line

    bool onePart() const { return partTwoCells == 0; }
    int partOneSlots() const { return partOneCells * depth; }
    int partTwoSlots() const { return partTwoCells * depth; }
    // Landscape, except the portrait member; the 132-column members leave the printer alone.
    bool landscape() const;
    bool keepsOrientation() const { return paper == Paper::Wide132; }
    QPageSize pageSize() const;
    QPageLayout::Orientation orientation() const;
    // The margin the rule sets for a report of this many rows; 0 when the rule does not apply.
    int ruledMarginTwips(int rowCount) const;
};
