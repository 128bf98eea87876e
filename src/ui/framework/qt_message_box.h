#pragma once
// The program's message box: the text and type of the core's request shown in a
// QMessageBox with Japanese buttons (OK, はい, いいえ, キャンセル), the icon of the
// type, the first button as default, and the pressed button as the answer. A
// box with a cancel button answers Esc and its close box with IDCANCEL, an OK
// box with IDOK; a yes/no box can only be answered with a button.
#include "platform/message_box.h"

#include <QMessageBox>

#include <string>
#include <vector>

class CQtMessageBox : public IMessageBox {
public:
    int Show(const std::string& text, const std::string& caption, unsigned type) override;
};

// The box CQtMessageBox shows, built but not run: tests look at it.
class CMessageBoxDialog : public QMessageBox {
public:
    CMessageBoxDialog(const std::string& text, const std::string& caption, unsigned type,
                      QWidget* parent = nullptr);
    // Runs the box; IDOK, IDCANCEL, IDYES or IDNO.
    int Run();
    // The answer of a button of this box; 0 for any other.
    int AnswerOf(const QAbstractButton* button) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Choice {
        QAbstractButton* button;
        int answer;
    };
    std::vector<Choice> m_choices;
    bool m_canEscape = true;
};
