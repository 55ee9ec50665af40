// Every refusal of the list / new-code / detail family, over all its members.
#include "codetables/ui/EducateCode.h"
#include "codetables/ui/EducateDtlInfo.h"
#include "codetables/ui/EducateList.h"
#include "codetables/ui/JobCode.h"
#include "codetables/ui/JobDtlInfo.h"
#include "codetables/ui/JobsFRM.h"
#include "codetables/ui/PlaceCode.h"
#include "codetables/ui/PlaceDtlInfo.h"
#include "codetables/ui/PlacesFRM.h"
#include "codetables/ui/StaffGroupCode.h"
#include "codetables/ui/StaffGroupDtlInfo.h"
#include "codetables/ui/StaffGroupsFRM.h"
#include "definitions/ui/TableCode.h"
#include "definitions/ui/TableDtlInfo.h"
#include "definitions/ui/TableList.h"
#include "definitions/ui/VarCode.h"
#include "definitions/ui/VarDtlInfo.h"
#include "definitions/ui/VarList.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QtTest>
#include <memory>

using namespace WindowSteps;

namespace {

// Factories for the three windows of one code table: the list, the new-code dialog and the detail
// window opened on a key. With them every test row can drive any member the same way.
struct MemberWindows
{
    QString table;
    std::function<std::unique_ptr<QDialog>(AppContext)> list;
    std::function<std::unique_ptr<QDialog>(AppContext)> code;
    std::function<std::unique_ptr<QDialog>(AppContext, int64_t)> detail;
};

// Each call builds a fresh window of the given class, bound to the context passed in. table keeps
// the name that the tests count rows in and query.
template <class L, class C, class D>
MemberWindows windows(const char *table)
{
    return {QString::fromLatin1(table),
            [](AppContext c) { return std::make_unique<L>(c); },
            [](AppContext c) { return std::make_unique<C>(c); },
            [](AppContext c, int64_t key) { return std::make_unique<D>(c, key); }};
}

// Any name not matched here, TablesName included, gets the general tables' windows.
MemberWindows member(const QString &name)
{
    if (name == u"StaffGroup")
        return windows<StaffGroupsFRM, StaffGroupCode, StaffGroupDtlInfo>("StaffGroup");
    if (name == u"Job")
        return windows<JobsFRM, JobCode, JobDtlInfo>("Job");
    if (name == u"Place")
        return windows<PlacesFRM, PlaceCode, PlaceDtlInfo>("Place");
    if (name == u"EducationDegree")
        return windows<EducateList, EducateCode, EducateDtlInfo>("EducationDegree");
    if (name == u"Variables")
        return windows<VarList, VarCode, VarDtlInfo>("Variables");
    return windows<TableList, TableCode, TableDtlInfo>("TablesName");
}

// The order matters: each _data function pairs Members[i] with the i-th message in its text lists.
const char *const Members[] = {"StaffGroup", "Job", "Place", "EducationDegree", "Variables", "TablesName"};

} // namespace

class CodeFamilyRefusalsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.ok());
        m_folder.base().execute(QStringLiteral("PRAGMA synchronous = OFF")); // these rows test rules, not durability
    }
    void init();
    void newCode_data();
    void newCode();
    void emptyName_data();
    void emptyName();
    void noneSelected_data();
    void noneSelected();

private:
    // One data folder for all rows; every row starts from empty tables.
    TestDataFolder m_folder;
};

// Before every row, all rows of every member table are deleted and the recorded messages are
// cleared. Each row therefore starts from empty tables with no earlier output.
void CodeFamilyRefusalsTest::init()
{
    for (const char *table : Members)
        m_folder.base().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    m_folder.messages.clear();
}

