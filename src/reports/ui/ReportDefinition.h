#pragma once

#include "app/AppContext.h"
#include "family/CodeTableStore.h"
#include "reports/ReportDefinitionForm.h"

#include <QDialog>
#include <QHash>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLineEdit;

// The editor of one report definition: its name and headings, the six options, the column
// numbers of both parts, the sums, the signatories and the end totals, beside a guide to the
// list columns. A payslip definition has its name, the counterfoil option, the earnings and
// deduction columns, the sums and the monthly slogan.
class ReportDefinition : public QDialog
{
    Q_OBJECT
public:
    ReportDefinition(AppContext context, int64_t number, QWidget *parent = nullptr);
    // The same editor over a payslip definition (FishDefinition).
    ReportDefinition(AppContext context, int64_t number, ReportDefinitionForm::Kind kind, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();
    void leave();
    QVBoxLayout *reportFields();
    QVBoxLayout *payslipFields();
    QBoxLayout *sums(Qt::Orientation orientation);
    QLabel *caption(const QString &text, QWidget *buddy);
    QCheckBox *check(const QString &control, const QString &caption);
    QLineEdit *box(const QString &control, int width = 0);
    QWidget *columnBoxes(const QString &caption, const QString &stem, int count, int perColumn);

    AppContext m_context;
    ReportDefinitionForm::Kind m_kind;
    CodeTableStore m_rows;
    ReportDefinitionForm m_form;
    QHash<QString, QLineEdit *> m_boxes;
    QHash<QString, QCheckBox *> m_checks;
};
