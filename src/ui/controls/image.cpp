/*
 * Builds the preview page from a one-item template whose only control, IDC_VIEW, is created as a
 * CEditBoxView. OnInitDialog binds that view to m_view, and SetLineCount then sizes both the view
 * and the page to the ticket length.
 */
#include "ui/controls/image.h"

#include "ui/controls/edit_box_view.h"

namespace {

constexpr DlgItem kImageItems[] = {
    {CImage::IDC_VIEW, Kind::Custom, "", 0, 0, 304, 128},
};
constexpr DlgTemplate kImageTemplate{.number = CImage::kTemplateNumber, .caption = "",
                                     .cx = 304, .cy = 128, .items = kImageItems};

} // namespace

CImage::CImage(QWidget* parent) : CDialogBase(kImageTemplate, parent) {}

QWidget* CImage::CreateControl(const DlgItem& item, QWidget* parent) {
    if (item.id == IDC_VIEW) return new CEditBoxView(parent);
    return CDialogBase::CreateControl(item, parent);
}

bool CImage::OnInitDialog() {
    Bind(IDC_VIEW, m_view);
    CDialogBase::OnInitDialog();
    return false;
}

void CImage::SetLineCount(int L) {
    // Before OnInitDialog has bound the view, the length is dropped rather than stored.
    if (!m_view) return;
    m_view->Preview().m_lineCount = L;
    // A negative length gives a height of 0.
    const QSize size(CTicketPreviewLayout::kViewWidth, std::max(0, L) * CTicketPreviewLayout::kDotsPerLength);
    m_view->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);
    m_view->update();
}
