#pragma once
// The SQLite connection behind the program's ODBC connection to the test's
// data source, for the tests and benchmarks that reach past the driver
// (holding a lock from outside, seeing the statements the program runs).
struct sqlite3;

// Opens the program's connection to the test's data source anew (the shared
// result set closed first) and returns the SQLite connection that the driver
// opened for it; null where the connection could not be opened or none was
// seen.
sqlite3 *reopenProgramConnection();
