#pragma once

#include "personnel/ui/ConditionWindow.h"

class QComboBox;
class QLineEdit;

// Chooses a group of employees for printing, correcting and transfer runs.
class Search_PRN : public ConditionWindow
{
    Q_OBJECT
public:
    Search_PRN(AppContext context, QWidget *parent = nullptr);

protected:
    SearchFilter filter() const override;

private:
    QLineEdit *m_texts[4];
    QComboBox *m_group, *m_job, *m_place, *m_education, *m_sex, *m_married;
};
