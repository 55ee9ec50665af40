/*
 * Table model over a vector of EmployeePick that it does not own. show keeps only a pointer, so
 * the vector must outlive the model. Until the first show, the model has no rows.
 */
#include "family/ui/EmployeePickModel.h"

void EmployeePickModel::show(const std::vector<EmployeePick> &rows)
{
    beginResetModel();
    m_rows = &rows;
    endResetModel();
}

int EmployeePickModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
}

int EmployeePickModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant EmployeePickModel::data(const QModelIndex &index, int role) const
{
    if (!m_rows || !index.isValid())
        return {};
    const EmployeePick &row = (*m_rows)[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        if (index.column() == 0)
            return row.familyName;
        if (index.column() == 1)
            return row.name;
        return QString::number(row.code);
    }
    // Only the number column is left-aligned; the two name columns keep the view's default
    // alignment.
    if (role == Qt::TextAlignmentRole && index.column() == 2)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant EmployeePickModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // value gives an empty string for any section past the third.
    static const QStringList headings{QStringLiteral("نام خانوادگي"), QStringLiteral("نـــام"), QStringLiteral("شماره كارمندي")};
    return headings.value(section);
}
