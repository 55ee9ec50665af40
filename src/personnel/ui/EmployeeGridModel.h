#pragma once

#include "personnel/EmployeeListRow.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The employee list's grid as a Qt model over the list's own rows: cells are made only for the
// rows on screen, so a register of 100,000 employees opens and re-sorts without building a
// widget item per cell. Columns: row number, code, family name, name, job, years of service;
// as many of them, from the first, as there are headings (the name picker shows four).
class EmployeeGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    EmployeeGridModel(const std::vector<EmployeeListRow> &rows, QStringList headings, QObject *parent = nullptr);

    // Runs a change of the rows (reload, sort, delete, append) as one model reset, so that no
    // view reads the rows while they change. The reset ends also when the change throws.
    template <typename Change>
    void reset(Change &&change)
    {
        beginResetModel();
        const ResetEnd end{this};
        change();
    }
    // One row was rewritten in place.
    void rowChanged(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct ResetEnd
    {
        EmployeeGridModel *model;
        ~ResetEnd() { model->endResetModel(); }
    };

    const std::vector<EmployeeListRow> &m_rows;
    QStringList m_headings;
};
