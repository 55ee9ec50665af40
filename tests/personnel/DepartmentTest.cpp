/*
 * Checks the organisation-details window and the code that reads and writes its single DEPARTMENT
 * row. Text edits in Department reach the database only through OkCmd, and ExitCmd leaves the row
 * as it was. Choosing a logo through the SelectPic modal copies the picture to its path at once
 * and refreshes the shared state and the window's label. DepartmentDetails::replaceLogo refuses
 * files it cannot use without touching the current logo. DepartmentStore::load and
 * OrganisationStore::name both read only the first row.
 */
#include "PersonnelFixture.h"
#include "backup/OrganisationStore.h"
#include "codetables/DepartmentStore.h"
#include "codetables/ui/Department.h"
#include "family/ui/SelectPic.h"
#include "support/ModalDriver.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// Organisation details: texts saved on OkCmd only, logos replaced at once.
class DepartmentTest : public QObject
{
    Q_OBJECT

private:
    // Reads Name from whichever row the query yields first, with no ordering, and returns an empty
    // string when there is no row, so a missing row and an empty name look the same here.
    static QString departmentName(Database &base)
    {
        Statement query = base.prepare(QStringLiteral("SELECT Name FROM DEPARTMENT"));
        return query.step() ? query.text(0) : QString();
    }

private slots:
    // Runs before every slot and clears ModalDriver's recorded failure, so a modal left unhandled
    // in an earlier slot cannot fail a later ModalDriver::failed() check.
    void init() { ModalDriver::resetFailure(); }

    void okSavesTheRow()
    {
        TestDataFolder folder;
        Department window(folder.context());
        auto *name = window.findChild<QLineEdit *>(QStringLiteral("Name"));
        QCOMPARE(name->maxLength(), 80);
        // Persian letters with an apostrophe check that the text is stored exactly as typed and is
        // not broken by SQL quoting.
        name->setText(QStringLiteral("شركت O'Neil"));
        window.findChild<QPushButton *>(QStringLiteral("OkCmd"))->click();
        QCOMPARE(departmentName(folder.base()), QStringLiteral("شركت O'Neil"));
        // OkCmd must update the existing row, not insert a second one.
        QCOMPARE(folder.data().rowCount(QStringLiteral("DEPARTMENT")), 1);
    }

    void letterheadStaysAfterExit()
    {
        TestDataFolder folder;
        // Captured before the window opens, so the comparison after ExitCmd shows that the click
        // wrote nothing.
        const QString before = departmentName(folder.base());
        const QString chosen = folder.root() + QStringLiteral("/pick/logo.jpg");
        PersonnelFixture::writePicture(chosen, 0x0000ff);
        QFile::remove(folder.paths().backgroundPicture());
        Department window(folder.context());
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("Image2"))->pixmap().isNull());   // BACK.JPG missing
        // This edit is never confirmed, so ExitCmd must discard it.
        window.findChild<QLineEdit *>(QStringLiteral("Name"))->setText(QStringLiteral("discarded"));
        // Registered before chooseLogo because the chooser is modal and runs inside that call. The
        // handler shows the folder that holds logo.jpg, the only file written there, selects row 0
        // and confirms.
        ModalDriver::onNextModal([&chosen](QWidget *chooser) {
            static_cast<SelectPic *>(chooser)->showFolder(QFileInfo(chosen).absolutePath());
            chooser->findChild<QListWidget *>(QStringLiteral("File1"))->setCurrentRow(0);
            chooser->findChild<QPushButton *>(QStringLiteral("OkCmd"))->click();
        }, QStringLiteral("SelectPic"));
        window.chooseLogo(DepartmentDetails::Logo::Letterhead);
        QVERIFY(!ModalDriver::failed());
        window.findChild<QPushButton *>(QStringLiteral("ExitCmd"))->click();
        QCOMPARE(departmentName(folder.base()), before);
        const QImage head(folder.paths().letterheadPicture());
        QVERIFY(!head.isNull());
        // A strong blue channel at pixel (4,4) proves the file now at the letterhead path is the
        // chosen picture.
        QVERIFY(head.pixelColor(4, 4).blue() > 200);
        QVERIFY(!folder.state.LetterheadLogo.image().isNull());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
    }

    void notAPictureLeavesLogoAlone()
    {
        TestDataFolder folder;
        // A letterhead with a strong red pixel, so the last checks can prove that refused
        // replacements leave it in place.
        PersonnelFixture::writePicture(folder.paths().letterheadPicture(), 0xff0000);
        const QString junk = folder.root() + QStringLiteral("/junk.jpg");
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        DepartmentDetails details(folder.context());
        // A file that does not decode as an image is refused, and the existing letterhead keeps
        // its red pixel.
        QVERIFY(!details.replaceLogo(DepartmentDetails::Logo::Letterhead, junk));
        QVERIFY(QImage(folder.paths().letterheadPicture()).pixelColor(4, 4).red() > 200);
        QVERIFY(!details.replaceLogo(DepartmentDetails::Logo::Letterhead, QString()));
    }

    // Every reader of the organisation (printouts, insurance files, backups) goes through
    // DepartmentStore::load: the first row in field order, or empty values where there is none.
    void storeReadsTheFirstRow_data()
    {
        QTest::addColumn<QStringList>("setUp");
        QTest::addColumn<QStringList>("expected");
        // FieldCount default strings. This is the expected result both when the table is missing
        // and when it has no row.
        const QStringList none(DepartmentStore::FieldCount);
        QTest::newRow("no table") << QStringList{QStringLiteral("DROP TABLE DEPARTMENT")} << none;
        QTest::newRow("no row") << QStringList{QStringLiteral("DELETE FROM DEPARTMENT")} << none;
        // Two rows are inserted in order, and only the first comes back, as seven values in column
        // order.
        QTest::newRow("a later row") << QStringList{QStringLiteral("DELETE FROM DEPARTMENT"),
                                                     QStringLiteral("INSERT INTO DEPARTMENT VALUES ('n', 'a', 'm', 'c', 'u', 'd', 'i')"),
                                                     QStringLiteral("INSERT INTO DEPARTMENT VALUES ('x', 'x', 'x', 'x', 'x', 'x', 'x')")}
                                     << QStringList{"n", "a", "m", "c", "u", "d", "i"};
    }

    void storeReadsTheFirstRow()
    {
        QFETCH(QStringList, setUp);
        QFETCH(QStringList, expected);
        TestDataFolder folder;
        // Statements run in order. DROP TABLE makes load cope with an absent table as well as an
        // empty one.
        for (const QString &statement : setUp)
            folder.base().execute(statement);
        const QStringList row = DepartmentStore::load(folder.base());
        QCOMPARE(row, expected);
        // OrganisationStore::name must agree with the Name field of load, including the empty
        // case.
        QCOMPARE(OrganisationStore::name(folder.base()), expected[DepartmentStore::Name]);
    }

    void missingRowIsAdded()
    {
        TestDataFolder folder;
        // With no row, load gives empty values, so save has to add the row rather than update it.
        folder.base().execute(QStringLiteral("DELETE FROM DEPARTMENT"));
        DepartmentDetails details(folder.context());
        std::array<QString, DepartmentDetails::FieldCount> values = details.load();
        QVERIFY(values[0].isEmpty());
        values[0] = QStringLiteral("x");
        details.save(values);
        QCOMPARE(departmentName(folder.base()), QStringLiteral("x"));
    }
};

DOLVIRA_TEST_CLASS(DepartmentTest)

#include "DepartmentTest.moc"
