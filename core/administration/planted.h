#pragma once
// What other logins made where the statements of the desks and of the
// administrator would run or use it.
#include "core/administration/catalogue.h"

// Why the work may not run while public holds what another login made
// there: functions, operators, types, tables, views and sequences that
// neither the database's owner nor a superuser owns (what goes with such an
// object, as a table's row type, goes with its drop). The statements of the
// desks and of the administrator would run them, as the login that runs
// them. Sets `why` to the reason, naming each object with the statement that
// drops it; leaves it empty where public holds none.
Outcome foreignObjects(QSqlDatabase &db, const Server &server, QString *why, QString *error, QString *state);
