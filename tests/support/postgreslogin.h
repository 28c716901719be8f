#pragma once
// Logins of the test's PostgreSQL server: the program's connection opened
// again as another login (the test's own odbc.ini rewritten through the ODBC
// installer library, which the tests that need it link).
#include <QString>
#include <optional>
#include <utility>

// Names the login of "vokar" in the test's odbc.ini, for the connections
// opened from now on (the program's own stays as it is): `user` with
// `password`, or with an empty user the login that VOKAR_TEST_PG names.
// Fails the process on any error.
void setTestLogin(const QString &user = {}, const QString &password = {});

// Sets a line of "vokar" in the test's odbc.ini (an empty value: none), for
// the connections opened from now on, as setTestLogin does.
void setTestDataSourceOption(const char *key, const QString &value);

// Opens the program's connection again on the test's PostgreSQL server, as
// the login `user` with `password` (see setTestLogin). The shared result set
// is closed first. Fails the process on any error.
void reopenTestDataSourceAs(const QString &user = {}, const QString &password = {});

// A superuser of the test's server, as VOKAR_TEST_PG_SUPERUSER names it in
// libpq's form ("user=NAME password=SECRET"): its login and password; none
// where the variable is not set.
std::optional<std::pair<QString, QString>> testPostgresSuperuser();
