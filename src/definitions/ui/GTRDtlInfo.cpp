/*
 * Dialog over GroupColumnSettings for editing how a staff group calculates each column. Choosing a
 * group fills the grid with its columns; entering a row hands that column's position to the logic,
 * and showView then copies the logic's view into every settings widget and enables the table or
 * formula parts as the view says. Edits reach the logic through the way combo, on leaving the
 * key-column field, through the formula window and on save. m_filling keeps the grid's cell-change
 * signal quiet while the grid is refilled.
 */
#include "definitions/ui/GTRDtlInfo.h"

#include "definitions/CalculationTexts.h"
#include "definitions/ui/Formul_Define.h"
#include "family/ui/EnterMovesFocus.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

GTRDtlInfo::GTRDtlInfo(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_logic(context)
{
    setObjectName(QStringLiteral("GTRDtlInfo"));
    setWindowTitle(CalculationTexts::GroupColumnsCaption());
    setLayoutDirection(Qt::RightToLeft);

    // Sets an object name and returns the widget, so each widget is named in one line.
    auto named = [](QWidget *w, const char *name) { w->setObjectName(QString::fromLatin1(name)); return w; };
    m_groups = new QComboBox(this);
    named(m_groups, "GroupCombo");
    // Three columns: position, name and code of each column of the chosen group; rows are chosen
    // whole and never edited in place.
    m_grid = new QTableWidget(0, 3, this);
    named(m_grid, "MSFG1");
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_name = new QLabel(this);
    named(m_name, "NameLB");
    m_code = new QLabel(this);
    named(m_code, "CodeLB");
    m_way = new QComboBox(this);
    named(m_way, "StateCombo");
    // The way combo's index is the way itself: showView sets it from view.way and save sends
    // currentIndex.
    m_way->addItems(GroupColumnSettings::wayTexts());
    m_tables = new QComboBox(this);
    named(m_tables, "TableCombo");
    m_tables->addItems(m_logic.tableNames());
    m_codeText = new QLineEdit(this);
    named(m_codeText, "CodeText");
    m_lowLimit = new QLineEdit(this);
    named(m_lowLimit, "LowLimit");
    m_funcCmd = new QPushButton(CalculationTexts::AssignFormula(), this);
    named(m_funcCmd, "FuncCmd");
    m_funcText = new QLineEdit(this);
    named(m_funcText, "FuncText");
    m_funcText->setReadOnly(true);
    auto *saveCmd = m_saveCmd = new QPushButton(CalculationTexts::SaveTip(), this);
    named(saveCmd, "Command2");
    saveCmd->setToolTip(CalculationTexts::SaveColumnTip());
    auto *exitCmd = new QPushButton(CalculationTexts::ExitTip(), this);
    named(exitCmd, "ExitCmd");
    exitCmd->setToolTip(CalculationTexts::ExitTip());
    for (QPushButton *b : {m_funcCmd, saveCmd, exitCmd})
        b->setAutoDefault(false);

    m_grid->setHorizontalHeaderLabels({QStringLiteral("رديف"), QStringLiteral("نام ستون"), QStringLiteral("كد")});
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_grid->setMinimumSize(360, 420);
    // the settings keep their place whatever the grid or the chosen column's name
    m_name->setMinimumWidth(160);
    m_funcText->setMinimumWidth(320);
    auto *groupLabel = new QLabel(QStringLiteral("گروه استخدامي:"), this);
    groupLabel->setBuddy(m_groups);

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *groupLine = new QHBoxLayout;
    groupLine->addWidget(groupLabel);
    groupLine->addWidget(m_groups, 1);
    left->addLayout(groupLine);
    left->addWidget(m_grid, 1);
    layout->addLayout(left, 1);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(m_name, m_code);
    form->addRow(CalculationTexts::WayLabel(), m_way);
    form->addRow(CalculationTexts::TableLabel(), m_tables);
    form->addRow(CalculationTexts::KeyColumnLabel(), m_codeText);
    form->addRow(CalculationTexts::LowLimitLabel(), m_lowLimit);
    form->addRow(m_funcCmd);
    form->addRow(m_funcText);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveCmd);
    buttons->addWidget(exitCmd);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch(1);
    right->addLayout(buttons);
    layout->addLayout(right);
    resize(860, 560);

    // The group combo starts with no entry, so the first view shown is the logic's before any
    // group is chosen.
    m_filling = true;
    m_groups->addItems(m_logic.groupNames());
    m_groups->setCurrentIndex(-1);
    m_filling = false;
    showView();

    connect(m_groups, &QComboBox::activated, this, &GTRDtlInfo::selectGroup);
    // Only the row is used; rows are ignored while the grid is being refilled, as is the -1 row
    // reported when no cell is current.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            enterRow(row);
    });
    // A new way goes to the logic at once, and showView then redraws, since the enabled table and
    // formula parts come from the logic's view.
    connect(m_way, &QComboBox::activated, this, [this](int way) {
        m_logic.chooseWay(way);
        showView();
    });
    // The key-column field is checked when it loses focus, in eventFilter below.
    m_codeText->installEventFilter(this);
    connect(m_funcCmd, &QPushButton::clicked, this, &GTRDtlInfo::assignFormula);
    connect(saveCmd, &QPushButton::clicked, this, &GTRDtlInfo::save);
    connect(exitCmd, &QPushButton::clicked, this, &GTRDtlInfo::reject);
    new EnterMovesFocus(this);
}

