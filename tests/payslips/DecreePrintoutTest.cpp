/*
 * Builds decree printouts from DecreePrintData and writes them as PDF into a temporary folder. The
 * tests then check the text read back from the PDF, or its first page rendered as an image. The
 * decree helper fills the fields with fixed values and adds one constant per amount, all under the
 * same caption, so counting the caption counts the printed pairs. Cases cover the constants and
 * their total, the fifteen-pair limit, an empty total, a long organisation name, and the area kept
 * for the photograph.
 */
#include "app/DecreePrintData.h"
#include "reports/DecreePrintout.h"
#include "reports/PrintContext.h"
#include "reports/ReportPdf.h"
#include "reports/TextFit.h"
#include "support/PdfPage.h"
#include "support/PdfText.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Caption = QStringLiteral("ثابت حكمي");

DecreePrintData decree(const std::vector<int64_t> &amounts)
{
    DecreePrintData data;
    data.organisation = QStringLiteral("شركت نمونه");
    data.manager = QStringLiteral("پرويز احمدي");
    data.number = QStringLiteral("1402");
    data.date = QStringLiteral("1401/01/15");
    data.doDate = QStringLiteral("1401/02/01");
    data.employeeCode = QStringLiteral("501");
    data.yearsOfService = QStringLiteral("-");
    data.name = QStringLiteral("علی");
    data.familyName = QStringLiteral("رضایی");
    data.decreeType = QStringLiteral("ترفيع");
    data.body = QStringLiteral("به موجب اين حكم از تاريخ اجرا حقوق شما به شرح زير تعيين مي گردد");
    for (size_t slot = 0; slot < amounts.size(); ++slot)
        data.constants.push_back({Caption, Amount::fromWhole(amounts[slot])});
    return data;
}

// Returns the PDF's text, or 'not written:' with the error, so a failed write shows up in the
// assertion message.
QString printedText(const DecreePrintData &data, int *pages = nullptr)
{
    // The directory and the PDF are removed when the function returns, after the text has been
    // read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("decree.pdf"));
    QString error;
    if (!ReportPdf::write(DecreePrintout::build(data, PrintContext()), path, &error, pages))
        return QStringLiteral("not written: ") + error;
    return pdfText(path);
}

// The opening words of the sentence that carries the total.
const QString TotalSentence = QStringLiteral("حقوق و مزايا جمعا بمبلغ");

} // namespace

class DecreePrintoutTest : public QObject
{
    Q_OBJECT

private slots:
    void constantsAndTheirTotal()
    {
        int pages = 0;
        const QString text = printedText(decree({5000000, 1200000, 800000}), &pages);
        // Three constants fit on a single page.
        QCOMPARE(pages, 1);
        // 7,000,000 is the sum 5,000,000 + 1,200,000 + 800,000.
        for (const QString &expected : {QStringLiteral("حكم كارگزيني"), QStringLiteral("شركت نمونه"), QStringLiteral("رضایی"),
                                        QStringLiteral("ترفيع"), QStringLiteral("5,000,000"),
                                        QStringLiteral("1,200,000"), QStringLiteral("800,000"), QStringLiteral("7,000,000"),
                                        QStringLiteral("پرويز احمدي"), QStringLiteral("مدير عامل")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + text));
        QCOMPARE(text.count(Caption), 3);
    }

    void onlyFifteenPairsButEverySlotInTheTotal()
    {
        // Seventeen constants of 1,000,000: only 15 caption pairs print, yet the total counts all
        // 17 as 17,000,000.
        const std::vector<int64_t> amounts(17, 1000000);
        const QString text = printedText(decree(amounts));
        QCOMPARE(text.count(Caption), 15);
        QVERIFY2(text.contains(QStringLiteral("17,000,000")), qPrintable(text));
    }

    void noConstantsLeaveTheTotalEmpty()
    {
        // Checked on the built document itself, without writing a PDF.
        const ReportDocument document = DecreePrintout::build(decree({}), PrintContext());
        // The total sentence is searched for among the values of the form's first band.
        const std::vector<QString> &values = document.form->bands.front();
        const auto sentence = std::find_if(values.begin(), values.end(),
                                           [](const QString &value) { return value.startsWith(TotalSentence); });
        QVERIFY(sentence != values.end());
        // With no constants the sentence holds no digit at all, not even 0.
        QVERIFY2(!sentence->contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(*sentence));
    }

