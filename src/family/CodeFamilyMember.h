#pragma once

#include "family/CodeFamilyColumn.h"
#include "family/CodeFamilyField.h"
#include "storage/Database.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class DataPaths;

// One member of the list / new-code / detail window family, as data: where its rows live,
// the texts of its three windows and what sets it apart. Every member of the family is one
// of these; the windows and their logic are shared.
struct CodeFamilyMember
{
    // Where the rows live. Rows are read in order of rowKey, which numbers them 1, 2, 3 …
    struct Table
    {
        QString name;                                   // StaffGroup, Variables, Body_Table …
        QString rowKey = QStringLiteral("AutoCode");    // row number, given when the row is added
        QString code = QStringLiteral("HandyCode");     // the clerk's code
    };

    struct List
    {
        QString window;                 // StaffGroupsFRM
        QString caption;
        QString newToolTip;
        QString noneSelectedText;
        QString rowNumberHeader;
        std::vector<CodeFamilyColumn> columns;  // after the row number
        QString newCaption = QStringLiteral("جديد");
    };

    // A file made from a template for every new row (a group's column settings, a lookup
    // table's rows).
    struct CreatedFile
    {
        QString (DataPaths::*templatePath)() const;
        QString (DataPaths::*targetPath)(int code) const;
        QString failureText;
        // Brings the copied template up to date with the base database; throws StorageError.
        std::function<void(const QString &file, Database &base)> prepare;
    };

    struct NewCode
    {
        QString window;                 // StaffGroupCode
        QString caption;
        QString label;
        int maxLength = 5;
        int limit = 32000;
        QString limitText;
        QString duplicateText;
        QString nameField = QStringLiteral("Name");
        bool nameWithSignBlank = false; // " 12", the code as a number's text with its sign place
        std::vector<std::pair<QString, QVariant>> newRowValues; // further fields of a new row
        std::optional<CreatedFile> file;
        bool focusColours = false;      // buttons pink while focused, grey otherwise
    };

    // Changing the code in the detail window, carried into the rows that refer to it.
    struct CodeEdit
    {
        CodeFamilyField box;            // txtCode
        QString duplicateText;
        QString invalidText;
        QString referringTable;         // Employee
        QString referringField;         // Job_Code
    };

    struct Detail
    {
        QString window;                 // StaffGroupDtlInfo
        QString caption;
        QString codeLabel;              // shown beside the code in Label7; empty: no code shown
        CodeFamilyField required;       // the name (or base value) that may not be empty
        QString emptyText;
        QChar uniqueSuffix;             // appended to a name another row has; null: names may repeat
        std::vector<CodeFamilyField> others;
        std::optional<CodeEdit> codeEdit;
        QString okText;
        bool focusColours = false;      // buttons pink while focused, grey otherwise

        std::vector<CodeFamilyField> fields() const;   // required first, then the others
    };

    Table table;
    List list;
    NewCode newCode;
    Detail detail;
};
