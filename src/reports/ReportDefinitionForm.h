#pragma once

#include "family/CodeFamilyMember.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class CodeTableStore;
class Database;
class Messages;

// One report or payslip definition (a REPORT or Fish_Def row) as its editor sees it: which
// box edits which field, the rule for a column-number box that is left, creation with the
// given defaults, and the save with its range check.
class ReportDefinitionForm
{
public:
    enum class Kind { Report, Payslip };
    struct Box
    {
        enum class Kind { Text, Check, Column };
        QString control;   // Text1, Check1, Text5(0) …
        QString field;
        Kind kind = Kind::Text;
        int maxLength = 0;   // characters a text box takes; 0 when the field sets no limit
    };
    using Texts = QHash<QString, QString>;   // control → text; a check box holds "1" or "0"

    // The definitions' list window as a member of the family.
    static const CodeFamilyMember &listMember(Kind kind = Kind::Report);
    static const std::vector<Box> &boxes(Kind kind = Kind::Report);
    // A column-number box when it loses the focus: 1 to 200 stays, everything else is "0".
    static QString leftColumnBox(const QString &typed);
    // Adds a definition with the defaults of a new one; its number, or nothing when the write
    // was refused (the clerk has read why).
    static std::optional<int64_t> create(CodeTableStore &rows, Messages &messages, Kind kind = Kind::Report);
    // Titles of the list columns for the guide grid: the name when the column is active.
    static QStringList columnGuide(Database &base);

    ReportDefinitionForm(CodeTableStore &rows, Messages &messages, int64_t number, Kind kind = Kind::Report);
    Texts texts() const { return m_texts; }
    QString name() const;
    // Refuses a text longer than its box takes (telling the clerk which), replaces
    // out-of-range column numbers by 0 (telling the clerk), then saves; false when nothing was
    // saved.
    bool save(const Texts &typed);

private:
    static const QStringList &columnFields(Kind kind);   // the range-checked fields, in checking order
    static QStringList unboxedColumns(Kind kind);         // part-two slots the editor does not show

    static QString caption(const QString &control, Kind kind);

    Kind m_kind;
    CodeTableStore &m_rows;
    Messages &m_messages;
    int64_t m_number;
    Texts m_texts;
    QHash<QString, QVariant> m_unboxedColumns;   // kept in range, never shown
};
