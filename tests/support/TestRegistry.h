#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

// The test classes compiled into one test executable, each registered beside its class with
// DOLVIRA_TEST_CLASS, and the run over all of them that every test executable's main makes.
namespace TestRegistry {

using Factory = std::function<std::unique_ptr<QObject>()>;

// Called by DOLVIRA_TEST_CLASS at start-up; the result only gives the registration a place to live.
bool add(const char *className, Factory make);
QStringList registered();

// Runs every registered class with QtTest's arguments. Function names on the command line go to
// the classes that have them; a name no class has is a failure. `expected` is the list of test
// classes the build compiled into this executable: a class compiled but not registered, or the
// other way round, fails the run before any test starts. Returns the exit status.
int runAll(int argc, char **argv, const QStringList &expected);

} // namespace TestRegistry

#define DOLVIRA_TEST_CLASS(Class)                                                                                 \
    namespace {                                                                                                   \
    const bool registered##Class = TestRegistry::add(#Class, [] { return std::unique_ptr<QObject>(new Class); }); \
    }

// The list the build passes to each test executable (tests/CMakeLists.txt): the names of its *Test.cpp files.
#ifdef DOLVIRA_TEST_CLASSES
inline int runRegisteredTests(int argc, char **argv)
{
    return TestRegistry::runAll(argc, argv, QString::fromLatin1(DOLVIRA_TEST_CLASSES).split(u',', Qt::SkipEmptyParts));
}
#endif
