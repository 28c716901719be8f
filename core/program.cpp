#include "core/program.h"

#include "core/environmentwindow.h"
#include "core/partcount/partcountsteps.h"
#include "core/partcount/partcountsummary.h"
#include "core/platform/datasource.h"
#include "core/platform/messages.h"

#include <QApplication>

void connectWindows(const std::vector<ModelWindow> &modelWindows)
{
    frmEnv::setMethodOpeners([] { form<frmVokar1>().showForm(); }, [] { form<frmPSM_base>().showForm(); });
    setPartCountEnd(&formRef<Frm_total>);
    setMenuWindows(modelWindows);
}

namespace {

// What creates the data source where none is defined yet.
const char *const dataSourceCreation =
    "Where no data source \"vokar\" is defined yet, ./run.sh creates it: run it in the folder of the "
    "programs' sources.";

} // namespace

bool startProgram(Edition which)
{
    setEdition(which);
    QApplication::setApplicationName(programName());
    QString reason;
    if (!openDataSource(&reason)) {
        showMessage(nullptr,
                    QStringLiteral("The data source \"%1\" cannot be opened.\n\n%2\n\n%3")
                        .arg(QLatin1String(dataSourceName), reason, QLatin1String(dataSourceCreation)),
                    MsgTitle::Program, MsgIcon::Critical);
        return false;
    }
    // The window's Load runs the first statement; it closes the window when
    // that fails, and the start fails with it.
    frmEnv &environment = form<frmEnv>();
    environment.showForm();
    return environment.isLoaded();
}

int runProgram(int argc, char **argv, Edition which, const std::vector<ModelWindow> &modelWindows)
{
    QApplication app(argc, argv);
    connectWindows(modelWindows);
    if (!startProgram(which)) return 1;
    return app.exec();
}
