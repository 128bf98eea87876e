#pragma once
// The dot editor of one special character: a large grid to draw on (left
// button sets, right button clears), a small preview, clear and invert.
// Registering stores the pattern under SpecialChar16 or SpecialChar24 and
// marks the list's screen changed.
#include "ui/screens/setting_screen.h"

#include <QPoint>

class CSpecialCharCtrl;

class C23_01SpecialCharEdit : public CSettingScreen {
public:
    static constexpr int kGridId = 10101;
    static constexpr int kPreviewId = 10102;

    explicit C23_01SpecialCharEdit(QWidget* parent = nullptr);

    void SetDotSize(int size) { m_dotSize = size; }
    void SetCharIndex(int index) { m_charIndex = index; }

    void LoadSettings() override;
    bool IsChanged() override;
    void SaveSettings() override;

    void OnClear();
    void OnInvert();
    void OnViewSize();

protected:
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;
    void DoDataExchange(CDataExchange& dx) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const char* Key() const;
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    void SizePreview();

    int m_viewSize = -1;
    int m_dotSize = 16;
    int m_charIndex = 0;
    QPoint m_gridPos;
    QPoint m_previewPos;
};
