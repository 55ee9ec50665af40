#pragma once

#include "family/CodeFamilyDetail.h"
#include "family/CodeFamilyMember.h"
#include "family/CodeTableStore.h"
#include "app/AppContext.h"

#include <QDialog>
#include <QHash>

class Database;
class QLineEdit;
class QVBoxLayout;

// The detail window of the family on one row: the code, the edited boxes, OK and exit.
// exec() returns Accepted once the row is saved; nothing is written while the window is
// open, so leaving discards every change. Enter moves to the next box.
class CodeDetailWindow : public QDialog
{
    Q_OBJECT
public:
    CodeDetailWindow(const CodeFamilyMember &member, Database &db, AppContext context, int64_t key, QWidget *parent = nullptr);

protected:
    // Where a member with more to show adds its widgets, above the buttons.
    QVBoxLayout *body() const { return m_body; }
    AppContext &context() { return m_context; }
    // The row's code as it was when the window opened.
    int64_t code() const { return m_logic.code(); }
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *addBox(const CodeFamilyField &field, class QFormLayout *form);
    void ok();

    AppContext m_context;
    CodeTableStore m_rows;
    CodeFamilyDetail m_logic;
    QHash<QString, QLineEdit *> m_boxes;
    QVBoxLayout *m_body;
};
