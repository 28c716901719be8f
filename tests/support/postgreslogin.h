#pragma once
// Logins of the test's PostgreSQL server: the program's connection opened
// again as another login (the test's own odbc.ini rewritten through the ODBC
// installer library, which the tests that need it link).
#include <QString>

// Opens the program's connection again on the test's PostgreSQL server, as
// the login `user` with `password`, or with an empty user as the login that
// VOKAR_TEST_PG names. The shared result set is closed first. Fails the
// process on any error.
void reopenTestDataSourceAs(const QString &user = {}, const QString &password = {});
