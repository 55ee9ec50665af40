#pragma once

#include <QAbstractTableModel>

class RegisterTable;

// A register list's grid as a Qt model over the list's own rows: cells are made only for the
// rows on screen, so a list of 100,000 rows opens and re-sorts without a widget item per cell.
class RegisterGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RegisterGridModel(const RegisterTable &table, QObject *parent = nullptr);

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
        RegisterGridModel *model;
        ~ResetEnd() { model->endResetModel(); }
    };

    const RegisterTable &m_table;
};
