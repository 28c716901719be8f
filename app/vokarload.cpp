// vokar-load DATA_DIR: creates or refreshes the reference tables of the ODBC
// data source "vokar" from DATA_DIR (schema.sql and rows/*.sql). The rows of
// work_table are kept.
#include "core/platform/dataloader.h"
#include "core/platform/datasource.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vokar-load DATA_DIR\n");
        return 2;
    }
    QString reason;
    if (!openDataSource(&reason)) {
        std::fprintf(stderr, "vokar-load: cannot open the data source \"vokar\": %s\n",
                     qPrintable(reason));
        return 1;
    }
    if (!loadDataDirectory(dbConnection(), QString::fromLocal8Bit(argv[1]), &reason)) {
        std::fprintf(stderr, "vokar-load: %s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
