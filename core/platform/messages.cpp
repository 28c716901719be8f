/*
 * Shows the program's modal message boxes with an OK or Yes/No button set and an optional icon.
 * Each box's title is the caption of the window it belongs to or the stored program name. The
 * box's parent is that window's top-level window while it is visible, otherwise the application's
 * active window.
 */
#include "core/platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

// Held in a function-local static, so it is empty until setProgramName runs.
QString &programNameSetting()
{
    static QString name;
    return name;
}

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

int runBox(QWidget *window, const QString &title, const QString &text, MsgIcon icon,
           QMessageBox::StandardButtons buttons)
{
    // A null or hidden window gives the active window as parent.
    QWidget *parent = window && window->isVisible() ? window->window() : QApplication::activeWindow();
    QMessageBox box(boxIcon(icon), title, text, buttons, parent);
    box.setObjectName(QStringLiteral("message"));
    return box.exec();
}

} // namespace

void setProgramName(const QString &name) { programNameSetting() = name; }

QString programName() { return programNameSetting(); }

void showMessage(QWidget *window, const QString &text, MsgTitle title, MsgIcon icon)
{
    // A null window falls back to the program name even when Caption is asked for.
    const QString t = title == MsgTitle::Caption && window ? window->window()->windowTitle()
                                                           : programName();
    runBox(window, t, text, icon, QMessageBox::Ok);
}

void showTitledMessage(QWidget *window, const QString &text, const QString &title)
{
    runBox(window, title, text, MsgIcon::None, QMessageBox::Ok);
}

bool askYesNo(QWidget *window, const QString &text, MsgIcon icon)
{
    const QString t = window ? window->window()->windowTitle() : programName();
    // Any result other than Yes gives false.
    return runBox(window, t, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
