#pragma once
// The role memberships that would give one desk's rows to another login: a
// login that is a member of a desk's login, directly or through other roles,
// has that desk's rights and may act as it (SET ROLE); a desk's login that is
// a member of the database's owner, or of a superuser, has the rights over
// every desk's rows.
#include "core/administration/catalogue.h"

#include <QStringList>

// Takes each such membership of the logins `desks` (each desk's login, by
// its identity), and of the login `desk` that a setup makes a desk (empty: a
// load), where the login that runs the work may (a superuser, or one that
// may create roles or holds the role's admin option), and says so in `said`.
// Where it may not take them all, sets `why` to the reason, naming each with
// the statement that takes it, and takes none; where the login `desk` is a
// member of another desk's login, `why` says that it is no desk.
Outcome takeMemberships(QSqlDatabase &db, const Server &server, const QList<qint64> &desks, const QString &desk,
                        QString *why, QStringList *said, QString *error, QString *state);