// rowsAfter 1 means refused, so only the earlier code-5 row exists; 2 means the typed code was
// saved. boxAfter is what the code box shows afterwards.
void CodeFamilyRefusalsTest::newCode_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");   // empty: none
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("rowsAfter");     // a row with code 5 is there before

    const QStringList limits = {
        QStringLiteral("كد گروهها نبايد از عدد 32000 تجاوز كند"), QStringLiteral("كد شغل ها نبايد از عدد 32000 تجاوز كند"),
        QStringLiteral("كد محل ها نبايد از عدد 32000 تجاوز كند"), QStringLiteral("كد مقطع تحصيلي نبايد از عدد 32000 تجاوز كند"),
        QStringLiteral("كد متغير عمومي نبايد از عدد 32000 تجاوز كند"), QStringLiteral("كد جدول عمومي نبايد از عدد 32000 تجاوز كند")};
    const QStringList duplicates = {
        QStringLiteral("كد گروه تكراري ميباشد آنرا تصحيح كنيد"), QStringLiteral("كد شغل تكراري ميباشد آنرا تصحيح كنيد"),
        QStringLiteral("كد محل تكراري ميباشد آنرا تصحيح كنيد"), QStringLiteral("كد مقطع تحصيلي تكراري ميباشد آنرا تصحيح كنيد"),
        QStringLiteral("كد متغير عمومي تكراري ميباشد آنرا تصحيح كنيد"), QStringLiteral("كد جدول عمومي تكراري ميباشد آنرا تصحيح كنيد")};
    for (int i = 0; i < 6; ++i) {
        const char *t = Members[i];
        // Values over 32000, and text that is not a number (letters or a lone sign), are refused
        // with the limit message, and the box is reset to 0.
        QTest::addRow("%s 32001", t) << t << "32001" << limits[i] << "0" << 1;
        QTest::addRow("%s 99999", t) << t << "99999" << limits[i] << "0" << 1;
        // A duplicate is refused with the text left as typed; 4.6 counts as a duplicate of 5.
        QTest::addRow("%s duplicate", t) << t << "5" << duplicates[i] << "5" << 1;
        QTest::addRow("%s duplicate 4.6", t) << t << "4.6" << duplicates[i] << "4.6" << 1;
        // Zero, negatives and blanks are refused silently, with the text kept.
        QTest::addRow("%s zero", t) << t << "0" << "" << "0" << 1;
        QTest::addRow("%s negative", t) << t << "-3" << "" << "-3" << 1;
        QTest::addRow("%s letters", t) << t << "abc" << limits[i] << "0" << 1;
        QTest::addRow("%s persian letters", t) << t << "صد" << limits[i] << "0" << 1;
        QTest::addRow("%s a sign alone", t) << t << "-" << limits[i] << "0" << 1;
        QTest::addRow("%s blank", t) << t << "  " << "" << "  " << 1;
        QTest::addRow("%s quote", t) << t << "1' or" << "" << "1' or" << 2; // the leading 1 is the code
        QTest::addRow("%s 32000", t) << t << "32000" << "" << "32000" << 2;
        // Persian and Arabic-Indic digits are read like ASCII ones. ۳۲۰۰۱ is over the limit, ٥
        // duplicates 5, and 32,000 written with a Persian thousands separator is saved.
        QTest::addRow("%s persian 32001", t) << t << "۳۲۰۰۱" << limits[i] << "0" << 1;
        QTest::addRow("%s arabic-indic duplicate", t) << t << "٥" << duplicates[i] << "٥" << 1;
        QTest::addRow("%s persian 32,000", t) << t << "۳۲٬۰۰۰" << "" << "۳۲٬۰۰۰" << 2;
    }
}

void CodeFamilyRefusalsTest::newCode()
{
    QFETCH(QString, table);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, boxAfter);
    QFETCH(int, rowsAfter);

    TestDataFolder &folder = m_folder;
    const MemberWindows windows = member(table);
    {
        // The first dialog saves code 5 so the duplicate rows have something to hit. It is
        // destroyed at the end of this block, before the dialog under test opens.
        auto first = windows.code(folder.context());
        type(first.get(), QStringLiteral("Text1"), QStringLiteral("5"));
        click(first.get(), QStringLiteral("OkCmd"));
        QCOMPARE(first->result(), int(QDialog::Accepted));
    }
    // Only the second dialog's messages are checked.
    folder.messages.clear();

    auto dialog = windows.code(folder.context());
    dialog->show();
    type(dialog.get(), QStringLiteral("Text1"), typed);
    click(dialog.get(), QStringLiteral("OkCmd"));

    QCOMPARE(folder.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Code refusals are shown as staying messages.
    if (!message.isEmpty())
        QCOMPARE(folder.messages.entries.first().kind, RecordingMessages::Kind::Staying);
    QCOMPARE(folder.data().rowCount(table), rowsAfter);
    // A refusal leaves the dialog open; a save accepts and closes it.
    QCOMPARE(dialog->isVisible(), rowsAfter == 1);
    QCOMPARE(dialog->result() == QDialog::Accepted, rowsAfter == 2);
    if (rowsAfter == 1)
        QCOMPARE(control<QLineEdit>(dialog.get(), QStringLiteral("Text1"))->text(), boxAfter);
}

