/*
 * First the windows are registered into RecordedWindows, and the list of expected names is
 * extended with windows opened from inside others and with extra states. Then the separate gallery
 * program runs offscreen into a temporary folder, and every expected name must have a readable PNG
 * of at least 100×80. The pages subfolder must hold a PDF and an inked page-sized PNG for each
 * printed layout. A second slot checks that the program exits with 64 when it is given no folder.
 */
#include "RecordedWindows.h"
#include "support/TestRegistry.h"

#include "shell/ui/WindowCatalog.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The gallery program draws every registered window, and the extra states, into PNG files.
class GalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsEveryRegisteredWindow()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        RecordedWindows recorded;
        // Registration here only records names and openers, so a null main window is enough.
        WindowCatalog::registerAll(recorded, folder.context(), nullptr);
        // every registered window, and every window opened from inside another
        QStringList expected{
            QStringLiteral("Dolvira"),         QStringLiteral("EmployeeDTL"),       QStringLiteral("BaseVarPerson"),
            QStringLiteral("JobRecordCode"),   QStringLiteral("JobRecord-issue"),   QStringLiteral("StaffGroupDtlInfo"),
            QStringLiteral("GTRDtlInfo-group"), QStringLiteral("MonthDTLPerson"),   QStringLiteral("DiskGetMsg"),
            QStringLiteral("DiskMsg"),         QStringLiteral("VamDetail"),         QStringLiteral("VamDTL"),
            QStringLiteral("VamCode"),         QStringLiteral("BankMelli"),         QStringLiteral("Bank_Bimeh_Work"),
            QStringLiteral("DiskBankMelli"),   QStringLiteral("DiskBankMelli_Siba"), QStringLiteral("DiskBankMellat"),
            QStringLiteral("DiskBankTejarat"), QStringLiteral("DiskBankBM"),        QStringLiteral("BankStructCode"),
            QStringLiteral("MessageFrm"),      QStringLiteral("YesNoFrm"),          QStringLiteral("FishDefinition"),
            QStringLiteral("FishRptFRM-chosen"), QStringLiteral("ReportDefinition"), QStringLiteral("TitleDtlInfo"),
            QStringLiteral("VarDtlInfo"),      QStringLiteral("TableDtlInfo"),      QStringLiteral("RowDtlInfo"),
            QStringLiteral("JobDtlInfo"),      QStringLiteral("PlaceDtlInfo"),      QStringLiteral("EducateDtlInfo"),
            QStringLiteral("StaffGroupCode"),  QStringLiteral("JobCode"),           QStringLiteral("PlaceCode"),
            QStringLiteral("EducateCode"),     QStringLiteral("TitleVarCode"),      QStringLiteral("TitleIncCode"),
            QStringLiteral("TitleDecCode"),    QStringLiteral("VarCode"),           QStringLiteral("TableCode"),
            QStringLiteral("EmployeeCode"),    QStringLiteral("SelectPic"),         QStringLiteral("OnePic"),
            QStringLiteral("Search_EMP"),      QStringLiteral("Search_PRN"),        QStringLiteral("Search_REF"),
            QStringLiteral("Search_VAM"),      QStringLiteral("SearchName"),        QStringLiteral("ReportPreview")};
        for (const auto &window : recorded.windows)
            expected << window.first;
        // Registering fewer than 10 windows would mean registration itself went wrong.
        QVERIFY(recorded.windows.size() >= 10);

        QTemporaryDir out;
        QProcess gallery;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child process draw without a display. The rest of its
        // environment is inherited.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gallery.setProcessEnvironment(environment);
        gallery.start(QStringLiteral(GALLERY_PROGRAM), {out.path()});
        // waitForFinished returns false after 120 seconds, which fails the test instead of hanging
        // it.
        QVERIFY(gallery.waitForFinished(120000));
        // The child's standard error becomes the failure message.
        QVERIFY2(gallery.exitStatus() == QProcess::NormalExit && gallery.exitCode() == 0, gallery.readAllStandardError().constData());

        for (const QString &name : expected) {
            // QImageReader reads the size from the file header without decoding the whole picture.
            QImageReader picture(out.filePath(name + QStringLiteral(".png")));
            const QSize size = picture.size();
            QVERIFY2(picture.canRead(), qPrintable(name));
            QVERIFY2(size.width() >= 100 && size.height() >= 80, qPrintable(name));
        }

        // one page of every printed layout: its PDF and the first page of it as a picture the
        // size of a page at 100 dots an inch, with ink on it
        const QStringList layouts{QStringLiteral("GList1_Portrate"), QStringLiteral("GList1_One"), QStringLiteral("GList2_One"),
                                  QStringLiteral("GList1"), QStringLiteral("GList1_DTL"), QStringLiteral("GList2"),
                                  QStringLiteral("GList2_DTL"), QStringLiteral("GList2_NS"), QStringLiteral("GList4"),
                                  QStringLiteral("GList1_132"), QStringLiteral("GList2_132"), QStringLiteral("GList3_132"),
                                  QStringLiteral("FishRTP"), QStringLiteral("FishRTP2"), QStringLiteral("FishRTP2_132"),
                                  QStringLiteral("DecreePrintout")};
        QDir pages(out.filePath(QStringLiteral("pages")));
        for (const QString &layout : layouts) {
            // A PDF of 1000 bytes or less cannot hold a drawn page.
            QVERIFY2(QFileInfo(pages.filePath(layout + QStringLiteral(".pdf"))).size() > 1000, qPrintable(layout));
            QImage page(pages.filePath(layout + QStringLiteral(".png")));
            QVERIFY2(!page.isNull(), qPrintable(layout));
            // Comparing the smaller and the larger side accepts portrait and landscape pages
            // alike.
            QVERIFY2(std::min(page.width(), page.height()) >= 800 && std::max(page.width(), page.height()) >= 1100, qPrintable(layout));
            // Every fourth pixel in both directions is sampled, so an 800×1100 page gives 200×275
            // = 55,000 samples. More than 500 of them must be darker than mid-grey.
            int inked = 0;
            for (int y = 0; y < page.height(); y += 4)
                for (int x = 0; x < page.width(); x += 4)
                    inked += qGray(page.pixel(x, y)) < 128;
            QVERIFY2(inked > 500, qPrintable(layout));
        }
        // The program must write no PNG pages beyond the listed layouts.
        QCOMPARE(pages.entryList({QStringLiteral("*.png")}).size(), layouts.size());
    }

    void refusesAWrongCommandLine()
    {
        QProcess gallery;
        gallery.start(QStringLiteral(GALLERY_PROGRAM), {});
        QVERIFY(gallery.waitForFinished(30000));
        // Called with no output folder, the program must exit with code 64 rather than draw.
        QCOMPARE(gallery.exitCode(), 64);
    }
};

DOLVIRA_TEST_CLASS(GalleryTest)

#include "GalleryTest.moc"
