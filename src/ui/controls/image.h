#pragma once
// The preview's page: a child page as tall as the ticket, holding the drawing
// surface (CEditBoxView) on its control 10101. The frame (CTicketView) moves
// the page inside its viewport to scroll.
#include "ui/framework/dialog_base.h"

class CEditBoxView;

class CImage : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 229;
    static constexpr int IDC_VIEW = 10101;

    explicit CImage(QWidget* parent = nullptr);

    // Stores the ticket length L and makes the view and the page the view's
    // width by L * 8 pixels, then repaints.
    void SetLineCount(int L);
    CEditBoxView* View() const { return m_view; }

protected:
    bool OnInitDialog() override;
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;

private:
    CEditBoxView* m_view = nullptr;
};
