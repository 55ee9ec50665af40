// Templates banks hand out from other DBF writers (FoxPro 2, Visual FoxPro, lower-case field
// names): the run reads them and writes a dBASE III file that both outside readers read, with
// the template's fields as spelt and the right values.
#include "ExternalDbfReaders.h"
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "common/TAVIL_WINTODOS.h"
#include "storage/DbfTable.h"
#include "storage/StorageError.h"
#include "transfer/TransferRun.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

constexpr qint64 Rial = 10000;
const ListEntry List{1, TransferFixture::Year, TransferFixture::Month, 1};
const RunDate Today{1401, 2, 5};
constexpr uchar CodePageMark = 0x7E;   // the template's code page mark, carried into the file

struct Field
{
    const char *name;
    char type;
    int width;
    int decimals;
};

const Field BankFields[] = {{"SARNO", 'C', 4, 0},   {"BRNO", 'C', 5, 0},     {"FASL", 'C', 8, 0},  {"CODAMAL", 'C', 2, 0},
                            {"ACCOUNT", 'C', 13, 0}, {"AMOUNT", 'N', 15, 2}, {"LDATE", 'C', 6, 0}};

// An empty table as another writer lays it out, built by hand: Visual FoxPro puts each field's
// offset in its descriptor and 263 bytes after the header's end mark, and sets table flags.
QByteArray foreignTemplate(uchar version, bool lowerCase, const QList<Field> &fields)
{
    const bool visualFoxPro = version == 0x30;
    const int headerLength = 32 + 32 * int(fields.size()) + 1 + (visualFoxPro ? 263 : 0);
    int recordLength = 1;
    for (const Field &f : fields)
        recordLength += f.width;
    QByteArray bytes(headerLength, '\0');
    auto *d = reinterpret_cast<uchar *>(bytes.data());
    d[0] = version;
    d[1] = 120;
    d[2] = 3;
    d[3] = 4;
    qToLittleEndian<quint16>(quint16(headerLength), d + 8);
    qToLittleEndian<quint16>(quint16(recordLength), d + 10);
    d[28] = visualFoxPro ? 0x01 : 0x00;   // "has an index file", which goes nowhere with the output
    d[29] = CodePageMark;
    int offset = 1;
    for (int i = 0; i < fields.size(); ++i) {
        uchar *f = d + 32 + 32 * i;
        const QByteArray name = lowerCase ? QByteArray(fields[i].name).toLower() : QByteArray(fields[i].name);
        std::memcpy(f, name.constData(), size_t(name.size()));
        f[11] = uchar(fields[i].type);
        if (visualFoxPro)
            qToLittleEndian<quint32>(quint32(offset), f + 12);
        f[16] = uchar(fields[i].width);
        f[17] = uchar(fields[i].decimals);
        offset += fields[i].width;
    }
    d[32 + 32 * fields.size()] = 0x0D;
    bytes.append('\x1A');
    return bytes;
}

