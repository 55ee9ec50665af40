// Every window action that writes, against a database that refuses the write: the window
// stays with what was typed, the clerk reads the cause, and no file of the data folder changes.
#include "app/WriteBoundary.h"
#include "definitions/CalculationFixture.h"
#include "codetables/ui/Department.h"
#include "codetables/ui/EducateCode.h"
#include "codetables/ui/EducateDtlInfo.h"
#include "codetables/ui/JobCode.h"
#include "codetables/ui/JobDtlInfo.h"
#include "codetables/ui/PlaceCode.h"
#include "codetables/ui/PlaceDtlInfo.h"
#include "codetables/ui/StaffGroupCode.h"
#include "codetables/ui/StaffGroupDtlInfo.h"
#include "definitions/GroupColumnFile.h"
#include "definitions/ui/Formul_Define.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "definitions/ui/RowDtlInfo.h"
#include "definitions/ui/TableCode.h"
#include "definitions/ui/TableDtlInfo.h"
#include "definitions/ui/TitleDecCode.h"
#include "definitions/ui/TitleDtlInfo.h"
#include "definitions/ui/TitleIncCode.h"
#include "definitions/ui/TitleVarCode.h"
#include "definitions/ui/VarCode.h"
#include "definitions/ui/VarDtlInfo.h"
#include "personnel/ui/EmployeeCode.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/EmployeeList.h"
#include "storage/StorageError.h"
#include "support/TestDataFolder.h"
#include "support/WindowSteps.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace WindowSteps;

