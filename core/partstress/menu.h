#pragma once
// The part-stress menu: one list per part class, filled with the models that
// have an environment factor for the chosen environment, two lists with one
// fixed item each, and the buttons of the single-model windows and the
// report. A pick opens the window whose key text equals the picked text.
#include "core/platform/form.h"

#include <QString>
#include <vector>

class QEvent;

// Opens a window of the program from the window `opener`, which the opened
// window shows again when it hands back; null while the window does not
// exist yet.
using WindowOpener = void (*)(Form *opener);

// The opener of a window class: shows its one instance (loads it, or only
// brings it to the front), with its opener set.
template <class T>
void showWindow(Form *opener)
{
    T &window = form<T>();
    window.setOpener(opener);
    window.showForm();
}

// A window that the menu opens by its class name: its opener and its one
// instance. The start-up hands the menu the models' table of them.
struct ModelWindow {
    const char *window; // the window's class name, as the menu's keys name it
    WindowOpener open;  // shows the window's one instance
    FormRef form;       // the instance
};

// Points the menu's keys that open nothing yet at the windows of the table; a
// key whose window is not there opens nothing.
void setMenuWindows(const std::vector<ModelWindow> &windows);

// One window that a control of the menu opens.
struct MenuWindow {
    const char *key;    // the picked text (a list item) or the button's text
    const char *window; // the window's class name
    WindowOpener open = nullptr; // null: opens nothing, as a key that matches nothing
};

// One list or button of the menu, top to bottom, with the windows it opens in
// the order their keys are compared.
struct MenuControl {
    const char *name;         // the list's or the button's object name
    const char *label;        // the label beside a list (null for a button)
    const char *labelText;    // the label's text, or the button's text
    const char *table;        // a data list's environment-factor table (else null)
    const char *column;       // its key column
    QString *menuType;        // the run value a pick sets (null: none)
    std::vector<MenuWindow> windows;
};

// The menu's controls and their dispatch table.
std::vector<MenuControl> &partStressMenu();

class frmPSM_base : public Form {
    Q_OBJECT
public:
    frmPSM_base();

protected:
    void buildControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    void changeEvent(QEvent *event) override;

private:
    // Every time the menu becomes the active window.
    void onActivate();
    void choose(const MenuControl &control, const QString &text);
    PickList *list(const char *name) const;
};
