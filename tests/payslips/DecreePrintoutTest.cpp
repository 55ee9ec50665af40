#include "app/DecreePrintData.h"
#include "app/WorkingState.h"
#include "reports/DecreePrintout.h"
#include "reports/ReportPdf.h"
#include "support/PdfText.h"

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

QString printedText(const DecreePrintData &data, int *pages = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("decree.pdf"));
    WorkingState state;
    QString error;
    if (!ReportPdf::write(DecreePrintout::build(data, state), path, &error, pages))
        return QStringLiteral("not written: ") + error;
    return pdfText(path);
}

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
        QCOMPARE(pages, 1);
        for (const QString &expected : {QStringLiteral("حكم كارگزيني"), QStringLiteral("شركت نمونه"), QStringLiteral("رضایی"),
                                        QStringLiteral("ترفيع"), QStringLiteral("5,000,000"),
                                        QStringLiteral("1,200,000"), QStringLiteral("800,000"), QStringLiteral("7,000,000"),
                                        QStringLiteral("پرويز احمدي"), QStringLiteral("مدير عامل")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + text));
        QCOMPARE(text.count(Caption), 3);
    }

    void onlyFifteenPairsButEverySlotInTheTotal()
    {
        const std::vector<int64_t> amounts(17, 1000000);
        const QString text = printedText(decree(amounts));
        QCOMPARE(text.count(Caption), 15);
        QVERIFY2(text.contains(QStringLiteral("17,000,000")), qPrintable(text));
    }

    void noConstantsLeaveTheTotalEmpty()
    {
        const ReportDocument document = DecreePrintout::build(decree({}), WorkingState());
        const std::vector<QString> &values = document.form->bands.front();
        const auto sentence = std::find_if(values.begin(), values.end(),
                                           [](const QString &value) { return value.startsWith(TotalSentence); });
        QVERIFY(sentence != values.end());
        QVERIFY2(!sentence->contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(*sentence));
    }
};

int runDecreePrintoutTest(int argc, char **argv)
{
    DecreePrintoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DecreePrintoutTest.moc"
