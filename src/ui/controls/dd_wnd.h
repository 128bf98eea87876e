#pragma once
// A plain window that is a drop area (see COleDropWndTarget); the account
// screen makes one at run time below its menu list.
//
//   auto* area = new CDDWnd;
//   area->Create(dialog, QRect(10, y, 64, 64), 101);
#include <QWidget>

class COleDropWndTarget;

class CDDWnd : public QWidget {
public:
    explicit CDDWnd(QWidget* parent = nullptr);

    // Makes the window a visible child of `parent` with the control id and
    // registers its drop target; a failed registration shows
    // "Ole Register Drop Target Failed" and fails the creation.
    bool Create(QWidget* parent, const QRect& rect, int id);

private:
    COleDropWndTarget* m_dropTarget;
};