    // A 60-letter organisation name prints whole in the heading and, broken between words, in
    // its field; an empty one leaves the heading's design text.
    void organisationNamePrintsWhole_data()
    {
        QTest::addColumn<QString>("organisation");
        QTest::addColumn<QString>("heading");
        // The name has many words, and each one longer than three letters is counted on the page.
        const QString name = QStringLiteral("شركت پژوهش و توسعه صنايع پتروشيمي و پالايش نفت خاورميانه ايرانيان");
        QTest::newRow("long name") << name << name;
        QTest::newRow("no name") << QString() << QStringLiteral("نام موسسه");
    }

    void organisationNamePrintsWhole()
    {
        QFETCH(QString, organisation);
        QFETCH(QString, heading);
        DecreePrintData data = decree({5000000, 1200000});
        data.organisation = organisation;
        // TextFit keeps a running count of cuts, so the test compares before and after: none of
        // this printout's text was cut to fit.
        const int cutsBefore = TextFit::cutCount();
        int pages = 0;
        const QString text = printedText(data, &pages);
        QCOMPARE(TextFit::cutCount(), cutsBefore);
        QCOMPARE(pages, 1);
        QVERIFY2(text.contains(heading), qPrintable(text));
        for (const QString &word : organisation.split(u' ', Qt::SkipEmptyParts))
            if (word.size() > 3)   // the heading and the field
                QVERIFY2(text.count(word) >= 2, qPrintable(word + QStringLiteral(" not twice in:\n") + text));
        // No value was shortened with an ellipsis either.
        QVERIFY2(!text.contains(QStringLiteral("...")), qPrintable(text));
        // 6,200,000 is 5,000,000 + 1,200,000.
        QVERIFY2(text.contains(QStringLiteral("6,200,000")), qPrintable(text));
    }

    // Long values on every line beside the photograph stop short of it: printed as a plain red
    // picture, the picture's area on the page holds nothing but red.
    void nothingIsPrintedOverThePhotograph()
    {
        DecreePrintData data = decree({5000000, 1200000});
        const QString longText = QStringLiteral("دفتر مرکزی تهران، ساختمان شماره دو");
        // The same long text goes into every field that prints beside the photograph.
        for (QString *value : {&data.organisation, &data.fatherName, &data.idPlace, &data.education, &data.group,
                               &data.job, &data.place, &data.decreeType, &data.familyName})
            *value = longText;
        data.birthDate = data.entryDate = data.doDate = QStringLiteral("1401/12/29");
        data.yearsOfService = data.children = QStringLiteral("12");
        data.married = QStringLiteral("متاهل");
        // A solid red 300 by 400 picture, so anything drawn over it shows up as pixels that are
        // not red.
        data.photograph = QImage(300, 400, QImage::Format_RGB32);
        data.photograph.fill(Qt::red);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("decree.pdf"));
        QVERIFY(ReportPdf::write(DecreePrintout::build(data, PrintContext()), pdf));
        const QImage page = pdfFirstPage(pdf);
        QVERIFY(!page.isNull());

        // Loose thresholds accept the shades of red that appear after rendering.
        const auto isRed = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
        // The bounding box of every red pixel is taken as the photograph's area.
        QRect photograph;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (isRed(page.pixel(x, y)))
                    photograph |= QRect(x, y, 1, 1);
        // A minimum size makes sure the box really is the photograph and not a stray red mark.
        QVERIFY(photograph.width() > 50 && photograph.height() > 80);
        int covered = 0;
        // one pixel in from the edge, where the picture's own border is smoothed
        for (int y = photograph.top() + 1; y < photograph.bottom(); ++y)
            for (int x = photograph.left() + 1; x < photograph.right(); ++x)
                covered += !isRed(page.pixel(x, y));
        // Not one pixel inside the area may be anything but red.
        QCOMPARE(covered, 0);
    }
};

DOLVIRA_TEST_CLASS(DecreePrintoutTest)

#include "DecreePrintoutTest.moc"
