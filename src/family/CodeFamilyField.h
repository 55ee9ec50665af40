#pragma once

#include <QString>

// One edited field of a detail window: the box that shows it and the stored field behind it.
struct CodeFamilyField
{
    enum class Kind { Text, Integer, Amount };

    QString control;          // objectName of the box: Text1, Text2, txtCode
    QString field;            // stored field
    QString label;
    int maxLength = 0;        // 0: no limit
    Kind kind = Kind::Text;
    bool digitsOnly = false;  // the box drops every key but digits and control keys
};
