#pragma once

#include "reports/ListLayout.h"

#include <QString>

// The twelve list layouts and the choice of one from the shape of a report definition.
namespace ListLayouts {

// What the choice looks at in a definition.
struct Shape
{
    bool wide132 = false;     // Multi_Sum_Column
    bool details = false;     // Employee_ID
    bool twoParts = false;    // Multi_Parts
    int partOneWidth = 0;     // F: the last used HF slot, 0 when none
    int partTwoWidth = 0;     // S: the last used HS slot
    bool sums = false;        // any of Part_Sum1, PArt_Sum2, Remained above 0
};

const std::vector<ListLayout> &all();
// The member of that name; nullptr when there is none.
const ListLayout *byName(const QString &name);
// The member a definition of this shape prints with; nullptr when none fits (nothing is printed).
const ListLayout *choose(const Shape &shape);

} // namespace ListLayouts