void CodeFamilyRefusalsTest::emptyName_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("message");
    const QStringList texts = {QStringLiteral("نام گروه كارمندان نميتواند تهي باشد"), QStringLiteral("نام شغل ها نميتواند تهي باشد"),
                               QStringLiteral("نام محل خدمت نميتواند تهي باشد"), QStringLiteral("نام مقطع تحصيلي نميتواند تهي باشد"),
                               QStringLiteral("نام متغير عمومي نميتواند تهي باشد"), QStringLiteral("نام جدول عمومي نميتواند تهي باشد")};
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("%s empty", Members[i]) << Members[i] << "" << texts[i];
        QTest::addRow("%s blanks", Members[i]) << Members[i] << "   " << texts[i];
    }
}

void CodeFamilyRefusalsTest::emptyName()
{
    QFETCH(QString, table);
    QFETCH(QString, typedName);
    QFETCH(QString, message);

    TestDataFolder &folder = m_folder;
    const MemberWindows windows = member(table);
    auto code = windows.code(folder.context());
    type(code.get(), QStringLiteral("Text1"), QStringLiteral("8"));
    click(code.get(), QStringLiteral("OkCmd"));
    // The new-code dialog saves code 8, which gives the detail window a row to edit.
    QCOMPARE(code->result(), int(QDialog::Accepted));

    auto detail = windows.detail(folder.context(), 1);
    detail->show();
    type(detail.get(), QStringLiteral("Text1"), typedName);
    click(detail.get(), QStringLiteral("OkCmd"));
    // An empty or blank name keeps the detail window open and shows one timed message.
    QVERIFY(detail->isVisible());
    QCOMPARE(folder.messages.texts(), QStringList{message});
    QCOMPARE(folder.messages.entries.first().kind, RecordingMessages::Kind::Timed);

    // leaving keeps the new row with its code as its name
    click(detail.get(), QStringLiteral("ExitCmd"));
    QCOMPARE(detail->result(), int(QDialog::Rejected));
    Statement name = folder.base().prepare(QStringLiteral("SELECT Name FROM %1").arg(table));
    QVERIFY(name.step());
    // The stored name is compared after trimming.
    QCOMPARE(name.text(0).trimmed(), QStringLiteral("8"));
}

void CodeFamilyRefusalsTest::noneSelected_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    const QStringList texts = {QStringLiteral("هيچ گروهي انتخاب نشده است"), QStringLiteral("هيچ شغلي انتخاب نشده است"),
                               QStringLiteral("هيچ محلي انتخاب نشده است"), QStringLiteral("هيچ مقطعي انتخاب نشده است"),
                               QStringLiteral("هيچ متغيري انتخاب نشده است"), QStringLiteral("هيچ جدولي انتخاب نشده است")};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%s", Members[i]) << Members[i] << texts[i];
}

void CodeFamilyRefusalsTest::noneSelected()
{
    QFETCH(QString, table);
    QFETCH(QString, message);

    TestDataFolder &folder = m_folder;
    const MemberWindows windows = member(table);
    auto code = windows.code(folder.context());
    type(code.get(), QStringLiteral("Text1"), QStringLiteral("3"));
    click(code.get(), QStringLiteral("OkCmd"));

    auto list = windows.list(folder.context());
    list->show();
    auto *grid = control<QTableWidget>(list.get(), QStringLiteral("MSFG1"));
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 2); // the row and the blank row
    // Row 1 is the blank row, so there is no record to correct.
    grid->setCurrentCell(1, 0);
    folder.messages.clear();
    // Clicking CorrectCmd on it must open no window and must show exactly one timed message.
    QVERIFY(opensNoWindow([&] { click(list.get(), QStringLiteral("CorrectCmd")); }));
    QCOMPARE(folder.messages.texts(), QStringList{message});
    QCOMPARE(folder.messages.entries.first().kind, RecordingMessages::Kind::Timed);
}

DOLVIRA_TEST_CLASS(CodeFamilyRefusalsTest)

#include "CodeFamilyRefusalsTest.moc"
