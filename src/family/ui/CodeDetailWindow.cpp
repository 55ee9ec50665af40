/*
 * Builds a detail dialog from a family member's description: one line edit per field, kept in
 * m_boxes under its control name, plus either a code box or a fixed code label. Texts from the
 * logic fill the boxes by those names, and OK gathers them back under the same names for the logic
 * to save. The dialog closes only when the save succeeds. Enter clicks a focused button or moves
 * to the next control instead of closing the window.
 */
#include "family/ui/CodeDetailWindow.h"

#include "common/NumericKeyValidator.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/FocusColours.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CodeDetailWindow::CodeDetailWindow(const CodeFamilyMember &member, Database &db, AppContext context, int64_t key, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_rows(db, member.table)
    , m_logic(member.detail, m_rows, context.messages, key)
{
    const CodeFamilyMember::Detail &detail = member.detail;
    setObjectName(detail.window);
    setWindowTitle(detail.caption);
    setLayoutDirection(Qt::RightToLeft);

    auto *form = new QFormLayout;
    if (detail.codeEdit) {
        addBox(detail.codeEdit->box, form);
    } else if (!detail.codeLabel.isEmpty()) {
        auto *code = new QLabel(m_logic.codeText(), this);
        code->setObjectName(QStringLiteral("Label7"));
        form->addRow(detail.codeLabel, code);
    }
    for (const CodeFamilyField &field : detail.fields())
        addBox(field, form);
    const CodeFamilyDetail::Texts texts = m_logic.texts();
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        it.value()->setText(texts.value(it.key()));

    auto *ok = new QPushButton(detail.okText.isEmpty() ? QStringLiteral("تاييد") : detail.okText, this);
    ok->setObjectName(QStringLiteral("OkCmd"));
    auto *exit = new QPushButton(QStringLiteral("خروج"), this);
    exit->setObjectName(QStringLiteral("ExitCmd"));
    for (QPushButton *button : {ok, exit})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CodeDetailWindow::ok);
    connect(exit, &QPushButton::clicked, this, &CodeDetailWindow::reject);

    m_body = new QVBoxLayout;
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(m_body);
    layout->addLayout(buttons);
    if (detail.focusColours)
        FocusColours::apply(this);
    EnterMovesFocus::startAtFirstBox(this);
}

QLineEdit *CodeDetailWindow::addBox(const CodeFamilyField &field, QFormLayout *form)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(field.control);
    // A length of 0 or less keeps the line edit's default limit.
    if (field.maxLength > 0)
        box->setMaxLength(field.maxLength);
    if (field.digitsOnly)
        box->setValidator(new NumericKeyValidator(box));
    form->addRow(field.label, box);
    // Two fields with the same control name leave both boxes in the form but only the later one in
    // m_boxes, so only that one is filled and saved.
    m_boxes.insert(field.control, box);
    return box;
}

void CodeDetailWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        else
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CodeDetailWindow::ok()
{
    CodeFamilyDetail::Texts typed;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        typed.insert(it.key(), it.value()->text());
    // On a failed save the window stays open with the clerk's text as typed.
    if (!m_logic.save(typed))
        return;
    accept();
}
