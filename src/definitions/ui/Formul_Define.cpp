/*
 * Dialog over a FormulaDefinition: a combo of formula entries, lists of variable and column names,
 * and the formula text. Every change goes to the logic object first, and the widgets are then
 * refreshed from it, with showState setting what can be used. The m_filling flag is raised around
 * each text or combo change made by code, so the text-changed handler passes only the clerk's own
 * typing to the logic.
 */
#include "definitions/ui/Formul_Define.h"

#include "definitions/CalculationTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QPushButton>
#include <QTextBlock>

namespace {
// Longest formula body kept in the editor; longer text is cut to this many characters as it is
// typed or pasted.
constexpr int BodyLimit = 1500;
}

Formul_Define::Formul_Define(AppContext context, QWidget *parent, GroupColumnFile *target, int position)
    : QDialog(parent), m_logic(context, target, position)
{
    setObjectName(QStringLiteral("Formul_Define"));
    setWindowTitle(CalculationTexts::FormulaCaption());
    setLayoutDirection(Qt::RightToLeft);

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("FormulCombo"));
    // The combo is editable so a formula can be chosen by typing its name; NoInsert keeps typed
    // names out of the list, which only the logic fills.
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    auto *newCmd = new QPushButton(CalculationTexts::NewFormulaTip(), this);
    newCmd->setObjectName(QStringLiteral("Command3"));
    newCmd->setToolTip(CalculationTexts::NewFormulaTip());
    auto *testCmd = new QPushButton(CalculationTexts::TestFormula(), this);
    testCmd->setObjectName(QStringLiteral("Command1"));
    m_ok = new QPushButton(CalculationTexts::SaveTip(), this);
    m_ok->setObjectName(QStringLiteral("OkCmd"));
    m_ok->setToolTip(CalculationTexts::SaveTip());
    auto *exitCmd = new QPushButton(CalculationTexts::ExitTip(), this);
    exitCmd->setObjectName(QStringLiteral("ExitCmd"));
    exitCmd->setToolTip(CalculationTexts::ExitTip());
    // With auto-default off, Enter in the combo's text field or in the editor is not taken as a
    // click on any of these buttons.
    for (QPushButton *b : {newCmd, testCmd, m_ok, exitCmd})
        b->setAutoDefault(false);
    m_variables = new QListWidget(this);
    m_variables->setObjectName(QStringLiteral("List1"));
    m_columns = new QListWidget(this);
    m_columns->setObjectName(QStringLiteral("List2"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    // a formula is read right to left, as the names in it are
    QTextOption formulaLine = m_text->document()->defaultTextOption();
    formulaLine.setTextDirection(Qt::RightToLeft);
    formulaLine.setAlignment(Qt::AlignRight);
    m_text->document()->setDefaultTextOption(formulaLine);
    auto *variablesCaption = new QLabel(QStringLiteral("متغيرها"), this);
    variablesCaption->setObjectName(QStringLiteral("VariablesCaption"));
    variablesCaption->setBuddy(m_variables);
    auto *columnsCaption = new QLabel(QStringLiteral("ستونها"), this);
    columnsCaption->setObjectName(QStringLiteral("ColumnsCaption"));
    columnsCaption->setBuddy(m_columns);

    auto *layout = new QGridLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(m_combo, 1);
    top->addWidget(newCmd);
    layout->addLayout(top, 0, 0, 1, 2);
    layout->addWidget(variablesCaption, 1, 0);
    layout->addWidget(columnsCaption, 1, 1);
    layout->addWidget(m_variables, 2, 0);
    layout->addWidget(m_columns, 2, 1);
    layout->addWidget(m_text, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {testCmd, m_ok, exitCmd})
        buttons->addWidget(b);
    layout->addLayout(buttons, 4, 0, 1, 2);

    // The lists and combo are loaded under m_filling so the text handler tells the logic of no
    // change; the combo starts with no entry, and the entry open() returns, when not negative, is
    // then selected as if the clerk had chosen it.
    m_filling = true;
    const int first = m_logic.open();
    m_variables->addItems(m_logic.variableNames());
    m_columns->addItems(m_logic.columnNames());
    m_combo->addItems(m_logic.entries());
    m_combo->setCurrentIndex(-1);
    m_filling = false;
    if (first >= 0)
        selectEntry(first);
    showState();

    connect(m_combo, &QComboBox::activated, this, [this](int entry) { selectEntry(entry); });
    // Enter on a typed name selects by text alone, with no index, and shows that formula's body.
    connect(m_combo->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        m_logic.select(m_combo->currentText());
        m_filling = true;
        m_text->setPlainText(m_logic.currentBody());
        m_filling = false;
        showState();
    });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        if (m_filling)
            return;
        // For example, pasting text that brings the body to 1600 characters keeps the first 1500;
        // the cursor taken before the cut is set back afterwards.
        if (m_text->toPlainText().size() > BodyLimit) {
            QTextCursor cursor = m_text->textCursor();
            m_text->setPlainText(m_text->toPlainText().left(BodyLimit));
            m_text->setTextCursor(cursor);
        }
        m_logic.textChanged();
        showState();
    });
    connect(m_variables, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { addFromList(item->text()); });
    connect(m_columns, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { addFromList(item->text()); });
    connect(testCmd, &QPushButton::clicked, this, &Formul_Define::test);
    connect(newCmd, &QPushButton::clicked, this, &Formul_Define::newFormula);
    connect(m_ok, &QPushButton::clicked, this, &Formul_Define::save);
    connect(exitCmd, &QPushButton::clicked, this, &QDialog::reject);
}

