#pragma once
// A painted label: one line of CP932 text, cut to a number of bytes, on a
// coloured background, optionally in a sunken edge or a frame. It takes no keys.
#include "ui/framework/paint_util.h"

#include <QWidget>

#include <string>

// Horizontal placement of the text (DrawText format flags).
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;

class CStaticCtrl : public QWidget {
public:
    explicit CStaticCtrl(QWidget* parent = nullptr);

    void SetText(const std::string& sj);
    const std::string& GetText() const { return m_text; }
    void SetMaxBytes(int bytes);
    void SetBkColor(COLORREF color);
    void SetTextColor(COLORREF color);
    // Character height in pixels (negative as in a font description) and face.
    void SetFontDesc(int height, const std::string& faceUtf8);
    void SetSunken(bool on);
    void SetFrame(bool on);
    void SetFormat(unsigned dtFlags);

    COLORREF GetBkColor() const { return m_bkColor; }
    COLORREF GetTextColor() const { return m_textColor; }
    int GetMaxBytes() const { return m_maxBytes; }
    int GetFontHeight() const { return m_fontHeight; }
    const std::string& GetFace() const { return m_face; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_text;
    int m_maxBytes = 30;
    COLORREF m_bkColor = RGB(255, 255, 255);
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_fontHeight = -12;
    std::string m_face = "ＭＳ ゴシック";
    bool m_sunken = false;
    bool m_frame = false;
    unsigned m_format = 0;
};