namespace {

const QString Cause = QStringLiteral("the disk refuses this write");

// A window under test and what it must be handed to stay open.
struct Opened
{
    std::unique_ptr<Database> tableFile;
    std::unique_ptr<GroupColumnFile> groupFile;
    std::unique_ptr<QDialog> window;
};

struct Case
{
    std::function<void(TestDataFolder &)> setUp = [](TestDataFolder &) {};
    // Creates the window and brings it to the point just before the clerk types.
    std::function<void(TestDataFolder &, Opened &)> open;
    // The table that refuses, in which file, on which events.
    std::function<QString(const DataPaths &)> file = [](const DataPaths &paths) { return paths.baseDatabase(); };
    QString table;
    QStringList events = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")};
    // What the clerk types (none when box is empty), then presses.
    QString box;
    QString typed;
    std::function<void(QDialog &)> beforeButton = [](QDialog &) {};
    QString button = QStringLiteral("OkCmd");
    // What else the window must still show.
    std::function<void(QDialog &)> stillShows = [](QDialog &) {};
};

// A window where the clerk types into one box and presses OK while table refuses.
Case typing(std::function<void(TestDataFolder &, Opened &)> open, const QString &table, const QString &box, const QString &typed)
{
    Case c;
    c.open = std::move(open);
    c.table = table;
    c.box = box;
    c.typed = typed;
    return c;
}

template <class W>
std::function<void(TestDataFolder &, Opened &)> opens()
{
    return [](TestDataFolder &folder, Opened &opened) { opened.window = std::make_unique<W>(folder.context()); };
}

template <class W>
std::function<void(TestDataFolder &, Opened &)> opensRow(int64_t key)
{
    return [key](TestDataFolder &folder, Opened &opened) { opened.window = std::make_unique<W>(folder.context(), key); };
}

void setBox(QDialog &window, const QString &name, const QString &text)
{
    if (auto *plain = window.findChild<QPlainTextEdit *>(name))
        plain->setPlainText(text);
    else
        child<QLineEdit>(window, name.toLatin1().constData())->setText(text);
}

QString boxText(QDialog &window, const QString &name)
{
    if (auto *plain = window.findChild<QPlainTextEdit *>(name))
        return plain->toPlainText();
    return child<QLineEdit>(window, name.toLatin1().constData())->text();
}

void chooseFirst(QComboBox *combo)
{
    combo->setCurrentIndex(0);
    combo->activated(0);
}

// A row of a code table, made through its own new-code window before anything refuses.
template <class CodeWindow>
std::function<void(TestDataFolder &)> hasRow()
{
    return [](TestDataFolder &folder) {
        CodeWindow code(folder.context());
        type(&code, QStringLiteral("Text1"), QStringLiteral("3"));
        click(&code, QStringLiteral("OkCmd"));
        QCOMPARE(code.result(), int(QDialog::Accepted));
    };
}

template <class CodeWindow, class DetailWindow>
void addMember(QMap<QString, Case> &cases, const QString &name, const QString &table)
{
    Case save = typing(opensRow<DetailWindow>(1), table, QStringLiteral("Text1"), QStringLiteral("نام تازه"));
    save.setUp = hasRow<CodeWindow>();
    cases.insert(name + QStringLiteral(" save"), save);
    const Case newCode = typing(opens<CodeWindow>(), table, QStringLiteral("Text1"), QStringLiteral("7"));
    cases.insert(name + QStringLiteral(" new code"), newCode);
}

void withGroupAndEmployee(TestDataFolder &folder)
{
    TestOrganisation(folder.base())
        .staffGroup(1, QStringLiteral("گروه"))
        .employee({.code = 5, .name = QStringLiteral("علي"), .family = QStringLiteral("رضايي")});
}

void withFormula(TestDataFolder &folder)
{
    CalculationFixture::openColumn(folder, 6, QStringLiteral("pay"));
    CalculationFixture::addGroup(folder, 4, QStringLiteral("staff"));
    CalculationFixture::addFormula(folder, QStringLiteral("double"), QStringLiteral("pay*2"));
}

QString groupFile(const DataPaths &paths)
{
    return paths.groupFile(4);
}

QString lookupFile(const DataPaths &paths)
{
    return paths.tableFile(8);
}

const QMap<QString, Case> &cases()
{
    static const QMap<QString, Case> all = [] {
        QMap<QString, Case> c;
        addMember<StaffGroupCode, StaffGroupDtlInfo>(c, QStringLiteral("staff group"), QStringLiteral("StaffGroup"));
        addMember<JobCode, JobDtlInfo>(c, QStringLiteral("job"), QStringLiteral("Job"));
        addMember<PlaceCode, PlaceDtlInfo>(c, QStringLiteral("place"), QStringLiteral("Place"));
        addMember<EducateCode, EducateDtlInfo>(c, QStringLiteral("degree"), QStringLiteral("EducationDegree"));
        addMember<VarCode, VarDtlInfo>(c, QStringLiteral("variable"), QStringLiteral("Variables"));
        addMember<TableCode, TableDtlInfo>(c, QStringLiteral("lookup table"), QStringLiteral("TablesName"));

        const QString titles = QStringLiteral("RefTitles"), text1 = QStringLiteral("Text1");
        c.insert(QStringLiteral("variable column new code"), typing(opens<TitleVarCode>(), titles, text1, QStringLiteral("3")));
        c.insert(QStringLiteral("earning column new code"), typing(opens<TitleIncCode>(), titles, text1, QStringLiteral("6")));
        c.insert(QStringLiteral("deduction column new code"), typing(opens<TitleDecCode>(), titles, text1, QStringLiteral("101")));

        Case title = typing(opensRow<TitleDtlInfo>(6), titles, text1, QStringLiteral("مزد"));
        title.setUp = [](TestDataFolder &folder) { CalculationFixture::openColumn(folder, 6, QStringLiteral("pay")); };
        c.insert(QStringLiteral("column title save"), title);

        Case lookupRow = typing(
            [](TestDataFolder &folder, Opened &opened) {
                opened.tableFile = std::make_unique<Database>(folder.paths().tableFile(8));
                opened.window = std::make_unique<RowDtlInfo>(folder.context(), *opened.tableFile, 1);
            },
            QStringLiteral("Body_Table"), text1, QStringLiteral("5"));
        lookupRow.setUp = [](TestDataFolder &folder) { CalculationFixture::addLookupTable(folder, 8, QStringLiteral("t"), {{1, 1}}); };
        lookupRow.file = lookupFile;
        c.insert(QStringLiteral("lookup row save"), lookupRow);

        Case newLookupRow = lookupRow;
        newLookupRow.open = opensRow<TableDtlInfo>(1);
        newLookupRow.box.clear();
        newLookupRow.button = QStringLiteral("NewCmd");
        c.insert(QStringLiteral("lookup row new"), newLookupRow);

        // the employee row is written first; the reference-list row refuses
        const QString refList = QStringLiteral("RefList");
        Case employeeCode = typing(opens<EmployeeCode>(), refList, text1, QStringLiteral("12"));
        employeeCode.setUp = [](TestDataFolder &folder) {
            TestOrganisation(folder.base()).staffGroup(1, QStringLiteral("گروه"));
        };
        c.insert(QStringLiteral("employee new code"), employeeCode);

        Case employee = typing(
            [](TestDataFolder &folder, Opened &opened) { opened.window = std::make_unique<EmployeeDTL>(folder.context(), 5); }, refList,
            QStringLiteral("NameText"), QStringLiteral("حسن"));
        employee.setUp = withGroupAndEmployee;
        c.insert(QStringLiteral("employee save"), employee);

        Case removal = typing(opens<EmployeeList>(), refList, {}, {});
        removal.setUp = withGroupAndEmployee;
        removal.button = QStringLiteral("DeleteCMD");
        removal.stillShows = [](QDialog &window) { QCOMPARE(child<QAbstractItemView>(window, "MSFG1")->model()->rowCount(), 1); };
        c.insert(QStringLiteral("employee delete"), removal);

        c.insert(QStringLiteral("organisation details"),
                 typing(opens<Department>(), QStringLiteral("DEPARTMENT"), QStringLiteral("Name"), QStringLiteral("مؤسسه نو")));

        Case formula = typing(
            [](TestDataFolder &folder, Opened &opened) {
                opened.window = std::make_unique<Formul_Define>(folder.context());
            },
            QStringLiteral("Formul_Table"), text1, QStringLiteral("pay*3"));
        formula.setUp = withFormula;
        formula.beforeButton = [](QDialog &window) { click(&window, QStringLiteral("Command1")); };
        c.insert(QStringLiteral("formula save"), formula);

        // the formula is written to the base database first; the group file refuses the
        // assignment, and the base database must not keep the formula either
        Case assigned = formula;
        assigned.open = [](TestDataFolder &folder, Opened &opened) {
            opened.groupFile = std::make_unique<GroupColumnFile>(folder.paths().groupFile(4));
            opened.window = std::make_unique<Formul_Define>(folder.context(), nullptr, opened.groupFile.get(), 6);
            chooseFirst(child<QComboBox>(*opened.window, "FormulCombo"));
        };
        assigned.file = groupFile;
        assigned.table = QStringLiteral("RefTitles");
        assigned.events = QStringList{QStringLiteral("UPDATE OF Formul")};
        c.insert(QStringLiteral("formula save for a column"), assigned);

        Case newFormula = formula;
        newFormula.box.clear();
        newFormula.beforeButton = [](QDialog &) {};
        newFormula.button = QStringLiteral("Command3");
        newFormula.stillShows = [](QDialog &window) { QCOMPARE(child<QComboBox>(window, "FormulCombo")->count(), 1); };
        c.insert(QStringLiteral("formula new"), newFormula);

        // choosing the group brings its file up to date, which must still work
        Case column;
        column.setUp = withFormula;
        column.open = [](TestDataFolder &folder, Opened &opened) {
            opened.window = std::make_unique<GTRDtlInfo>(folder.context());
            chooseFirst(child<QComboBox>(*opened.window, "GroupCombo"));
            child<QTableWidget>(*opened.window, "MSFG1")->setCurrentCell(5, 0);
            auto *way = child<QComboBox>(*opened.window, "StateCombo");
            way->setCurrentIndex(1);
            way->activated(1);
        };
        column.file = groupFile;
        column.table = QStringLiteral("RefTitles");
        column.events = QStringList{QStringLiteral("UPDATE OF State")};
        column.button = QStringLiteral("Command2");
        c.insert(QStringLiteral("column calculation save"), column);
        return c;
    }();
    return all;
}

void refuse(const QString &path, const QString &table, const QStringList &events)
{
    Database file(path);
    int n = 0;
    for (const QString &event : events)
        file.execute(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                         .arg(++n)
                         .arg(event, quoteIdentifier(table), Cause));
}

// Every file of the data folder with a digest of its bytes.
QMap<QString, QByteArray> filesUnder(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(path), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// The files added, removed or changed between two looks at the data folder.
QStringList changedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    return changed;
}

} // namespace

class RefusedWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void windowStaysAndNothingChanges_data()
    {
        QTest::addColumn<QString>("name");
        for (auto it = cases().cbegin(); it != cases().cend(); ++it)
            QTest::newRow(it.key().toUtf8().constData()) << it.key();
    }

    void windowStaysAndNothingChanges()
    {
        QFETCH(QString, name);
        const Case &c = cases()[name];
        TestDataFolder folder;
        QVERIFY(folder.ok());
        c.setUp(folder);
        Opened opened;
        c.open(folder, opened);
        QDialog &window = *opened.window;
        window.show();
        refuse(c.file(folder.paths()), c.table, c.events);
        const QMap<QString, QByteArray> before = filesUnder(folder.root());
        folder.messages.clear();

        if (!c.box.isEmpty())
            setBox(window, c.box, c.typed);
        c.beforeButton(window);
        QVERIFY(opensNoWindow([&] { QVERIFY(click(&window, c.button)); }));

        QVERIFY(window.isVisible());
        if (!c.box.isEmpty())
            QCOMPARE(boxText(window, c.box), c.typed);
        QVERIFY(!folder.messages.entries.isEmpty());
        QCOMPARE(folder.messages.entries.last().kind, RecordingMessages::Kind::Staying);
        QVERIFY2(folder.messages.last().startsWith(WriteBoundary::refusedText(StorageError(QString()))), qPrintable(folder.messages.last()));
        QVERIFY(folder.messages.last().contains(Cause));
        c.stillShows(window);
        QCOMPARE(changedFiles(before, filesUnder(folder.root())), QStringList());
    }
};

DOLVIRA_TEST_CLASS(RefusedWritesTest)

#include "RefusedWritesTest.moc"