void install(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TemplateFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void foreignTemplates_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("lowerCase");
        QTest::addColumn<bool>("python");
        for (bool python : {true, false}) {
            const char *reader = python ? ", python dbf" : ", dbview";
            QTest::addRow("FoxPro 2 (0xF5)%s", reader) << 0xF5 << false << python;
            QTest::addRow("Visual FoxPro (0x30)%s", reader) << 0x30 << false << python;
            QTest::addRow("lower-case names%s", reader) << 0x03 << true << python;
            QTest::addRow("Visual FoxPro, lower-case names%s", reader) << 0x30 << true << python;
        }
    }
    void foreignTemplates()
    {
        QFETCH(int, version);
        QFETCH(bool, lowerCase);
        QFETCH(bool, python);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "1234567", "", {{6, 1234'5678}}},
                                          {2, "مريم", "احمدي", "0007654321", "", {{6, 2500000 * Rial}}}});
        install(folder.paths().bankMelliTemplate(), foreignTemplate(uchar(version), lowerCase, QList<Field>(std::begin(BankFields), std::end(BankFields))));
        TransferStructure s = TransferFixture::structure(folder, 12, TransferKind::BankMelli);
        s.bank = {QStringLiteral("0120"), QStringLiteral("04567"), QStringLiteral("00123"), QStringLiteral("5"), 6, false};
        QTemporaryDir out;
        const TAVIL_WINTODOS converter;
        const DataPaths paths = folder.paths();
        TransferRun run(paths, folder.messages, converter, Today);
        QVERIFY2(run.run(List, s, {1, 2}, {out.path(), false}), qPrintable(folder.messages.texts().join(u'\n')));

        // the header: dBASE III, which every one of those writers reads too; the template's
        // names as spelt and its code page mark; no index flag, as no index goes with the file
        const QString path = out.filePath(QStringLiteral("BMIPYROL.DBF"));
        const QByteArray bytes = TransferFixture::readFile(path);
        const int headerLength = 32 + 32 * 7 + 1;
        QCOMPARE(uchar(bytes.at(0)), uchar(0x03));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(2));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 8), quint16(headerLength));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 10), quint16(1 + 4 + 5 + 8 + 2 + 13 + 15 + 6));
        QCOMPARE(uchar(bytes.at(28)), uchar(0));
        QCOMPARE(uchar(bytes.at(29)), CodePageMark);
        QCOMPARE(bytes.mid(32, 5), lowerCase ? QByteArray("sarno") : QByteArray("SARNO"));
        QCOMPARE(bytes.at(headerLength - 1), '\x0D');
        QCOMPARE(bytes.size(), headerLength + 2 * 54 + 1);

        const ExternalDbfReaders::Reading reading = python ? ExternalDbfReaders::python(path) : ExternalDbfReaders::dbview(path);
        QVERIFY2(reading.ok, qPrintable(reading.error));
        QCOMPARE(reading.fields.size(), 7);
        for (int i = 0; i < 7; ++i) {
            const ExternalDbfReaders::Field &f = reading.fields[i];
            QCOMPARE(f.name.toUpper(), QByteArray(BankFields[i].name));
            QCOMPARE(f.type, BankFields[i].type);
            QCOMPARE(f.width, BankFields[i].width);
            QCOMPARE(f.decimals, BankFields[i].decimals);
        }
        // decimals kept, an account of leading zeros as stored, the run date as six digits
        const QList<QList<QByteArray>> records{{"0120", "04567", "123", "1", "1234567", "1234.57", "010205"},
                                               {"0120", "04567", "123", "1", "0007654321", "2500000.00", "010205"}};
        QCOMPARE(reading.records, records);
    }

    // What a dBASE III file cannot hold refuses the template, and the run writes nothing.
    void templatesThatCannotBeWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QList<Field> memo(std::begin(BankFields), std::end(BankFields));
        memo.append({"NOTE", 'M', 10, 0});
        QTest::newRow("memo field") << foreignTemplate(0xF5, false, memo) << "the type must be C, N, D or L";
        QList<Field> integer(std::begin(BankFields), std::end(BankFields));
        integer.append({"SEQ", 'I', 4, 0});
        QTest::newRow("Visual FoxPro integer") << foreignTemplate(0x30, false, integer) << "the type must be C, N, D or L";
        QTest::newRow("dBASE IV") << foreignTemplate(0x8B, false, QList<Field>(std::begin(BankFields), std::end(BankFields)))
                                  << "unknown version";
    }
    void templatesThatCannotBeWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "1234567", "", {{6, Rial}}}});
        install(folder.paths().bankMelliTemplate(), bytes);
        TransferStructure s = TransferFixture::structure(folder, 12, TransferKind::BankMelli);
        s.bank.amountPosition = 6;
        QTemporaryDir out;
        const TAVIL_WINTODOS converter;
        const DataPaths paths = folder.paths();
        TransferRun run(paths, folder.messages, converter, Today);
        QVERIFY(!run.run(List, s, {1}, {out.path(), false}));
        const QString said = folder.messages.texts().join(u'\n');
        QVERIFY2(said.startsWith(QStringLiteral("امكان ايجاد فايل اوليه بانك ملي وجو ندارد")) && said.contains(why), qPrintable(said));
        QVERIFY(TransferFixture::filesIn(out.path()).isEmpty());
        QVERIFY(TransferFixture::filesIn(folder.paths().bankDir()).filter(QStringLiteral("BMIPYROL")).isEmpty());
    }
};

DOLVIRA_TEST_CLASS(TemplateFilesTest)

#include "TemplateFilesTest.moc"
