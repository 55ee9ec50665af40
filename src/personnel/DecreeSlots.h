#pragma once

#include "definitions/GroupColumn.h"

#include <QString>
#include <QStringList>
#include <vector>

// The decree constants a decree window shows: the group's columns calculated as "ثابت حكمي",
// in position order, at most Capacity of them. Columns beyond the capacity, and columns at
// positions a decree has no value for (above 190), get no slot.
class DecreeSlots
{
public:
    static constexpr int Capacity = 19;

    struct Slot
    {
        int position = 0;
        QString name;   // right-trimmed
    };

    DecreeSlots() = default;
    explicit DecreeSlots(const std::vector<GroupColumn> &columns);

    const std::vector<Slot> &shown() const { return m_slots; }
    int overflowCount() const { return m_overflow; }
    // Names of decree constants at positions past the decree's values.
    const QStringList &beyondDecree() const { return m_beyondDecree; }

private:
    std::vector<Slot> m_slots;
    int m_overflow = 0;
    QStringList m_beyondDecree;
};
