// Staff groups through their real windows: the group file, the star rule, a failed file.
#include "codetables/ui/StaffGroupCode.h"
#include "codetables/ui/StaffGroupDtlInfo.h"
#include "codetables/ui/StaffGroupsFRM.h"
#include "shell/MainMenuController.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/Database.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QFile>
#include <QtTest>

using namespace WindowSteps;

namespace {

// Returns "<no row>" when no group has the code, so a missing group fails the comparison with a
// readable value rather than an empty name.
QString groupName(Database &base, int code)
{
    Statement query = base.prepare(QStringLiteral("SELECT Name FROM StaffGroup WHERE HandyCode = ?1"));
    query.bind(1, code);
    return query.step() ? query.text(0) : QStringLiteral("<no row>");
}

// Adds a group through the code dialog and names it in the detail window.
void addGroup(TestDataFolder &folder, int code, const QString &name)
{
    StaffGroupCode dialog(folder.context());
    type(&dialog, QStringLiteral("Text1"), QString::number(code));
    click(&dialog, QStringLiteral("OkCmd"));
    // The row count just after the add is passed so the detail window opens on the group just
    // created, as long as groups were only added.
    StaffGroupDtlInfo detail(folder.context(), folder.data().rowCount(QStringLiteral("StaffGroup")));
    type(&detail, QStringLiteral("Text1"), name);
    click(&detail, QStringLiteral("OkCmd"));
}

} // namespace

class StaffGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ModalDriver::resetFailure(); }
    void newGroupThroughTheList();
    void starRule_data();
    void starRule();
    void failedTemplateCopyIsReported();
    void menuCommandsAreEnabled();
};

void StaffGroupsTest::newGroupThroughTheList()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    StaffGroupsFRM list(folder.context());
    list.show();
    QCOMPARE(list.windowTitle(), QStringLiteral("گروه هاي كارمندان"));

    // The detail step is queued from inside the code step's callback, so it is armed only after
    // the code dialog's OK and then fills the detail window that follows.
    inNext(QStringLiteral("StaffGroupCode"), {{QStringLiteral("Text1"), QStringLiteral("7")}}, QStringLiteral("OkCmd"), [] {
        inNext(QStringLiteral("StaffGroupDtlInfo"), {{QStringLiteral("Text1"), QStringLiteral("كاركنان رسمي")}, {QStringLiteral("Text2"), QStringLiteral("R")}},
               QStringLiteral("OkCmd"));
    });
    // Insert on the list starts the chain: code dialog, then detail window.
    QTest::keyClick(&list, Qt::Key_Insert);
    QVERIFY(!ModalDriver::failed());

    QCOMPARE(groupName(folder.base(), 7), QStringLiteral("كاركنان رسمي"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 1), QStringLiteral("7"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 2), QStringLiteral("كاركنان رسمي"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 3), QStringLiteral("R"));
    // The second row is still empty: one Insert made one group.
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 1, 1), QString());
    // the new-group button stays usable for the next group
    auto *newButton = control<QAbstractButton>(&list, QStringLiteral("NewCmd"));
    QVERIFY(newButton->isEnabled());
    inNext(QStringLiteral("StaffGroupCode"), {{QStringLiteral("Text1"), QStringLiteral("8")}}, QStringLiteral("OkCmd"), [] {
        inNext(QStringLiteral("StaffGroupDtlInfo"), {{QStringLiteral("Text1"), QStringLiteral("قراردادي")}}, QStringLiteral("OkCmd"));
    });
    // Clicking the button drives the same chain as Insert; the second group lands in the next row.
    newButton->click();
    QVERIFY(!ModalDriver::failed());
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 1, 1), QStringLiteral("8"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 1, 2), QStringLiteral("قراردادي"));
    QVERIFY(newButton->isEnabled());

    // the group's column file, a copy of the template with its 200 columns
    const QString file = folder.paths().groupFile(7);
    QVERIFY(QFile::exists(file));
    Database group(file, Database::Mode::ReadOnly);
    // 200 rows with AutoCodes running from 1 to 200 means the copy holds every row, numbered
    // without gaps.
    Statement count = group.prepare(QStringLiteral("SELECT COUNT(*), MIN(AutoCode), MAX(AutoCode) FROM RefTitles"));
    QVERIFY(count.step());
    QCOMPARE(count.int64(0), 200);
    QCOMPARE(count.int64(1), 1);
    QCOMPARE(count.int64(2), 200);

    // a new group carries the mark "*" until the clerk changes it
    StaffGroupCode second(folder.context());
    type(&second, QStringLiteral("Text1"), QStringLiteral("9"));
    click(&second, QStringLiteral("OkCmd"));
    Statement sign = folder.base().prepare(QStringLiteral("SELECT AutoCode, Name, Sign FROM StaffGroup WHERE HandyCode = 9"));
    QVERIFY(sign.step());
    QCOMPARE(sign.int64(0), 3);
    QCOMPARE(sign.text(1), QStringLiteral("9"));
    QCOMPARE(sign.text(2), QStringLiteral("*"));
}

