/*
 * Collects test classes, each added once through add() with a factory, and runs them with QtTest.
 * runAll() checks the registered names against the build's expected list and gives the run its own
 * settings. It then splits argv into QtTest options and function selections, runs each class in
 * the expected order with only the selections it has, and turns the summed failures into the exit
 * status.
 */
#include "TestRegistry.h"

#include "gallery/OwnSettings.h"

#include <QMetaMethod>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <vector>

namespace TestRegistry {

namespace {

struct Entry
{
    QString name;
    Factory make;
};

// A function-local static, so add() calls from other files' static initialisers find it built
// whatever their order.
std::vector<Entry> &entries()
{
    static std::vector<Entry> all;
    return all;
}

// QtTest options followed by a value of their own, which is not a function name.
bool takesValue(const QString &option)
{
    // Options missing from this set stand alone; without it, "-o out.txt" would make out.txt a
    // selection.
    static const QSet<QString> withValue = {
        QStringLiteral("-o"),          QStringLiteral("-maxwarnings"), QStringLiteral("-eventdelay"),
        QStringLiteral("-keydelay"),   QStringLiteral("-mousedelay"),  QStringLiteral("-iterations"),
        QStringLiteral("-median"),     QStringLiteral("-minimumvalue"), QStringLiteral("-minimumtotal"),
        QStringLiteral("-perfcounter"), QStringLiteral("-repeat"),     QStringLiteral("-seed"),
        QStringLiteral("-platform")};
    return withValue.contains(option);
}

// Only parameterless slots that the class itself declares match, so "sum:big" looks for a slot
// named sum.
bool hasFunction(const QObject &test, const QString &selection)
{
    // a selection may carry a data tag: "function:tag"
    const QByteArray function = selection.section(u':', 0, 0).toLatin1();
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Slot && method.parameterCount() == 0 && method.name() == function)
            return true;
    }
    return false;
}

// QtTest calls these itself rather than as tests.
bool isSpecialSlot(const QByteArray &name)
{
    return name == "initTestCase" || name == "cleanupTestCase" || name == "init" || name == "cleanup"
        || name.endsWith("_data");
}

// QtTest's own -functions ends the process after the first class; this lists every class's.
void printFunctions(const QObject &test)
{
    // Only private slots are listed, as QtTest runs those as tests.
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private
            && method.parameterCount() == 0 && !isSpecialSlot(method.name()))
            std::printf("%s()\n", method.name().constData());
    }
}

// Checks both ways, an expected name that is not registered and a registered name that is not
// expected, printing each problem to stderr. True only when there is none.
bool matchesBuild(const QStringList &expected)
{
    const QStringList have = registered();
    QStringList problems;
    for (const QString &name : expected)
        if (!have.contains(name))
            problems << QStringLiteral("not registered: %1 (add DOLVIRA_TEST_CLASS(%1) beside the class)").arg(name);
    for (const QString &name : have)
        if (!expected.contains(name))
            problems << QStringLiteral("registered but not a *Test.cpp of this executable: %1").arg(name);
    for (const QString &problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return problems.isEmpty();
}

} // namespace

// Returns true so that a registration can initialise a static variable.
bool add(const char *className, Factory make)
{
    entries().push_back({QString::fromLatin1(className), std::move(make)});
    return true;
}

QStringList registered()
{
    QStringList names;
    for (const Entry &entry : entries())
        names << entry.name;
    return names;
}

int runAll(int argc, char **argv, const QStringList &expected)
{
    // An empty expected list fails as well.
    if (!matchesBuild(expected) || expected.isEmpty())
        return 1;
    // what a window remembers (folders) is kept for this run only: a test never sees what the
    // user's own program, or an earlier run, remembered on this machine
    const OwnSettings settings;
    if (!settings.isValid()) {
        std::fprintf(stderr, "no temporary folder for the run's settings\n");
        return 1;
    }

    QStringList options;
    QStringList selections;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(u'-')) {
            options << argument;
            // The value is taken only when an argument follows the option.
            if (takesValue(argument) && i + 1 < argc)
                options << QString::fromLocal8Bit(argv[++i]);
        } else {
            selections << argument;
        }
    }

    // the build's order, which is the order the classes are listed in their CMakeLists.txt
    std::vector<const Entry *> ordered;
    // Every registered entry is expected here, since matchesBuild() has already passed.
    for (const QString &name : expected)
        for (const Entry &entry : entries())
            if (entry.name == name)
                ordered.push_back(&entry);

    // Lists every class's tests and exits 0 without running any.
    if (options.contains(QStringLiteral("-functions"))) {
        for (const Entry *entry : ordered)
            printFunctions(*entry->make());
        return 0;
    }

    int failures = 0;
    QSet<QString> found;
    for (const Entry *entry : ordered) {
        // Each class gets a fresh instance from its factory.
        std::unique_ptr<QObject> test = entry->make();
        QStringList mine;
        for (const QString &selection : selections)
            if (hasFunction(*test, selection)) {
                mine << selection;
                found.insert(selection);
            }
        // With selections, a class holding none of them is skipped; with none given, each class
        // runs all its tests.
        if (!selections.isEmpty() && mine.isEmpty())
            continue;
        // qExec returns the count of failed tests, added to the total.
        failures += QTest::qExec(test.get(), QStringList{QString::fromLocal8Bit(argv[0])} + options + mine);
    }
    // A selection that no class has counts as one failure.
    for (const QString &selection : selections)
        if (!found.contains(selection)) {
            std::fprintf(stderr, "no test class here has the function %s\n", qPrintable(selection));
            ++failures;
        }
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}

} // namespace TestRegistry
