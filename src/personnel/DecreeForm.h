#pragma once

#include "app/AppContext.h"
#include "app/DecreePrintData.h"
#include "personnel/DecreeRecord.h"
#include "personnel/DecreeSlots.h"

#include <QImage>
#include <QStringList>
#include <optional>

// What the decree window does: the decree shown, its decree-constant slots from the group's
// columns, a group chosen in the combo (kept here, written only by a save), the look-up by
// number, and the save that writes Employee, RefList and JobSetup together.
class DecreeForm
{
public:
    // What the clerk typed and chose in the window's boxes.
    struct Entry
    {
        QString children;
        QString married;
        QString group;
        QString job;
        QString place;
        QString education;
        QString setupType;
        QString doDate;
        QString body;
        QStringList slotTexts;   // one per slot, in slot order
    };

    explicit DecreeForm(AppContext context);

    // Shows the decree with this number and builds its slots; false when there is none.
    bool open(int64_t number);
    // Looking a decree up by the typed number: when there is none the clerk is told and the
    // decree shown stays.
    bool lookUp(const QString &typed);
    bool isOpen() const { return m_decree.has_value(); }
    const DecreeRecord &decree() const { return *m_decree; }

    QStringList groupNames() const;       // Persian alphabetical order
    QStringList jobNames() const;         // Persian alphabetical order
    QStringList placeNames() const;       // Persian alphabetical order
    QStringList educationNames() const;   // table order
    static QStringList marriedNames();

    const DecreeSlots &decreeSlots() const { return m_slots; }
    // The decree's value of a slot's column, as its box shows it.
    QString slotText(int slot) const;

    // A group named in the combo: when it is another group, the slots are rebuilt from its
    // columns with the decree's values. Nothing is written. False when no group has the name.
    bool chooseGroup(const QString &name);
    int32_t chosenGroup() const { return m_groupCode; }

    // Writes the decree, the employee's assignment and the slot values into the reference
    // list in one transaction, then says so. False when a box names nothing of its list
    // (refusedBox() names it) or the database refused: the clerk was told, nothing changed.
    bool save(const Entry &entry);
    const QString &refusedBox() const { return m_refusedBox; }

    QImage photograph() const;

    // What the decree printout shows: the stored decree, its employee and the organisation,
    // with the slots' captions and the amounts their boxes hold now. Read failures throw.
    DecreePrintData printData(const QStringList &slotTexts) const;
    // The same with the amounts as stored in the decree.
    DecreePrintData printData() const;

private:
    void buildSlots();
    QString firstUnlistedBox(const Entry &entry) const;

    AppContext m_context;
    std::optional<DecreeRecord> m_decree;
    int32_t m_groupCode = 0;
    DecreeSlots m_slots;
    QString m_refusedBox;
};
