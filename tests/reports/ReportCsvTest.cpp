// The report as CSV: figures as plain numbers, identifiers kept as text, the clerk's texts
// never formulas, and every row as wide as the heading.
#include "CsvReader.h"
#include "support/TestRegistry.h"

#include "reports/ReportCsv.h"
#include "reports/ReportDocument.h"

#include <QtTest>

// Registers ReportValue with the meta-type system so it can be a QTest data column and be read
// with QFETCH.
Q_DECLARE_METATYPE(ReportValue)

namespace {

ReportValue amount(int64_t whole) { return ReportValue::ofAmount(Amount::fromWhole(whole)); }

// رديف | name | account over insurance number | two summed figures stacked | one summed figure
ReportDocument payroll()
{
    // Five columns, two of them holding two stacked values (depth 2), which the CSV spreads over
    // seven fields. totalsLabelColumns = 3 puts the totals caption over the first three columns,
    // which are four CSV fields.
    ReportDocument document;
    document.depth = 2;
    document.columns = {{{QStringLiteral("رديف")}, 500, false, true},
                        {{QStringLiteral("نام خانوادگي")}, 1500, false, false},
                        {{QStringLiteral("شماره حساب"), QStringLiteral("شماره بيمه")}, 1400, false, false},
                        {{QStringLiteral("حقوق پايه"), QStringLiteral("ماليات")}, 1100, true, true},
                        {{QStringLiteral("خالص")}, 1300, true, true}};
    document.totalsLabelColumns = 3;
    // Builds one row in column order; the account and insurance numbers are identifiers, so their
    // leading zeros must survive.
    const auto person = [](const char *row, const char *family, const char *account, const char *insurance,
                           int64_t base, int64_t tax, int64_t net) {
        return ReportDocument::Row{{ReportValue::ofText(QString::fromLatin1(row))},
                                   {ReportValue::ofText(QString::fromUtf8(family))},
                                   {ReportValue::ofIdentifier(QString::fromLatin1(account)),
                                    ReportValue::ofIdentifier(QString::fromLatin1(insurance))},
                                   {amount(base), amount(tax)},
                                   {amount(net)}};
    };
    // 13-digit totals: 4,045,920,034,900 and its tax
    document.rows = {person("1", "احمدي", "0001234567890123456789", "0077101", 2000000000000, 400000000, 1999600000000),
                     person("2", "رضايي", "4010102", "77102", 2045920034900, -350000, 2045920384900)};
    // Two end totals. The first has a label, display text and amount; the second has only a colon
    // and a default Amount, which the CSV writes as 0.
    document.endTotals = {{QStringLiteral(": ماليات"), QStringLiteral("50,000"), Amount::fromWhole(50000)},
                          {QStringLiteral(":"), QString(), Amount()}};
    return document;
}

} // namespace

