#pragma once

#include "personnel/EmployeeDetailForm.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class PictureBox;
class QLineEdit;

// The employee detail window: every field of one employee, the combos of its code tables and
// the photograph. Saving writes the employee and its reference-list identity together.
class EmployeeDTL : public QDialog
{
    Q_OBJECT
public:
    EmployeeDTL(AppContext context, int32_t code, QWidget *parent = nullptr);

    // The photograph's double click: choose a picture and install it at once.
    void choosePhotograph();
    // After exec(): whether the employee was written (an employee that was not found is
    // closed without saving).
    bool saved() const { return m_saved; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addText(const QString &objectName, int maxLength);
    QComboBox *addCombo(const QString &objectName, const QStringList &items);
    void showRecord(const EmployeeRecord &record);
    EmployeeRecord editedRecord() const;
    void save();
    void showPhotograph();

    AppContext m_context;
    EmployeeDetailForm m_form;
    QHash<QString, QLineEdit *> m_texts;
    QHash<QString, QComboBox *> m_combos;
    PictureBox *m_picture;
    bool m_saved = false;
};
