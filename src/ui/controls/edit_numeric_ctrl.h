#pragma once
// Numeric field: takes digits (and "-" and "." unless the template says digits
// only), knows its range, zero padding and step code, and rewrites its text
// when the focus leaves. An empty field reads as -1, the not-set value.
#include "ui/framework/edit_field.h"

#include <string>

class CEditNumericCtrl : public CEditField {
public:
    explicit CEditNumericCtrl(QWidget* parent = nullptr);

    void SetEditMin(int min) { m_min = min; }
    // Also limits the text to the digits of the maximum.
    void SetEditMax(int max);
    void SetEditZeroPad(bool zeroPad) { m_zeroPad = zeroPad; }
    void SetEditStepCode(int step) { m_step = step; }
    void SetEditEmptyAllowed(bool allowed) { m_emptyAllowed = allowed; }
    // ES_NUMBER: "-" and "." are refused as well.
    void SetDigitsOnly(bool on) { m_digitsOnly = on; }

    int GetEditMin() const { return m_min; }
    int GetEditMax() const { return m_max; }
    bool GetEditZeroPad() const { return m_zeroPad; }
    int GetEditStepCode() const { return m_step; }
    bool GetEditEmptyAllowed() const { return m_emptyAllowed; }

    // Length of the value printed with "%d" (a minus sign counts).
    static int CountDigits(int value);
    // The text shown for a value: zero-padded to the text limit when padding is
    // on (a negative value stays unpadded), else "%d".
    std::string FormatValue(int value) const;
    // -1 empties the field.
    void SetValue(int value);
    void GetValue(int& value) const { value = GetValue(); }
    int GetValue() const;
    bool CheckValue() const;
    // What leaving the field does to its text; runs on every focus loss.
    void Normalize();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void OnSetFocus() override;
    void OnKillFocus() override { Normalize(); }

private:
    int m_min = 0;
    int m_max = 99999;
    bool m_zeroPad = false;
    int m_step = 1;
    bool m_emptyAllowed = false;
    bool m_digitsOnly = false;
};
