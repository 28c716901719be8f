#pragma once
// What other logins made where the statements of the desks and of the
// administrator would run or use it.
#include "core/administration/catalogue.h"

// Why the work may not run while the schema public or a desk's schema holds
// what the statements of the desks and of the administrator would run or use
// as theirs, as the login that runs them: in public, the functions,
// operators, types, tables, views, sequences and extensions that neither the
// database's owner nor a superuser owns; in a desk's schema, whatever is not
// its work_table, whoever owns it, anything on its work_table (a trigger, a
// rule, an index, a default or a constraint), and a work_table of another
// login than the owner. What goes with an object, as a table's row type,
// goes with it. Sets `why` to the reason, naming each with the statement
// that drops it (or gives the work_table to the owner, with its rows), in the
// order in which they run; leaves it empty where there is none.
Outcome plantedObjects(QSqlDatabase &db, const Server &server, QString *why, QString *error, QString *state);
