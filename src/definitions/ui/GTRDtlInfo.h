/*
 * Declares the group-column dialog; its widgets are children of the dialog and the settings logic
 * is held by value.
 */
#pragma once

#include "definitions/GroupColumnSettings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// How each staff group calculates each column.
class GTRDtlInfo : public QDialog
{
    Q_OBJECT

public:
    GTRDtlInfo(AppContext context, QWidget *parent = nullptr);

protected:
    // Watches the key-column field for focus leaving it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectGroup(int entry);
    void enterRow(int row);
    void showView();
    void assignFormula();
    void showFormula(const QString &formula);
    void save();

    AppContext m_context;
    GroupColumnSettings m_logic;
    QComboBox *m_groups = nullptr;
    QTableWidget *m_grid = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_code = nullptr;
    QComboBox *m_way = nullptr;
    QComboBox *m_tables = nullptr;
    QLineEdit *m_codeText = nullptr;
    QLineEdit *m_lowLimit = nullptr;
    QPushButton *m_funcCmd = nullptr;
    QLineEdit *m_funcText = nullptr;
    QPushButton *m_saveCmd = nullptr;
    // Raised while code refills the grid, so row changes then are not entered.
    bool m_filling = false;
};
