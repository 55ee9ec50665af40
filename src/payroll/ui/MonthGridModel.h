#pragma once

#include "payroll/MonthListRow.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The last list's grid as a Qt model over the rows the correction window holds: cells are
// made only for the rows on screen. Columns: row number, code, family name, name, group,
// then one per active column, amounts formatted.
class MonthGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    MonthGridModel(const std::vector<MonthListRow> &rows, QObject *parent = nullptr);

    void setHeadings(const QStringList &headings);
    // Runs a change of the rows as one model reset; the reset ends also when the change throws.
    template <typename Change>
    void reset(Change &&change)
    {
        beginResetModel();
        const ResetEnd end{this};
        change();
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct ResetEnd
    {
        MonthGridModel *model;
        ~ResetEnd() { model->endResetModel(); }
    };

    const std::vector<MonthListRow> &m_rows;
    QStringList m_headings;
};
