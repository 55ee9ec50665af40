#pragma once

#include "storage/SearchFilter.h"
#include "app/AppContext.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QFormLayout;
class QLineEdit;

// What the four condition windows share: labelled boxes and lists, OkCmd that leaves the
// window's filter in the working state, ExitCmd (and Escape) that leaves none.
class ConditionWindow : public QDialog
{
    Q_OBJECT
public:
    void reject() override;

protected:
    ConditionWindow(AppContext context, const QString &objectName, const QString &caption, QWidget *parent);

    QLineEdit *addText(const QString &objectName, const QString &label, int maxLength = 0, bool digitsOnly = false);
    QComboBox *addCombo(const QString &objectName, const QString &label, const QStringList &items);
    // Adds the buttons and Enter-to-next; call once the fields are in place.
    void finish();

    // The chosen item's text, empty when nothing is chosen.
    static QString chosenText(const QComboBox *combo);
    // The 0-based chosen position, empty when nothing is chosen.
    static std::optional<int> chosenPosition(const QComboBox *combo);

    virtual SearchFilter filter() const = 0;

    AppContext m_context;

private:
    void confirm();

    QFormLayout *m_form;
};
