/*
 * Checks PgPlaceholders::rewrite, which turns the ?N and bare ? placeholders of the shared SQL
 * into PostgreSQL's $N form and reports how many parameters the statement takes. Quoted text,
 * quoted names and comments are copied untouched. The rewritten sql is bytes, read back as UTF-8
 * for the comparison.
 */
#include "storage/PgPlaceholders.h"
#include "support/TestRegistry.h"

#include <QtTest>

class PgPlaceholdersTest : public QObject
{
    Q_OBJECT
private slots:
    void rewritesOnlyRealPlaceholders_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("parameters");
        QTest::newRow("numbered") << "SELECT ?1, ?2" << "SELECT $1, $2" << 2;
        QTest::newRow("reused") << "x = ?1 OR y = ?1" << "x = $1 OR y = $1" << 1;
        QTest::newRow("in a text") << "'?1' = ?1" << "'?1' = $1" << 1;
        QTest::newRow("doubled quote") << "'it''s ?1' || ?2" << "'it''s ?1' || $2" << 2;
        // The count is the highest number used, so ?3 alone gives 3.
        QTest::newRow("quoted name") << "SELECT \"a?1\" FROM t WHERE b = ?3" << "SELECT \"a?1\" FROM t WHERE b = $3" << 3;
        QTest::newRow("line comment") << "-- ?1\n?2" << "-- ?1\n$2" << 2;
        // After the comment, the bare ? becomes $1.
        QTest::newRow("block comment") << "/* ?1 */ ?" << "/* ?1 */ $1" << 1;
        // A bare ? takes one past the highest number so far: the first two become $1 and $2, ?5
        // stays 5, and the last becomes $6, so the count is 6.
        QTest::newRow("bare ones count on") << "?, ?, ?5, ?" << "$1, $2, $5, $6" << 6;
        QTest::newRow("persian text") << "'کاظمی ?1' = ?1" << "'کاظمی ?1' = $1" << 1;
        // An unclosed quote runs to the end, so the ?2 inside it stays text.
        QTest::newRow("unclosed text") << "?1 'abc ?2" << "$1 'abc ?2" << 1;
    }
    void rewritesOnlyRealPlaceholders()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QFETCH(int, parameters);
        const PgPlaceholders::Rewritten rewritten = PgPlaceholders::rewrite(sql);
        QCOMPARE(QString::fromUtf8(rewritten.sql), expected);
        QCOMPARE(rewritten.parameters, parameters);
    }
};

DOLVIRA_TEST_CLASS(PgPlaceholdersTest)

#include "PgPlaceholdersTest.moc"
