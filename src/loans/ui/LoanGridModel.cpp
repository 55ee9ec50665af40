/*
 * Exposes LoanGrantList to Qt views. Row counts and cell text are read from the list each time a
 * view asks, and rowChanged asks the view to repaint one row. Columns from FirstAmountColumn on
 * are right-aligned.
 */
#include "loans/ui/LoanGridModel.h"

namespace {

constexpr int FirstAmountColumn = 5;

} // namespace

LoanGridModel::LoanGridModel(const LoanGrantList &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
{
}

void LoanGridModel::rowChanged(int row)
{
    // Rows outside the list are ignored, so an invalid index is never emitted.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
}

int LoanGridModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no child rows.
    return parent.isValid() ? 0 : m_list.rowCount();
}

int LoanGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : LoanGrantList::ColumnCount;
}

QVariant LoanGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_list.cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        // amounts line up at their last digit, as on paper
        return index.column() >= FirstAmountColumn ? int(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter)
                                                   : int(Qt::AlignCenter);
    return {};
}

QVariant LoanGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    // QStringList::value returns an empty string for a section past the headings.
    return LoanGrantList::headings().value(section);
}