// The grid is emptied even when the logic does not accept the group, so no rows of the previous
// group remain.
void GTRDtlInfo::selectGroup(int entry)
{
    m_filling = true;
    m_grid->setRowCount(0);
    if (m_logic.selectGroup(m_groups->itemText(entry))) {
        const auto &columns = m_logic.columns();
        m_grid->setRowCount(int(columns.size()));
        for (int row = 0; row < int(columns.size()); ++row) {
            m_grid->setItem(row, 0, new QTableWidgetItem(QString::number(columns[size_t(row)].AutoCode)));
            m_grid->setItem(row, 1, new QTableWidgetItem(columns[size_t(row)].Name));
            m_grid->setItem(row, 2, new QTableWidgetItem(QString::number(columns[size_t(row)].HandyCode)));
        }
    }
    m_filling = false;
    showView();
    // The first row is entered directly rather than through the cell-change signal, so its
    // settings show even when the current cell does not change.
    if (m_grid->rowCount() > 0) {
        m_grid->setCurrentCell(0, 0);
        enterRow(0);
        m_grid->setFocus();
    }
}

// Column 0 holds the column's AutoCode, read back as the position the logic enters; a row without
// that item is ignored.
void GTRDtlInfo::enterRow(int row)
{
    const QTableWidgetItem *position = m_grid->item(row, 0);
    if (!position)
        return;
    m_logic.enterColumn(position->text().toInt());
    showView();
}

void GTRDtlInfo::showView()
{
    const GroupColumnSettings::View &view = m_logic.view();
    m_name->setText(view.name);
    m_code->setText(view.code);
    m_way->setCurrentIndex(view.way);
    m_way->setEnabled(view.wayEnabled);
    m_tables->setEnabled(view.tablePart);
    m_tables->setCurrentIndex(view.tableEntry);
    m_codeText->setEnabled(view.tablePart);
    m_codeText->setText(view.codeText);
    m_lowLimit->setEnabled(view.formulaPart);
    m_lowLimit->setText(view.lowLimit);
    m_funcCmd->setEnabled(view.formulaPart);
    m_funcText->setEnabled(view.formulaPart);
    showFormula(view.funcText);
    // nothing to save into until a group's file is open
    m_saveCmd->setEnabled(m_logic.file() != nullptr);
}

// When the enabled key-column field loses focus and checkKeyColumn rejects its text, the text as
// the check left it is written back and the field takes focus again with everything selected, so
// the clerk retypes it. Every event then goes on to QDialog.
bool GTRDtlInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_codeText && event->type() == QEvent::FocusOut && m_codeText->isEnabled()) {
        QString text = m_codeText->text();
        if (!m_logic.checkKeyColumn(text)) {
            m_codeText->setText(text);
            m_codeText->setFocus();
            m_codeText->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The formula window works on the logic's open file and current position; after it closes, however
// it closed, formulaAssigned lets the logic take up the formula and the box shows it.
void GTRDtlInfo::assignFormula()
{
    if (!m_logic.file())
        return;
    Formul_Define window(m_context, this, m_logic.file(), m_logic.currentPosition());
    window.exec();
    m_logic.formulaAssigned();
    showFormula(m_logic.view().funcText);
}

void GTRDtlInfo::showFormula(const QString &formula)
{
    // from its start, and whole in the tip when longer than the box
    m_funcText->setText(formula);
    m_funcText->setCursorPosition(0);
    m_funcText->setToolTip(formula);
}

// The way index, table name, key-column text and lower limit go to the logic together; the
// key-column text is then written back as save left it.
void GTRDtlInfo::save()
{
    QString codeText = m_codeText->text();
    m_logic.save(m_way->currentIndex(), m_tables->currentText(), codeText, m_lowLimit->text());
    m_codeText->setText(codeText);
}
