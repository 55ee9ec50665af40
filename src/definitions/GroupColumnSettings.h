#pragma once

#include "definitions/GroupColumn.h"
#include "definitions/GroupColumnFile.h"
#include "app/AppContext.h"

#include <QStringList>
#include <memory>
#include <vector>

// What the column-calculation window does: a group's columns, the parts of the window
// each column and way enables, the check of the key column, and saving a column.
class GroupColumnSettings
{
public:
    enum Way { DecreeConstant = 0, MonthlyVariable = 1, TableComparison = 2, Formula = 3, NoWay = 4 };
    static QStringList wayTexts();

    // What the window shows for the current column.
    struct View
    {
        QString name;
        QString code;
        bool wayEnabled = false;
        int way = -1;               // -1: nothing selected
        bool tablePart = false;
        int tableEntry = -1;
        QString codeText;
        bool formulaPart = false;
        QString funcText;
        QString lowLimit;
    };

    explicit GroupColumnSettings(AppContext context);

    QStringList groupNames() const;   // sorted
    QStringList tableNames() const;   // stored order

    // Opens the group's file and brings its copy of the column list up to date; false when
    // the group or its file cannot be found (a missing or unreadable file is told in a message).
    bool selectGroup(const QString &name);
    const std::vector<GroupColumn> &columns() const { return m_columns; }
    GroupColumnFile *file() { return m_file.get(); }

    const View &view() const { return m_view; }
    int currentPosition() const { return m_position; }
    void enterColumn(int position);
    void chooseWay(int way);
    // Leaving the key-column box: false (with the message, the box set to "1") when invalid.
    bool checkKeyColumn(QString &codeText);
    // After the formula window: shows the formula now assigned.
    void formulaAssigned();
    // Saves the current column from the window's boxes.
    void save(int way, const QString &tableText, QString &codeText, const QString &lowLimit);

private:
    GroupColumn *current();
    void enableTablePart(bool on);
    void enableFormulaPart(bool on);
    void reloadColumn();

    AppContext m_context;
    std::unique_ptr<GroupColumnFile> m_file;
    std::vector<GroupColumn> m_columns;
    struct Table
    {
        int handyCode;
        QString name;
    };
    std::vector<Table> m_tables;
    QStringList m_groupNames;
    int m_position = 0;
    View m_view;
};
