// The list columns through TitleList and its small windows.
#include "definitions/ui/TitleDecCode.h"
#include "definitions/ui/TitleDtlInfo.h"
#include "definitions/ui/TitleIncCode.h"
#include "definitions/ui/TitleList.h"
#include "definitions/ui/TitleVarCode.h"
#include "shell/MainMenuController.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/Database.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QLabel>
#include <QtTest>

using namespace WindowSteps;

namespace {

// Overwrites the RefTitles row whose AutoCode equals position with the given handy code and name,
// and marks it active. If no row has that position, nothing changes. The tests call it before a
// window is built, so the window's grids include the seeded titles.
void activate(Database &base, int position, int code, const QString &name)
{
    base.prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = ?2, Activity = 1 WHERE AutoCode = ?3"))
        .bind(1, code)
        .bind(2, name)
        .bind(3, position)
        .run();
}

// One RefTitles row as read back by title(). The defaults (code -1, empty name, inactive) are what
// an absent position yields.
struct Title
{
    int code = -1;
    QString name;
    bool active = false;
};

// Reads the row at AutoCode position. When step() finds no row it returns a default Title, so
// checking .active on an absent position reads false instead of failing.
Title title(Database &base, int position)
{
    Statement query = base.prepare(QStringLiteral("SELECT HandyCode, Name, Activity FROM RefTitles WHERE AutoCode = ?1"));
    query.bind(1, position);
    if (!query.step())
        return {};
    return {int(query.int64(0)), query.text(1), query.boolean(2)};
}

// Maps a window name from the data table to a dialog. Any name other than the two compared here
// falls through to TitleDecCode.
std::unique_ptr<QDialog> codeWindow(const QString &name, AppContext context)
{
    if (name == u"TitleVarCode")
        return std::make_unique<TitleVarCode>(context);
    if (name == u"TitleIncCode")
        return std::make_unique<TitleIncCode>(context);
    return std::make_unique<TitleDecCode>(context);
}

} // namespace

class ColumnTitlesTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears ModalDriver's failure flag before each test, so a scripted modal that failed in an
    // earlier test cannot make ModalDriver::failed() report true here.
    void init() { ModalDriver::resetFailure(); }
    void gridsOnOpening();
    void roomTests_data();
    void roomTests();
    void variableGoesToFirstFreePosition();
    void newCodeRefusals_data();
    void newCodeRefusals();
    void renameSuffixesDuplicateNames_data();
    void renameSuffixesDuplicateNames();
    void renameRefusals();
    void menuCommandsAreEnabled();
};