void StaffGroupsTest::starRule_data()
{
    QTest::addColumn<QStringList>("earlier");   // names of groups 1, 2 … saved first
    QTest::addColumn<QString>("typed");         // then the last group is saved with this name
    QTest::addColumn<QString>("stored");

    // A name already held by another group gets a star appended; a new name is stored as typed.
    QTest::newRow("unique") << QStringList{QStringLiteral("الف")} << QStringLiteral("ب") << QStringLiteral("ب");
    QTest::newRow("same name") << QStringList{QStringLiteral("الف")} << QStringLiteral("الف") << QStringLiteral("الف*");
    // Trailing blanks are cut before the star is added, and the earlier blank-ended name still
    // counts as a match.
    QTest::newRow("trailing blanks go before the star") << QStringList{QStringLiteral("الف  ")} << QStringLiteral("الف  ") << QStringLiteral("الف*");
    // The star is added once and the result is not checked again: the second group is stored with
    // a star, yet the third still gets just one.
    QTest::newRow("one star only") << QStringList{QStringLiteral("الف"), QStringLiteral("الف")} << QStringLiteral("الف") << QStringLiteral("الف*");
    // A name that already ends in a star gets a second one when taken.
    QTest::newRow("starred name taken") << QStringList{QStringLiteral("الف*")} << QStringLiteral("الف*") << QStringLiteral("الف**");
    // Arabic and Persian forms of yeh and kaf count as the same letter when comparing, while the
    // typed form is what gets stored.
    QTest::newRow("persian yeh and kaf") << QStringList{QStringLiteral("كارگري")} << QStringLiteral("کارگری") << QStringLiteral("کارگری*");
    // % and _ are compared literally, not as wildcards, and a quote in the name does not break the
    // lookup.
    QTest::newRow("quotes and wildcards") << QStringList{QStringLiteral("a%b")} << QStringLiteral("a_b'") << QStringLiteral("a_b'");
    QTest::newRow("same quotes") << QStringList{QStringLiteral("a'%_\"")} << QStringLiteral("a'%_\"") << QStringLiteral("a'%_\"*");
}

void StaffGroupsTest::starRule()
{
    QFETCH(QStringList, earlier);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    TestDataFolder folder;
    QVERIFY(folder.ok());
    // Codes start at 1 and rise by one, so after the loop code equals the number of groups and the
    // last check expects one row per group.
    int code = 1;
    for (const QString &name : earlier)
        addGroup(folder, code++, name);
    addGroup(folder, code, typed);
    QCOMPARE(folder.messages.texts(), QStringList());
    QCOMPARE(groupName(folder.base(), code), stored);
    QCOMPARE(folder.data().rowCount(QStringLiteral("StaffGroup")), code);
}

void StaffGroupsTest::failedTemplateCopyIsReported()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    // Removing the template makes the copy of the group file fail.
    QVERIFY(QFile::remove(folder.paths().groupTemplate()));

    StaffGroupCode dialog(folder.context());
    dialog.show();
    type(&dialog, QStringLiteral("Text1"), QStringLiteral("4"));
    click(&dialog, QStringLiteral("OkCmd"));

    // neither the group nor its file: the clerk is told and the dialog stays
    QCOMPARE(folder.messages.entries.size(), 1);
    // The single message names the group file that could not be made.
    QVERIFY(folder.messages.last().contains(folder.paths().groupFile(4)));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(dialog.isVisible());
    QCOMPARE(folder.data().rowCount(QStringLiteral("StaffGroup")), 0);
    QVERIFY(!QFile::exists(folder.paths().groupFile(4)));
}

void StaffGroupsTest::menuCommandsAreEnabled()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    // None of the four code-table commands is available until the window catalog registers its
    // windows; after registering, each one is.
    MainMenuController controller(folder.context());
    for (const char *command : {"StaffGroup_M", "JobM", "PlaceM", "Education_M"})
        QVERIFY2(!controller.isAvailable(QString::fromLatin1(command)), command);
    WindowCatalog::registerAll(controller, folder.context(), nullptr);
    for (const char *command : {"StaffGroup_M", "JobM", "PlaceM", "Education_M"})
        QVERIFY2(controller.isAvailable(QString::fromLatin1(command)), command);
}

DOLVIRA_TEST_CLASS(StaffGroupsTest)

#include "StaffGroupsTest.moc"
