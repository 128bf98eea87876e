#pragma once
// A colour button that takes a dropped text as its caption: a menu list entry
// "%03d  %s" becomes two lines, the menu number above the first n bytes of the
// name. Its keys go to the dialog: Tab and Shift+Tab, Enter (next field), Up
// and Down (WM_USER_MOVE_UP / WM_USER_MOVE_DOWN); Delete empties the caption
// and reports WM_USER_FOCUS_FIELD, as a drop does; Space and Esc do nothing.
//
//   button->RegisterDropTarget();   // once, in the owner's OnInitDialog
//   button->SetNameWidth(12);
//   button->SetItemText(entry);     // as a drop would
#include "ui/controls/button_color_ctrl.h"

#include <string>

class COleButtonColorDropTarget;

class CDDButtonColorCtrl : public CButtonColorCtrl {
public:
    explicit CDDButtonColorCtrl(QWidget* parent = nullptr);

    bool RegisterDropTarget();
    // The bytes of the name the caption shows.
    void SetNameWidth(int bytes) { m_nameWidth = bytes; }
    int GetNameWidth() const { return m_nameWidth; }
    // The caption from an entry text: fewer than 4 bytes as it is, otherwise
    // its first 3 bytes, a line break and at most n bytes from its sixth byte
    // (whole characters only).
    void SetItemText(const std::string& sj);
    static std::string ItemCaption(const std::string& sj, int nameWidth);
    // The caption in CP932.
    std::string GetItemText() const;

protected:
    bool event(QEvent* event) override;

private:
    COleButtonColorDropTarget* m_dropTarget;
    int m_nameWidth = 0;
};
