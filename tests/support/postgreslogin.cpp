#include "tests/support/postgreslogin.h"

#include "core/platform/datasource.h"
#include "tests/support/testdatasource.h"

#include <QSqlDatabase>
#include <odbcinst.h>

namespace {

// The value of `key` in a server's name in libpq's "key=value ..." form.
QString libpqValue(const QString &server, const QString &key)
{
    for (const QString &pair : server.split(u' ', Qt::SkipEmptyParts))
        if (pair.section(u'=', 0, 0).trimmed() == key) return pair.section(u'=', 1).trimmed();
    return {};
}

} // namespace

void setTestLogin(const QString &user, const QString &password)
{
    const QString login = user.isEmpty() ? libpqValue(testPostgresServer(), QStringLiteral("user")) : user;
    const QString secret = user.isEmpty() ? libpqValue(testPostgresServer(), QStringLiteral("password")) : password;
    setTestDataSourceOption("Username", login);
    setTestDataSourceOption("Password", secret);
}

void setTestDataSourceOption(const char *key, const QString &value)
{
    // The driver manager keeps what it read of odbc.ini for a while; its own
    // writer changes the file and forgets what it kept.
    if (!SQLWritePrivateProfileString("vokar", key, value.toUtf8().constData(), "odbc.ini"))
        failTestDataSource(QStringLiteral("cannot write %1 of vokar").arg(QLatin1String(key)));
}

void reopenTestDataSourceAs(const QString &user, const QString &password)
{
    setTestLogin(user, password);
    sharedRecordset().close();
    dbConnection().close();
    QString reason;
    if (!openDataSource(&reason))
        failTestDataSource(QStringLiteral("cannot open vokar as %1: %2")
                               .arg(user.isEmpty() ? QStringLiteral("the test's login") : user, reason));
}

std::optional<std::pair<QString, QString>> testPostgresSuperuser()
{
    const QString server = qEnvironmentVariable("VOKAR_TEST_PG_SUPERUSER");
    const QString user = libpqValue(server, QStringLiteral("user"));
    if (user.isEmpty()) return std::nullopt;
    return std::pair{user, libpqValue(server, QStringLiteral("password"))};
}
