#pragma once
// The ticket preview as the ticket layout page embeds it: a viewport (static
// 10102) showing the preview page (CImage) at one pixel per printer dot, and a
// vertical scroll bar (1222) that moves the page when the ticket is taller
// than the viewport.
//
// The hosts give it its context: SetLineCount (ticket length L in units of 8
// dots), SetTicketFormat (0 standard with the machine's header and footer,
// other free), and through Preview() the five guide lines, the roll index
// (then View()->LoadRollLength()) and the sample values of the menu. The text
// itself goes to View()->SetTicketData, after which the view repaints.
#include "ui/framework/dialog_base.h"

class CImage;
class CEditBoxView;
class CScrollBarCtrl;
class CTicketPreviewLayout;

class CTicketView : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 228;
    static constexpr int IDC_VIEWPORT = 10102;
    static constexpr int IDC_SCROLL = 1222;
    static constexpr int kScrollStep = 8; // pixels per scroll position

    explicit CTicketView(QWidget* parent = nullptr);

    void SetLineCount(int L);
    int GetLineCount() const { return m_lineCount; }
    void SetTicketFormat(int format);
    // Back to the model's defaults: its ticket length, the standard format,
    // the top, no guide lines and prices 0.
    void ResetPreview();
    // Hidden below L = 55; otherwise shown with range 0 .. (L * 8 - 432) / 6.
    void UpdateScrollBar();
    void OnVScroll(int code, int pos);

    CImage* Image() const { return m_image; }
    CEditBoxView* View() const;
    CTicketPreviewLayout& Preview() const;
    // The page's offset inside the viewport (0 or negative).
    int PageOffset() const;

protected:
    bool OnInitDialog() override;

private:
    void ScrollTo(int position);

    CImage* m_image = nullptr;
    QWidget* m_viewport = nullptr;
    CScrollBarCtrl* m_scroll = nullptr;
    int m_lineCount = 0;
};