// Makes entry current in the combo, hands its text and index to the logic and loads the body it
// returns, all under m_filling.
void Formul_Define::selectEntry(int entry)
{
    m_filling = true;
    m_combo->setCurrentIndex(entry);
    m_logic.select(m_combo->itemText(entry), entry);
    m_text->setPlainText(m_logic.currentBody());
    m_filling = false;
    showState();
}

void Formul_Define::showState()
{
    m_ok->setEnabled(m_logic.okEnabled());
    m_variables->setEnabled(m_logic.listsEnabled());
    m_columns->setEnabled(m_logic.listsEnabled());
    m_text->setEnabled(m_logic.listsEnabled());
}

// The double-clicked name is joined to the text by FormulaDefinition::appendName, then the cursor
// goes to the end so typing continues after it.
void Formul_Define::addFromList(const QString &entry)
{
    m_text->setPlainText(FormulaDefinition::appendName(m_text->toPlainText(), entry));
    m_text->setFocus();
    m_text->moveCursor(QTextCursor::End);
}

// When the logic's test returns a span, that span of the text is selected to point at it; with no
// span only the state is refreshed.
void Formul_Define::test()
{
    const std::optional<FormulaDefinition::Selection> selection = m_logic.test(m_text->toPlainText());
    if (selection) {
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(selection->start);
        // The end is clamped to the text length: a span starting at 10 of length 20 in a
        // 25-character text selects characters 10 to 25.
        cursor.setPosition(std::min<int>(selection->start + selection->length, int(m_text->toPlainText().size())), QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
        m_text->setFocus();
    }
    showState();
}

// A negative entry from the logic means no formula was added; otherwise its newest entry is added
// to the combo, made current and given an empty body.
void Formul_Define::newFormula()
{
    const int entry = m_logic.newFormula();
    if (entry < 0)
        return;
    m_filling = true;
    m_combo->addItem(m_logic.entries().last());
    m_combo->setCurrentIndex(entry);
    m_text->clear();
    m_filling = false;
    showState();
}

void Formul_Define::save()
{
    if (!m_logic.save(m_combo->currentText(), m_text->toPlainText()))
        return; // the typed text stays
    // After a successful save the combo item takes the name the logic now holds for the selected
    // entry, and the editor reloads the stored body.
    const int entry = m_logic.selectedEntry();
    m_filling = true;
    if (entry >= 0) {
        m_combo->setItemText(entry, m_logic.entries()[entry]);
        m_combo->setCurrentIndex(entry);
    }
    m_text->setPlainText(m_logic.currentBody());
    m_filling = false;
    showState();
}
