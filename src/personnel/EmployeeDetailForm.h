#pragma once

#include "personnel/EmployeeRecord.h"
#include "app/AppContext.h"

#include <QImage>
#include <QStringList>
#include <optional>

// What the employee detail window does: the employee's row, the lists of its combos, saving
// the row with its reference-list identity, and the photograph.
class EmployeeDetailForm
{
public:
    EmployeeDetailForm(AppContext context, int32_t code);

    bool found() const { return m_record.has_value(); }
    int32_t code() const { return m_code; }
    const EmployeeRecord &record() const { return *m_record; }

    QStringList staffGroupNames() const;      // Persian alphabetical order
    QStringList jobNames() const;             // Persian alphabetical order
    QStringList placeNames() const;           // Persian alphabetical order
    QStringList educationNames() const;       // table order
    static QStringList sexNames();
    static QStringList marriedNames();

    // The employment date as it is kept: 1380/1/5 becomes 1380/01/05.
    static QString normalizedEntryDate(const QString &typed);
    // The number of children from the typed text (0 when it holds no number).
    static int32_t childrenCount(const QString &typed);

    // Looks up the group, job and place codes from their names, writes the employee and its
    // reference-list identity in one transaction. A missing
    // reference-list row is reported; the employee is saved all the same. False when the
    // database refused the write, or when a box's text is none of its list's entries (then
    // refusedBox() names that box): the clerk was told and nothing changed.
    bool save(EmployeeRecord edited);
    // The control whose text the last save refused; empty when none was.
    const QString &refusedBox() const { return m_refusedBox; }

    QString photographPath() const;
    QImage photograph() const;
    // Installs the picture the clerk chose as the employee's
    // photograph at once. False when nothing was chosen or it is not a readable picture.
    bool assignPhotograph(const QString &chosenPath);

private:
    // Tells the clerk of the first box whose text matches no entry of its list and names it.
    QString firstUnlistedBox(const EmployeeRecord &edited) const;

    AppContext m_context;
    int32_t m_code;
    std::optional<EmployeeRecord> m_record;
    QString m_refusedBox;
};
