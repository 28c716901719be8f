#pragma once
// The rights that the setup of the shared "vokar" gives, and the taking of
// every other.
#include "core/administration/catalogue.h"

#include <QStringList>
#include <utility>

// A desk's schema and the login whose desk it is (0: none).
using DeskRole = std::pair<QString, qint64>;

// Takes every right on public, on its tables and on the desks' schemas and
// work_tables that the setup does not give (a right, or the grant option of
// a right that it gives), and says so in `said`; fails where one stays. What
// the setup gives: on public, every right but CREATE stays as it is; a desk's
// login uses its schema and selects, inserts and deletes in its work_table;
// every role may select in the shared tables; no other right on a desk's
// schema or on a work_table.
Outcome takeRightsNotGiven(QSqlDatabase &db, const Server &server, const QList<DeskRole> &desks, QStringList *said,
                           QString *error, QString *state);
