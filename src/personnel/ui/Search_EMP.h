#pragma once

#include "personnel/ui/ConditionWindow.h"

class QComboBox;
class QLineEdit;

// Narrows the employee list: name, family name, years of service, job title.
class Search_EMP : public ConditionWindow
{
    Q_OBJECT
public:
    Search_EMP(AppContext context, QWidget *parent = nullptr);

protected:
    SearchFilter filter() const override;

private:
    QLineEdit *m_texts[4];
    QComboBox *m_job;
};
