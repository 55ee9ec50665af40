#include "storage/ConnectionString.h"

#include <libpq-fe.h>

namespace ConnectionString {

namespace {

// libpq's own reading of the text; nullptr when it is none.
PQconninfoOption *parse(const QString &text)
{
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(text.toUtf8().constData(), &error);
    PQfreemem(error);
    return options;
}

} // namespace

bool isServer(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("postgresql://")) || trimmed.startsWith(QLatin1String("postgres://")))
        return true;
    // keywords need an '='; a path such as /data/a=b fails libpq's reading
    if (!trimmed.contains(u'='))
        return false;
    PQconninfoOption *options = parse(trimmed);
    PQconninfoFree(options);
    return options != nullptr;
}

bool holdsPassword(const QString &text)
{
    PQconninfoOption *options = parse(text.trimmed());
    bool found = false;
    for (PQconninfoOption *option = options; option && option->keyword; ++option) {
        if (qstrcmp(option->keyword, "password") == 0 && option->val && option->val[0] != '\0')
            found = true;
    }
    PQconninfoFree(options);
    return found;
}

} // namespace ConnectionString
