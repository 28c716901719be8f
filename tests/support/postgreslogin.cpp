#include "tests/support/postgreslogin.h"

#include "core/platform/datasource.h"
#include "tests/support/testdatasource.h"

#include <QSqlDatabase>
#include <odbcinst.h>

void reopenTestDataSourceAs(const QString &user, const QString &password)
{
    QString login = user, secret = password;
    if (user.isEmpty())
        for (const QString &pair : testPostgresServer().split(u' ', Qt::SkipEmptyParts)) {
            if (pair.startsWith(QStringLiteral("user="))) login = pair.section(u'=', 1).trimmed();
            if (pair.startsWith(QStringLiteral("password="))) secret = pair.section(u'=', 1).trimmed();
        }
    // The driver manager keeps what it read of odbc.ini for a while; its own
    // writer changes the file and forgets what it kept.
    for (const auto &[key, value] : {std::pair{"Username", login}, {"Password", secret}})
        if (!SQLWritePrivateProfileString("vokar", key, value.toUtf8().constData(), "odbc.ini"))
            failTestDataSource(QStringLiteral("cannot write %1 of vokar").arg(QLatin1String(key)));
    sharedRecordset().close();
    dbConnection().close();
    QString reason;
    if (!openDataSource(&reason)) failTestDataSource(QStringLiteral("cannot open vokar as %1: %2").arg(login, reason));
}
