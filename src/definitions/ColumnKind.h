#pragma once

#include "family/CodeFamilyMember.h"

#include <QString>

// One kind of list column (variables, earnings, deductions): its positions, its room test and
// its new-code dialog, and where TitleList shows it.
struct ColumnKind
{
    int first = 0;              // positions first..last
    int last = 0;
    int roomPosition = 0;       // the kind is full once this position is active
    bool placedAtCode = false;  // the code is the position (earnings, deductions)
    QString fullText;
    QString rangeText;
    CodeFamilyMember::NewCode codeDialog;
    // in TitleList
    QString grid;               // MSFG1
    QString gridLabel;
    QString newButton;          // NewCmd
    QString newToolTip;
    QString correctButton;      // CorrectCmd

    int rows() const { return last - first + 1; }
};