class ReportCsvTest : public QObject
{
    Q_OBJECT

private slots:
    // One value in the name column of a one-row report: what a spreadsheet reads back.
    void writesEachValue_data()
    {
        QTest::addColumn<ReportValue>("value");
        QTest::addColumn<QString>("field");
        // Amounts are written as bare digits with their sign and no grouping, so a spreadsheet
        // reads them as numbers.
        QTest::newRow("amount") << amount(5000000) << QStringLiteral("5000000");
        QTest::newRow("negative amount") << amount(-1250000) << QStringLiteral("-1250000");
        // fromTicks(-125000) is written as -12.5: ten thousand ticks make one unit, and only the
        // decimals needed are written.
        QTest::newRow("amount with a fraction") << ReportValue::ofAmount(Amount::fromTicks(-125000)) << QStringLiteral("-12.5");
        QTest::newRow("13 digits") << amount(4045920034900) << QStringLiteral("4045920034900");
        QTest::newRow("zero") << amount(0) << QStringLiteral("0");
        // Identifiers are wrapped as a quoted formula string, so a spreadsheet keeps the leading
        // zeros and all 22 digits as text.
        QTest::newRow("22-digit account with leading zeros")
            << ReportValue::ofIdentifier(QStringLiteral("0001234567890123456789"))
            << QStringLiteral("=\"0001234567890123456789\"");
        QTest::newRow("date") << ReportValue::ofIdentifier(QStringLiteral("1360/01/01")) << QStringLiteral("=\"1360/01/01\"");
        // An empty identifier gives an empty field, not an empty wrapped string.
        QTest::newRow("empty identifier") << ReportValue::ofIdentifier(QString()) << QString();
        // An identifier holding a quote is not wrapped, so the quote cannot close the wrapping
        // early; it is written as plain text.
        QTest::newRow("identifier with a quote is plain text")
            << ReportValue::ofIdentifier(QStringLiteral("12\"),HYPERLINK(\"x")) << QStringLiteral("12\"),HYPERLINK(\"x");
        // An identifier beginning with = gets a leading apostrophe instead of wrapping, so it is
        // read as text.
        QTest::newRow("identifier starting like a formula")
            << ReportValue::ofIdentifier(QStringLiteral("=1+\"2")) << QStringLiteral("'=1+\"2");
        // Text starting with =, +, -, @ or a tab gets a leading apostrophe, so a spreadsheet shows
        // it instead of evaluating it.
        QTest::newRow("name starting with =")
            << ReportValue::ofText(QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"))
            << QStringLiteral("'=HYPERLINK(\"http://x\",\"y\")");
        QTest::newRow("name starting with +") << ReportValue::ofText(QStringLiteral("+cmd|' /C calc'!A0"))
                                              << QStringLiteral("'+cmd|' /C calc'!A0");
        QTest::newRow("name starting with -") << ReportValue::ofText(QStringLiteral("-2+3")) << QStringLiteral("'-2+3");
        QTest::newRow("name starting with @") << ReportValue::ofText(QStringLiteral("@SUM(A1)")) << QStringLiteral("'@SUM(A1)");
        QTest::newRow("name starting with a tab") << ReportValue::ofText(QStringLiteral("\t=1")) << QStringLiteral("'\t=1");
        // A lone dash and a negative number stored as text are both written unchanged.
        QTest::newRow("the register's dash") << ReportValue::ofText(QStringLiteral("-")) << QStringLiteral("-");
        QTest::newRow("a negative number as text") << ReportValue::ofText(QStringLiteral("-5")) << QStringLiteral("-5");
        // A comma and a CRLF stay inside one field; readCsv gives them back only if the writer
        // quoted the field.
        QTest::newRow("comma and line break") << ReportValue::ofText(QStringLiteral("رضايي, علي\r\nدوم"))
                                              << QStringLiteral("رضايي, علي\r\nدوم");
        QTest::newRow("Persian name") << ReportValue::ofText(QStringLiteral("احمدي")) << QStringLiteral("احمدي");
    }
    void writesEachValue()
    {
        QFETCH(ReportValue, value);
        QFETCH(QString, field);
        ReportDocument document;
        document.columns = {{{QStringLiteral("رديف")}, 500, false, true}, {{QStringLiteral("مقدار")}, 1500, false, false},
                            {{QStringLiteral("خالص")}, 1000, true, true}};
        document.rows = {{{ReportValue::ofText(QStringLiteral("1"))}, {value}, {amount(7)}}};
        document.endTotals = {{QStringLiteral(":"), QStringLiteral("7"), Amount::fromWhole(7)}};
        // content returns the whole file as bytes, beginning with the UTF-8 byte-order mark.
        const QByteArray bytes = ReportCsv::content(document);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> records = readCsv(bytes);
        QCOMPARE(records.size(), 4);   // heading, the row, column totals, the end total
        // Every record, totals included, has exactly as many fields as the heading.
        for (const QStringList &record : records)
            QCOMPARE(record.size(), 3);
        QCOMPARE(records[1], (QStringList{QStringLiteral("1"), field, QStringLiteral("7")}));
    }

    void totalsAreNumbersUnderTheirColumns()
    {
        const QList<QStringList> records = readCsv(ReportCsv::content(payroll()));
        QCOMPARE(records.size(), 1 + 2 + 1 + 2);   // heading, two people, column totals, two end totals
        for (const QStringList &record : records)
            QCOMPARE(record.size(), 7);   // every stacked value in a column of its own
        QCOMPARE(records[0], (QStringList{QStringLiteral("رديف"), QStringLiteral("نام خانوادگي"), QStringLiteral("شماره حساب"),
                                          QStringLiteral("شماره بيمه"), QStringLiteral("حقوق پايه"), QStringLiteral("ماليات"),
                                          QStringLiteral("خالص")}));
        QCOMPARE(records[1], (QStringList{QStringLiteral("1"), QStringLiteral("احمدي"), QStringLiteral("=\"0001234567890123456789\""),
                                          QStringLiteral("=\"0077101\""), QStringLiteral("2000000000000"),
                                          QStringLiteral("400000000"), QStringLiteral("1999600000000")}));
        // Row two's tax stays a signed plain number. It sums with 400000000 to the tax total
        // 399650000, while the base total is 2000000000000 + 2045920034900 = 4045920034900.
        QCOMPARE(records[2][5], QStringLiteral("-350000"));
        // the caption where the caption columns start, each total under its own column
        QCOMPARE(records[3], (QStringList{QStringLiteral("جمع ستونها"), QString(), QString(), QString(),
                                          QStringLiteral("4045920034900"), QStringLiteral("399650000"),
                                          QStringLiteral("4045520384900")}));
        // The end-total label takes field 0 and its amount field 1, as the plain number 50000
        // rather than the display text 50,000.
        QCOMPARE(records[4], (QStringList{QStringLiteral(": ماليات"), QStringLiteral("50000"), QString(), QString(), QString(),
                                          QString(), QString()}));
        // The end total with a default Amount still writes 0.
        QCOMPARE(records[5][1], QStringLiteral("0"));
    }

    // Printed without figures: no total is made up for the empty cells, and a negative
    // total keeps its sign.
    void totalsOfEmptyAndNegativeColumns()
    {
        ReportDocument document = payroll();
        for (ReportDocument::Row &row : document.rows) {
            // Both stacked values of column 3 become empty text, and column 4 holds -1000000000000
            // in both rows.
            row[3] = {ReportValue::ofText(QString()), ReportValue::ofText(QString())};
            row[4] = {amount(-1000000000000)};
        }
        const QList<QStringList> records = readCsv(ReportCsv::content(document));
        // Fields 4 and 5, the emptied stack, get no total; field 6 sums the two negatives to
        // -2000000000000.
        QCOMPARE(records[3].mid(4), (QStringList{QString(), QString(), QStringLiteral("-2000000000000")}));
    }
};

DOLVIRA_TEST_CLASS(ReportCsvTest)

#include "ReportCsvTest.moc"
