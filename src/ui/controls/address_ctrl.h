#pragma once
// IPv4 address field of four byte fields. Tab, Shift+Tab and Enter typed in
// any of its fields reach its dialog with the address control's id; Esc is
// swallowed. Typing "." or a third digit moves to the next field; a value
// above 255 becomes 255. A "." typed right after a third digit moved on is
// the separator the user meant there, so it does not move again.
#include <QFrame>

#include <array>
#include <cstdint>

class QLineEdit;

class CAddressCtrl : public QFrame {
public:
    explicit CAddressCtrl(QWidget* parent = nullptr);

    void SetAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    // The four fields, a blank one read as 0; returns the number of fields
    // that are not blank.
    int GetAddress(std::uint8_t& a, std::uint8_t& b, std::uint8_t& c, std::uint8_t& d) const;
    void ClearAddress();
    bool IsBlank() const;
    QLineEdit* Field(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int IndexOf(const QObject* field) const;
    void FocusField(int index, bool atEnd);
    void OnEdited(int index);

    std::array<QLineEdit*, 4> m_fields{};
    // The field a third digit moved to, until the next key reaches it.
    int m_advancedTo = -1;
};
