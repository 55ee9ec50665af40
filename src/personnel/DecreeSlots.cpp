#include "personnel/DecreeSlots.h"

#include "common/PersianText.h"
#include "definitions/CalculationTexts.h"
#include "personnel/DecreeRecord.h"

DecreeSlots::DecreeSlots(const std::vector<GroupColumn> &columns)
{
    // Activity is not looked at: a decree constant of an inactive column still gets its slot.
    for (const GroupColumn &column : columns) {
        if (column.State.isNull() || PersianText::trimmedRight(column.State) != CalculationTexts::WayDecreeConstant())
            continue;
        if (column.AutoCode < 1 || column.AutoCode > DecreeRecord::ValueCount) {
            m_beyondDecree << PersianText::trimmedRight(column.Name);
            continue;
        }
        if (int(m_slots.size()) < Capacity)
            m_slots.push_back({column.AutoCode, PersianText::trimmedRight(column.Name)});
        else
            ++m_overflow;
    }
}
