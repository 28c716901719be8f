#pragma once
// The part-stress menu: one list per part class, filled with the models that
// have an environment factor for the chosen environment, two lists with one
// fixed item each, and the buttons of the single-model windows and the
// report. The model windows it offers come as a table that the start-up
// hands over (setMenuWindows): each row names the list or button that opens
// its window and the key text that a pick must equal.
#include "core/platform/form.h"

#include <QString>
#include <optional>
#include <vector>

class QEvent;

// Opens a window of the program from the window `opener`, which the opened
// window shows again when it hands back.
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

// The lists and buttons of the menu that open model windows (partStressMenu
// names them).
enum class MenuPlace {
    // The lists of the part classes, filled from the data source.
    Transistors,
    Capacitors,
    Resistors,
    Diodes,
    Microcircuits,
    // The lists of one fixed item each.
    Coils,
    Relays,
    // The buttons of the single-model windows.
    Hybrids,
    Connectors,
    Connections,
    Interconnections,
};

// A model window as the menu offers it: where, under which key text, its
// opener and its one instance.
struct ModelWindow {
    MenuPlace place;
    const char *key;   // the list item that opens it; null on a button, whose press opens it
    WindowOpener open;
    FormRef form;
};

// The row of the window class T, offered at `place` under `key`.
template <class T>
ModelWindow modelWindow(MenuPlace place, const char *key = nullptr)
{
    return {place, key, &showWindow<T>, &formRef<T>};
}

// The model windows that the menu offers from now on, in the order in which
// a list's keys are compared with its pick. A fixed list offers the keys of
// its rows as its items.
void setMenuWindows(const std::vector<ModelWindow> &windows);

// One list or button of the menu.
struct MenuControl {
    const char *name;                    // the list's or the button's object name
    const char *label = nullptr;         // the label above a list (null for a button)
    const char *labelText = nullptr;     // the label's text, or the button's text
    const char *table = nullptr;         // a data list's environment-factor table (else null)
    const char *column = nullptr;        // its key column
    QString *menuType = nullptr;         // the run value a pick sets (null: none)
    std::optional<MenuPlace> place = {}; // the model windows it opens
    WindowOpener open = nullptr;         // else the one window of the program it opens
};

// The menu's lists and buttons, top to bottom.
const std::vector<MenuControl> &partStressMenu();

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
    // A pick in a list, or the press of a button (its text).
    void choose(const MenuControl &control, const QString &text);
    PickList *list(const MenuControl &control) const;
    PickList *list(MenuPlace place) const;
};