// Three titles seeded at positions 2, 6 and 190 must appear in the grid of their range: variables
// in MSFG1, earnings in MSFG2 and deductions in MSFG3.
void ColumnTitlesTest::gridsOnOpening()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    activate(folder.base(), 2, 4, QStringLiteral("اضافه كار  "));
    activate(folder.base(), 6, 6, QStringLiteral("حقوق پايه"));
    activate(folder.base(), 190, 190, QStringLiteral("ماليات"));
    TitleList list(folder.context());
    list.show();

    // The row counts follow the position ranges: 1 to 5 gives 5 variable rows, 6 to 100 gives 95
    // earnings rows, and 101 to 190 gives 90 deduction rows.
    const QList<QPair<QString, int>> grids{{QStringLiteral("MSFG1"), 5}, {QStringLiteral("MSFG2"), 95}, {QStringLiteral("MSFG3"), 90}};
    for (const auto &grid : grids)
        QCOMPARE(control<QTableWidget>(&list, grid.first)->rowCount(), grid.second);
    // A grid row is the position minus the first position of its range. Column 0 shows the 1-based
    // row number, column 1 the handy code and column 2 the name. Position 2 is row 1 of MSFG1,
    // shown as "2", with code 4.
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 1, 0), QStringLiteral("2"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 1, 1), QStringLiteral("4"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 1, 2), QStringLiteral("اضافه كار"));
    // Position 1 was never activated, so its code cell is empty.
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 1), QString());
    QCOMPARE(cell(&list, QStringLiteral("MSFG2"), 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG2"), 0, 2), QStringLiteral("حقوق پايه"));
    // Position 190 is row 189 − 100 = 89 of MSFG3, shown as row number 90 and holding code 190.
    QCOMPARE(cell(&list, QStringLiteral("MSFG3"), 89, 0), QStringLiteral("90"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG3"), 89, 1), QStringLiteral("190"));
}

// Each data row activates only the last position of one range (5, 100 or 190) and names the button
// that would add a column of that range. The "others free" row shows that filling that last
// position is enough to refuse, even though earlier positions are free.
void ColumnTitlesTest::roomTests_data()
{
    QTest::addColumn<int>("activePosition");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    QTest::newRow("variable 5 taken") << 5 << "NewCmd" << QStringLiteral("حد اكثر تعداد متغيرها پنج است");
    QTest::newRow("earnings 100 taken, others free") << 100 << "Command4" << QStringLiteral("حد اكثر تعداد سر ستونهاي حقوق ومزايا نود و پنج است");
    QTest::newRow("deduction 190 taken, message says forty") << 190 << "Command3" << QStringLiteral("حد اكثر تعداد سر ستونهاي كسورات چهل است");
}

// The click must open no window and leave exactly one message, the expected one, of the timed
// kind.
void ColumnTitlesTest::roomTests()
{
    QFETCH(int, activePosition);
    QFETCH(QString, button);
    QFETCH(QString, message);

    TestDataFolder folder;
    QVERIFY(folder.ok());
    activate(folder.base(), activePosition, activePosition, QStringLiteral("ستون"));
    TitleList list(folder.context());
    list.show();
    QVERIFY(opensNoWindow([&] { click(&list, button); }));
    QCOMPARE(folder.messages.texts(), QStringList{message});
    QCOMPARE(folder.messages.entries.first().kind, RecordingMessages::Kind::Timed);
}

// A variable typed with code 3 is stored at position 1, the first free variable position, rather
// than at position 3. The second half shows that an earnings column is placed at the position
// equal to its code instead.
void ColumnTitlesTest::variableGoesToFirstFreePosition()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    TitleList list(folder.context());
    list.show();

    // Scripts the two windows that Insert opens in turn: TitleVarCode receives code 3 and OK, then
    // TitleDtlInfo receives the name and OK.
    inNext(QStringLiteral("TitleVarCode"), {{QStringLiteral("Text1"), QStringLiteral("3")}}, QStringLiteral("OkCmd"), [] {
        inNext(QStringLiteral("TitleDtlInfo"), {{QStringLiteral("Text1"), QStringLiteral("ساعات اضافه")}}, QStringLiteral("OkCmd"));
    });
    QTest::keyClick(&list, Qt::Key_Insert);
    QVERIFY(!ModalDriver::failed());

    const Title first = title(folder.base(), 1);
    QCOMPARE(first.code, 3);
    QCOMPARE(first.name, QStringLiteral("ساعات اضافه"));
    QVERIFY(first.active);
    // Position 3 stays inactive, which shows the typed code did not choose the position.
    QVERIFY(!title(folder.base(), 3).active);
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 1), QStringLiteral("3"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 2), QStringLiteral("ساعات اضافه"));

    // an earnings column sits at the position of its code, named "-" until renamed
    inNext(QStringLiteral("TitleIncCode"), {{QStringLiteral("Text1"), QStringLiteral("40")}}, QStringLiteral("OkCmd"), [] {
        // ExitCmd leaves the detail window without giving a name, so the stored name stays "-".
        inNext(QStringLiteral("TitleDtlInfo"), {}, QStringLiteral("ExitCmd"));
    });
    click(&list, QStringLiteral("Command4"));
    QVERIFY(!ModalDriver::failed());
    const Title earnings = title(folder.base(), 40);
    QCOMPARE(earnings.code, 40);
    QCOMPARE(earnings.name, QStringLiteral("-"));
    // Position 40 is MSFG2 row 40 − 6 = 34, shown as row number 35.
    QCOMPARE(cell(&list, QStringLiteral("MSFG2"), 34, 0), QStringLiteral("35"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG2"), 34, 2), QStringLiteral("-"));
}

// boxAfter is what the code box must hold after a refusal. It is "0" after an out-of-range or
// unreadable entry, and the typed code itself after a duplicate.
void ColumnTitlesTest::newCodeRefusals_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxAfter");

    const QString varRange = QStringLiteral("كد عنوان متغير بايد بين اعداد 1 الي 5 باشد !!");
    const QString incRange = QStringLiteral("كد عنوان حقوق و مزايا بايد بين اعداد 6 الي 100 باشد !!");
    const QString decRange = QStringLiteral("كد عنوان كسورات بايد  بين اعداد 101 و 190 باشد !!");
    const QString duplicate = QStringLiteral("كد عنوان تكراري ميباشد آنرا تصحيح كنيد");
    QTest::newRow("variable 6") << "TitleVarCode" << "6" << varRange << "0";
    QTest::newRow("variable 0") << "TitleVarCode" << "0" << varRange << "0";
    // Letters are refused with the range message, and the box is reset to "0" as for numbers
    // outside the range.
    QTest::newRow("variable letters") << "TitleVarCode" << "abc" << varRange << "0";
    // Code 2 is already held by the variable seeded at position 1, so it is refused as a duplicate
    // rather than as out of range. The same holds for code 50 in the earnings row below.
    QTest::newRow("variable code in use") << "TitleVarCode" << "2" << duplicate << "2";
    QTest::newRow("earnings 5") << "TitleIncCode" << "5" << incRange << "0";
    QTest::newRow("earnings 101") << "TitleIncCode" << "101" << incRange << "0";
    QTest::newRow("earnings in use") << "TitleIncCode" << "50" << duplicate << "50";
    QTest::newRow("deduction 100") << "TitleDecCode" << "100" << decRange << "0";
    QTest::newRow("deduction 191") << "TitleDecCode" << "191" << decRange << "0";
    QTest::newRow("deduction -150") << "TitleDecCode" << "-150" << decRange << "0";
}

// Every refusal must come as a single staying message, leave the dialog open and not accepted, and
// activate no title.
void ColumnTitlesTest::newCodeRefusals()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, boxAfter);

    TestDataFolder folder;
    QVERIFY(folder.ok());
    activate(folder.base(), 1, 2, QStringLiteral("الف"));
    activate(folder.base(), 50, 50, QStringLiteral("ب"));
    auto dialog = codeWindow(window, folder.context());
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("تخصيص كد عنوان جديد"));
    type(dialog.get(), QStringLiteral("Text1"), typed);
    click(dialog.get(), QStringLiteral("OkCmd"));

    QCOMPARE(folder.messages.texts(), QStringList{message});
    QCOMPARE(folder.messages.entries.first().kind, RecordingMessages::Kind::Staying);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->result() != QDialog::Accepted);
    QCOMPARE(control<QLineEdit>(dialog.get(), QStringLiteral("Text1"))->text(), boxAfter);
    // Counts the active rows among positions up to 190. It must still be 2, the two titles seeded
    // above.
    Statement active = folder.base().prepare(QStringLiteral("SELECT COUNT(*) FROM RefTitles WHERE Activity AND AutoCode <= 190"));
    QVERIFY(active.step());
    QCOMPARE(active.int64(0), 2);
}

