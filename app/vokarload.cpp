// vokar-load DATA_DIR: creates or refreshes the reference tables of the ODBC
// data source "vokar" from DATA_DIR (schema.sql and rows/*.sql). The rows of
// work_table are kept.
// vokar-load --desk USER: on a "vokar" on PostgreSQL, gives the login USER a
// work_table of its own and read access to the shared tables.
// vokar-load --bind-desk USER: the same for the desk USER whose schema holds
// rows already but is bound to no login of this server (its login dropped
// and created again, or the database brought from another server): binds it
// to the login USER, with its rows.
// What the work did besides its own goes to the standard output.
#include "core/administration/dataloader.h"
#include "core/administration/sharedserver.h"
#include "core/platform/datasource.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool desk = argc > 1 && std::strcmp(argv[1], "--desk") == 0;
    const bool bind = argc > 1 && std::strcmp(argv[1], "--bind-desk") == 0;
    if (argc != (desk || bind ? 3 : 2)) {
        std::fprintf(stderr, "usage: vokar-load DATA_DIR\n       vokar-load --desk USER\n"
                             "       vokar-load --bind-desk USER\n");
        return 2;
    }
    QString reason;
    if (!openDataSource(&reason)) {
        std::fprintf(stderr, "vokar-load: cannot open the data source \"vokar\": %s\n",
                     qPrintable(reason));
        return 1;
    }
    const QString argument = QString::fromLocal8Bit(argv[argc - 1]);
    QStringList notes;
    const bool done = desk   ? addDeskUser(dbConnection(), argument, &reason, &notes)
                      : bind ? bindDeskUser(dbConnection(), argument, &reason, &notes)
                             : loadDataDirectory(dbConnection(), argument, &reason, &notes);
    for (const QString &note : notes) std::printf("vokar-load: %s\n", qPrintable(note));
    if (!done) {
        std::fprintf(stderr, "vokar-load: %s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
