#pragma once

#include <QTableWidget>

class CodeFamilyList;

// The grid of a list of the family: read-only, whole rows selected, right to left; the stored
// rows in table order and one blank row after them.
class CodeFamilyGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit CodeFamilyGrid(const QString &objectName, QWidget *parent = nullptr);

    void setWidths(const QList<int> &widths);
    void fill(const CodeFamilyList &list);
    void showRow(const CodeFamilyList &list, int gridRow);
    void setCells(int gridRow, const QStringList &cells);
    // The current row, or -1 when none is current.
    int chosenRow() const;
    void choose(int gridRow);
};