// other is the name already held at position 120, typed is the name entered for position 110, and
// stored is what must be saved. An exact match gets "@" appended, and a trailing blank makes the
// names differ. The kaf row shows that the two kaf forms are treated as the same letter, and a
// quote inside a name is matched like any other character.
void ColumnTitlesTest::renameSuffixesDuplicateNames_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("same name") << QStringLiteral("حقوق") << QStringLiteral("حقوق") << QStringLiteral("حقوق@");
    QTest::newRow("trailing blanks") << QStringLiteral("حقوق") << QStringLiteral("حقوق ") << QStringLiteral("حقوق ");
    QTest::newRow("persian kaf") << QStringLiteral("كمك") << QStringLiteral("کمک") << QStringLiteral("کمک@");
    QTest::newRow("other name") << QStringLiteral("حقوق") << QStringLiteral("مزايا") << QStringLiteral("مزايا");
    QTest::newRow("quote") << QStringLiteral("O'Neil") << QStringLiteral("O'Neil") << QStringLiteral("O'Neil@");
}

// Renames position 110, which is MSFG3 row 110 − 101 = 9, through Command2. It then checks the
// stored name, that the other title and the code 110 are untouched, and that the grid shows the
// stored name trimmed.
void ColumnTitlesTest::renameSuffixesDuplicateNames()
{
    QFETCH(QString, other);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    TestDataFolder folder;
    QVERIFY(folder.ok());
    activate(folder.base(), 120, 120, other);
    // Position 110 is given the name "-" so that it counts as named and can be opened for
    // renaming.
    activate(folder.base(), 110, 110, QStringLiteral("-"));
    TitleList list(folder.context());
    list.show();
    control<QTableWidget>(&list, QStringLiteral("MSFG3"))->setCurrentCell(9, 0);
    inNext(QStringLiteral("TitleDtlInfo"), {{QStringLiteral("Text1"), typed}}, QStringLiteral("OkCmd"));
    click(&list, QStringLiteral("Command2"));
    QVERIFY(!ModalDriver::failed());

    QCOMPARE(title(folder.base(), 110).name, stored);
    QCOMPARE(title(folder.base(), 120).name, other);
    QCOMPARE(title(folder.base(), 110).code, 110);
    // The grid shows the stored name trimmed, so the trailing blank kept in the database does not
    // appear in the cell.
    QCOMPARE(cell(&list, QStringLiteral("MSFG3"), 9, 2), stored.trimmed());
}

