#pragma once
// Message boxes of the program. A message carries either the caption of the
// window it belongs to or the program's name as its title.
#include <QString>

class QWidget;

enum class MsgTitle { Caption, Program };

// The program's name: the default title of its messages. The start-up sets
// it before the first window shows.
void setProgramName(const QString &name);
QString programName();
enum class MsgIcon { None, Critical, Information };

// An OK message. `window` is the window the message belongs to (its caption
// is the title when `title` is Caption); it may be null for program messages.
void showMessage(QWidget *window, const QString &text, MsgTitle title = MsgTitle::Caption,
                 MsgIcon icon = MsgIcon::None);

// An OK message with a fixed title of its own.
void showTitledMessage(QWidget *window, const QString &text, const QString &title);

// A Yes/No question with the window's caption as title; true on Yes.
bool askYesNo(QWidget *window, const QString &text, MsgIcon icon = MsgIcon::None);

// The refusal of a computed rate or sum that is not a finite number (for a
// model window's result also one that is not above 0); the window's caption
// is its title.
inline const QString invalidResultMessage =
    QStringLiteral("Result is not valid: check the chosen factors and the typed values");
