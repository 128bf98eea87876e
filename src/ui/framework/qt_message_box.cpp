/*
 * Builds a QMessageBox from a Windows-style type value: the buttons come from its MB_TYPEMASK bits
 * and the icon from its MB_ICONMASK bits. Each button is stored with the ID it answers, and Run
 * maps the clicked button back to that ID. The key and close handlers refuse Esc and the close box
 * when no button serves as escape, so a yes/no box must be answered with a button.
 */
#include "ui/framework/qt_message_box.h"

#include "ui/framework/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

struct ButtonSpec {
    const char* text; // UTF-8
    int answer;
};

constexpr ButtonSpec kOk{"OK", IDOK};
constexpr ButtonSpec kCancel{"キャンセル", IDCANCEL};
constexpr ButtonSpec kYes{"はい", IDYES};
constexpr ButtonSpec kNo{"いいえ", IDNO};

// Unknown type values fall back to a single OK button.
std::vector<ButtonSpec> ButtonsOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {kOk, kCancel};
    case MB_YESNOCANCEL:
        return {kYes, kNo, kCancel};
    case MB_YESNO:
        return {kYes, kNo};
    default:
        return {kOk};
    }
}

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

CMessageBoxDialog::CMessageBoxDialog(const std::string& text, const std::string& caption,
                                     unsigned type, QWidget* parent)
    : QMessageBox(parent) {
    setTextFormat(Qt::PlainText); // a text is never markup
    setText(FromSj(text));
    setWindowTitle(FromSj(caption));
    setIcon(IconOf(type));
    QAbstractButton* escape = nullptr;
    for (const ButtonSpec& spec : ButtonsOf(type)) {
        // One role for all keeps the buttons in this order on every desktop.
        QPushButton* button = addButton(QString::fromUtf8(spec.text), QMessageBox::ActionRole);
        m_choices.push_back({button, spec.answer});
        // The first button added becomes the default, so Enter gives IDOK or IDYES.
        if (m_choices.size() == 1) setDefaultButton(button);
        // Cancel is the escape button, and in a plain OK box the OK button is, so Esc answers IDOK
        // there. A yes/no box leaves escape null.
        if (spec.answer == IDCANCEL || (type & MB_TYPEMASK) == MB_OK) escape = button;
    }
    m_canEscape = escape != nullptr;
    setEscapeButton(escape);
}

int CMessageBoxDialog::AnswerOf(const QAbstractButton* button) const {
    for (const Choice& choice : m_choices)
        if (choice.button == button) return choice.answer;
    return 0;
}

int CMessageBoxDialog::Run() {
    exec();
    // clickedButton is null when the box was closed by Esc or its close box; AnswerOf then gives
    // 0.
    const int answer = AnswerOf(clickedButton());
    if (answer != 0) return answer;
    // Closed without a button (only possible where Esc is allowed).
    return AnswerOf(escapeButton()) != 0 ? AnswerOf(escapeButton()) : m_choices.front().answer;
}

void CMessageBoxDialog::keyPressEvent(QKeyEvent* event) {
    // Swallowing Esc here keeps QMessageBox from closing a box that has no escape button.
    if (event->key() == Qt::Key_Escape && !m_canEscape) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void CMessageBoxDialog::closeEvent(QCloseEvent* event) {
    if (!m_canEscape) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

int CQtMessageBox::Show(const std::string& text, const std::string& caption, unsigned type) {
    CMessageBoxDialog box(text, caption, type, QApplication::activeWindow());
    return box.Run();
}
