#pragma once

#include "personnel/EmployeeNamePicker.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class RegisterGridModel;
class QTableView;

// Picks one employee by family name; after exec(), pickedCode() holds the chosen code.
class SearchName : public QDialog
{
    Q_OBJECT
public:
    SearchName(AppContext context, QWidget *parent = nullptr);
    ~SearchName() override;
    void reject() override;
    const std::optional<QString> &pickedCode() const { return m_picker.picked(); }

private:
    void choose(int row);

    EmployeeNamePicker m_picker;
    RegisterGridModel *m_table;
    QTableView *m_grid;
    QLineEdit *m_search;
    QLabel *m_name;
    QLabel *m_code;
};