// Command5 shows a message and opens nothing when no row is selected, and also when the selected
// position has never been opened. TitleDtlInfo itself refuses a name made only of blanks and keeps
// the stored name.
void ColumnTitlesTest::renameRefusals()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    activate(folder.base(), 7, 7, QStringLiteral("پايه"));
    TitleList list(folder.context());
    list.show();
    auto *earnings = control<QTableWidget>(&list, QStringLiteral("MSFG2"));

    // Setting the current cell to (-1, -1) clears the selection, so the list sees no row selected.
    earnings->setCurrentCell(-1, -1);
    QVERIFY(opensNoWindow([&] { click(&list, QStringLiteral("Command5")); }));
    earnings->setCurrentCell(0, 0); // position 6, never opened
    QVERIFY(opensNoWindow([&] { click(&list, QStringLiteral("Command5")); }));
    // The two messages come in the order of the two clicks above.
    QCOMPARE(folder.messages.texts(), (QStringList{QStringLiteral("هيچ رديفي انتخاب نشده است"), QStringLiteral("رديف مورد نظر فاقد نام سر ستون ميباشد")}));

    folder.messages.clear();
    // TitleDtlInfo is built directly for position 7, without going through the list.
    TitleDtlInfo rename(folder.context(), 7);
    rename.show();
    QCOMPARE(control<QLabel>(&rename, QStringLiteral("Label7"))->text(), QStringLiteral("7"));
    // The name box accepts at most 29 characters.
    QCOMPARE(control<QLineEdit>(&rename, QStringLiteral("Text1"))->maxLength(), 29);
    // Three blanks count as an empty name, so OK shows a message, the window stays open and the
    // stored name is not replaced.
    type(&rename, QStringLiteral("Text1"), QStringLiteral("   "));
    click(&rename, QStringLiteral("OkCmd"));
    QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("نام سر ستون نميتواند تهي باشد")});
    QVERIFY(rename.isVisible());
    QCOMPARE(title(folder.base(), 7).name, QStringLiteral("پايه"));
}

// Once WindowCatalog has registered every window, these three menu commands must be available.
// QVERIFY2 reports the name of the command that failed.
void ColumnTitlesTest::menuCommandsAreEnabled()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    MainMenuController controller(folder.context());
    WindowCatalog::registerAll(controller, folder.context(), nullptr);
    for (const char *command : {"ListTitleM", "GlobalVarM", "GlobalTableM"})
        QVERIFY2(controller.isAvailable(QString::fromLatin1(command)), command);
}

DOLVIRA_TEST_CLASS(ColumnTitlesTest)

#include "ColumnTitlesTest.moc"
