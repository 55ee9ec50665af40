/*
 * Shows a CodeFamilyList in a read-only table widget. fill sets the headers and one grid row per
 * list row, plus one more. showRow redraws a single row from the list's cells. Every cell is a
 * fresh centred item, and any column the list gives no text for is left blank.
 */
#include "family/ui/CodeFamilyGrid.h"

#include "family/CodeFamilyList.h"

#include <QHeaderView>

CodeFamilyGrid::CodeFamilyGrid(const QString &objectName, QWidget *parent)
    : QTableWidget(parent)
{
    setObjectName(objectName);
    setLayoutDirection(Qt::RightToLeft);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // the Persian font is tall, and the header would otherwise keep narrow columns wide
    horizontalHeader()->setMinimumSectionSize(24);
    horizontalHeader()->setStretchLastSection(true);
}

// Widths apply from column 0 in order. The list window calls this after fill, once the columns
// exist.
void CodeFamilyGrid::setWidths(const QList<int> &widths)
{
    for (int i = 0; i < widths.size(); ++i)
        setColumnWidth(i, widths[i]);
}

// The row count is list.rowCount() + 1 and the loop runs up to rowCount inclusive. A list of 3
// rows fills grid rows 0 to 3, the last from whatever cells the list gives for index 3.
void CodeFamilyGrid::fill(const CodeFamilyList &list)
{
    const QStringList headers = list.headers();
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    setRowCount(list.rowCount() + 1);
    for (int row = 0; row <= list.rowCount(); ++row)
        showRow(list, row);
}

void CodeFamilyGrid::showRow(const CodeFamilyList &list, int gridRow)
{
    setCells(gridRow, list.cells(gridRow)); // no cells: the blank row
}

void CodeFamilyGrid::setCells(int gridRow, const QStringList &cells)
{
    for (int column = 0; column < columnCount(); ++column) {
        // A missing cell becomes an empty item, so nothing from an earlier fill stays behind.
        // setItem replaces the item that was at that spot.
        auto *item = new QTableWidgetItem(column < cells.size() ? cells[column] : QString());
        item->setTextAlignment(Qt::AlignCenter);
        setItem(gridRow, column, item);
    }
}

int CodeFamilyGrid::chosenRow() const
{
    return currentRow();
}

void CodeFamilyGrid::choose(int gridRow)
{
    setCurrentCell(gridRow, 0);
}
