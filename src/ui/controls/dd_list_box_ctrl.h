#pragma once
// A list box whose entries can be dragged: pressing the mouse on an entry
// selects it and starts a drag of its text (copying only), after noting the
// list's window rectangle as the owner's drag source rectangle. It also takes
// text dropped from elsewhere in the tool, adding it to its entries.
//
//   list->RegisterDropTarget();   // once, in the owner's OnInitDialog
#include "ui/controls/list_box_ctrl.h"

#include <string>

class COleListBoxDropTarget;

class CDDListBoxCtrl : public CListBoxCtrl {
public:
    explicit CDDListBoxCtrl(QWidget* parent = nullptr);

    // Lets the list take drops; shows "Ole Register Drop Target Failed" and
    // answers false when it cannot.
    bool RegisterDropTarget();
    // The text of an entry in CP932; empty for no entry.
    std::string GetText(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    COleListBoxDropTarget* m_dropTarget;
};
