// Test double of the user dialogs: records every dialog shown and answers from scripts, never
// opening a window. An OK-only message needs no script; any other dialog without a scripted
// answer fails the test and answers Cancel (or No, or nothing).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "report/UserDialogs.h"

namespace ostrel {

class ScriptedDialogs : public UserDialogs {
  public:
    enum class Kind { Message, Input, OpenFile, SaveFile };
    struct Shown {
        Kind kind;
        QString caption;
        QString text;  // the message, the prompt, or the file filter
        MessageButtons buttons = MessageButtons::Ok;
        QString directory = QString();  // a file dialog's starting folder or proposed file name
    };

    std::vector<Shown> shown;
    std::deque<MessageAnswer> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileAnswers;

    MessageAnswer Message(const QString& caption, const QString& text, MessageButtons buttons,
                          MessageIcon) override {
        shown.push_back({Kind::Message, caption, text, buttons});
        if (!messageAnswers.empty()) {
            const MessageAnswer answer = messageAnswers.front();
            messageAnswers.pop_front();
            return answer;
        }
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        ADD_FAILURE() << "unscripted message: " << text.toStdString();
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }

    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString&) override {
        shown.push_back({Kind::Input, caption, prompt});
        if (inputAnswers.empty()) {
            ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
            return std::nullopt;
        }
        std::optional<QString> answer = std::move(inputAnswers.front());
        inputAnswers.pop_front();
        return answer;
    }

    QString OpenFileName(const QString& caption, const QString& directory,
                         const QString& filter) override {
        shown.push_back({Kind::OpenFile, caption, filter, MessageButtons::Ok, directory});
        return NextFile();
    }

    QString SaveFileName(const QString& caption, const QString& directory,
                         const QString& filter) override {
        shown.push_back({Kind::SaveFile, caption, filter, MessageButtons::Ok, directory});
        return NextFile();
    }

    // The texts of the messages shown, in order.
    std::vector<QString> MessageTexts() const {
        std::vector<QString> texts;
        for (const Shown& s : shown) {
            if (s.kind == Kind::Message) texts.push_back(s.text);
        }
        return texts;
    }

  private:
    QString NextFile() {
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "unscripted file dialog";
            return QString();
        }
        QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace ostrel
