// Every message box, input box and file dialog of the program goes through this interface, so
// that tests can answer them without a modal window.
#pragma once

#include <QString>
#include <optional>

namespace ostrel {

// The program title: the caption of its message boxes and the settings' application name.
inline constexpr char kProgramTitle[] = "Ostrel for Windows";

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class UserDialogs {
  public:
    virtual ~UserDialogs() = default;

    // A modal message; the answer is the button pressed (closing the box answers Cancel, or
    // No when there is no Cancel button, or Ok when Ok is the only one).
    virtual MessageAnswer Message(const QString& caption, const QString& text,
                                  MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None) = 0;

    // The typed text, or nothing when the user cancels.
    virtual std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                            const QString& initialText = QString()) = 0;

    // The chosen file, or empty when the user cancels. filter as "Ostrel Files (*.ORV)",
    // several separated by ";;".
    virtual QString OpenFileName(const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
    virtual QString SaveFileName(const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
};

}  // namespace ostrel
