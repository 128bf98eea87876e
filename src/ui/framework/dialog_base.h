#pragma once
// CDialogBase: a dialog built from a template table, with controls found by id,
// a message map, modal runs and its own focus order.
//
// A screen is declared like this:
//
//   constexpr DlgItem kTermShopItems[] = {
//       {10101, Kind::Static, "号機（001～999）", 110, 12, 80, 10},
//       {10201, Kind::EditNumeric, "", 72, 10, 34, 13, style::Right | style::Number},
//       {IDC_REGISTER, Kind::ButtonCtrl, "登録", 220, 215, 50, 16},
//       {IDC_BACK, Kind::ButtonCtrl, "戻る", 280, 215, 50, 16},
//   };
//   constexpr DlgTemplate kTermShop{.number = 111, .caption = "号機／店舗",
//                                   .cx = 339, .cy = 240, .items = kTermShopItems};
//
//   class C01_Term_Shop : public CDialogBase {
//   public:
//       C01_Term_Shop() : CDialogBase(kTermShop) {
//           MapCommand(IDC_REGISTER, &C01_Term_Shop::OnRegister);
//           MapNotify(EN_SETFOCUS, 10201, &C01_Term_Shop::OnEditFocus);
//           MapMessage(WM_USER_INSERT_CHAR, &C01_Term_Shop::OnInsertChar);
//       }
//   protected:
//       bool OnInitDialog() override {
//           Bind(10201, m_termNo);          // typed access to a control
//           CDialogBase::OnInitDialog();    // UpdateData(false)
//           LoadSettings();
//           return true;                    // focus the first control
//       }
//       void DoDataExchange(CDataExchange& dx) override { dx.Radio(10401, m_kind); }
//   private:
//       void OnRegister() { ...; EndDialog(0); }
//       CEditNumericCtrl* m_termNo = nullptr;
//       int m_kind = -1;
//   };
//
//   C01_Term_Shop screen;  screen.DoModal();
//
// Controls exist from DoModal (or Create, for a child page) until the dialog is
// destroyed; they are made in CreateControl, which a screen overrides for its
// Kind::Custom rows or to put a subclass on an id. Controls report to the
// dialog with WindowProc messages; the message map comes first, then the
// defaults below.
//
// Defaults: WM_USER_NEXT_FIELD / WM_USER_PREV_FIELD move along the focus order
// (a page passes them up at its ends, a tabbed screen moves into its current
// page from the tab control and from 登録), WM_USER_FOCUS_FIELD focuses the id
// in wParam, the commands IDOK and IDCANCEL run OnOK and OnCancel, the close
// box and Alt+F4 send WM_CLOSE, which sends IDCANCEL. Esc and Enter reach the
// dialog only from plain controls (wrappers consume them): Esc sends IDCANCEL,
// Enter presses a focused push button or sends the default button's command.
#include "platform/message_box.h" // IDOK, IDCANCEL
#include "ui/framework/dialog_template.h"
#include "ui/framework/dialog_units.h"
#include "ui/framework/message_wnd.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

class CDialogBase;
class CTabCtrlCtrl;
class QButtonGroup;

// Moves values between controls and members (UpdateData).
class CDataExchange {
public:
    CDataExchange(CDialogBase& dialog, bool save) : m_dialog(dialog), m_save(save) {}
    bool IsSaving() const { return m_save; }

    // The index of the checked button in the radio group holding `firstId`, in
    // template order; -1 when none is checked.
    void Radio(int firstId, int& index);
    // A check box: 0 or 1.
    void Check(int id, int& value);
    // The text of a control in CP932.
    void Text(int id, std::string& sj);
    // The selected entry of a combo box; -1 when none.
    void CBIndex(int id, int& index);

private:
    CDialogBase& m_dialog;
    bool m_save;
};

class CDialogBase : public QDialog, public CMessageWnd {
public:
    explicit CDialogBase(const DlgTemplate& dlgTemplate, QWidget* parent = nullptr);
    ~CDialogBase() override;

    // ---- Running ----
    // Builds the controls, runs OnInitDialog and the modal loop; returns the
    // result given to EndDialog.
    int DoModal();
    // Builds the dialog as a child page of `parent` (a tab control or another
    // dialog), runs OnInitDialog and shows it.
    void Create(QWidget* parent);
    void EndDialog(int result);
    bool IsChildPage() const { return !isWindow(); }
    const DlgTemplate& Template() const { return m_template; }

    // ---- Controls ----
    QWidget* GetDlgItem(int id) const;
    // The control with `id` as a T; a missing control or another kind is a
    // programming error (std::logic_error).
    template <class T> T* Ctrl(int id) const;
    template <class T> void Bind(int id, T*& member) const { member = Ctrl<T>(id); }
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& sj);
    QRect MapDialogRect(const QRect& units) const { return m_units.ToPixels(units); }
    const CDialogUnits& Units() const { return m_units; }

    // ---- Focus (the template's tab order, skipping hidden and disabled controls) ----
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void GotoDlgCtrl(QWidget* control);
    void GotoDlgCtrl(int id);
    // Ids of the first and last control that can take the focus; -1 for none.
    virtual int GetFirstTabControl() const;
    virtual int GetLastTabControl() const;
    // Where the focus enters this page going forward (backward): its first
    // (last) tab control, or, when the user cannot use that one, the nearest
    // control after (before) it that they can; -1 for none.
    int GetEntryTabControl(bool forward) const;
    // Makes `widget` (a control made in code or a child page) a stop of the
    // focus order after the control `afterId` (at the end for -1).
    void AddTabStop(QWidget* widget, int afterId = -1);

    // ---- Messages ----
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return WindowProc(message, wParam, lParam);
    }
    void PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        ::PostMessage(this, message, wParam, lParam);
    }

    // ---- Data exchange ----
    bool UpdateData(bool saveAndValidate = true);

protected:
    // After the controls exist. The default transfers members to controls;
    // returning true puts the focus on the first control.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& /*dx*/) {}
    virtual void OnOK();     // UpdateData(true), EndDialog(IDOK)
    virtual void OnCancel(); // EndDialog(IDCANCEL)
    // Makes the control of a template row; nullptr leaves the row out.
    virtual QWidget* CreateControl(const DlgItem& item, QWidget* parent);

    virtual LRESULT OnNextField(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnPrevField(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnFocusField(WPARAM wParam, LPARAM lParam);

    // ---- Message map ----
    using CommandHandler = std::function<void(int id)>;
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    using ScrollHandler = std::function<void(int id, int code, int pos)>;

    // BN_CLICKED of a button (or of each button in a range).
    void MapCommand(int id, CommandHandler handler) { MapNotify(BN_CLICKED, id, id, std::move(handler)); }
    // A notification (EN_KILLFOCUS, CBN_SELCHANGE, TCN_SELCHANGE, ...) of the ids first..last.
    void MapNotify(int code, int first, int last, CommandHandler handler);
    void MapNotify(int code, int id, CommandHandler handler) {
        MapNotify(code, id, id, std::move(handler));
    }
    void MapMessage(UINT message, MessageHandler handler);
    // WM_VSCROLL / WM_HSCROLL of a scroll bar.
    void MapScroll(int id, ScrollHandler handler);

    // Member-function forms: MapCommand(1006, &C01_Term_Shop::OnRegister).
    template <class T> void MapCommand(int id, void (T::*fn)());
    template <class T> void MapCommandRange(int first, int last, void (T::*fn)(int id));
    template <class T> void MapNotify(int code, int id, void (T::*fn)());
    template <class T> void MapNotifyRange(int code, int first, int last, void (T::*fn)(int id));
    template <class T> void MapMessage(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM));
    template <class T> void MapScroll(int id, void (T::*fn)(int code, int pos));

    // Qt's side.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    void accept() override;
    void reject() override;

private:
    friend class CDataExchange;
    struct Row {
        const DlgItem* item;
        QWidget* widget;
    };
    struct Stop {
        std::vector<QWidget*> widgets; // several for a radio group
    };
    struct NotifyEntry {
        int code, first, last;
        CommandHandler handler;
    };
    struct MessageEntry {
        UINT message;
        MessageHandler handler;
    };
    struct ScrollEntry {
        int id;
        ScrollHandler handler;
    };

    void EnsureBuilt();
    void BuildControl(const DlgItem& item);
    void BuildGroupsAndStops();
    void NoAutoDefaultButtons();
    [[noreturn]] void ThrowBadControl(int id, const std::type_info& wanted) const;

    // Focus order.
    bool IsUsable(const QWidget* widget) const;
    QWidget* NearestUsable(const std::vector<QWidget*>& widgets, std::size_t from, bool forward) const;
    QWidget* StopTarget(const Stop& stop, bool forward) const;
    int StopIndexOf(const QWidget* widget) const;
    int StopIndexOfId(int id) const;
    bool SameStop(int idA, int idB) const;
    void MoveFocus(bool forward);
    CTabCtrlCtrl* TabWithPages() const;
    bool FocusIntoPage(bool first);

    LRESULT OnCommand(int id, int code);
    void CommitFocusedField();
    QButtonGroup* RadioGroupOf(int id) const;
    void SendDefaultCommand();

    const DlgTemplate& m_template;
    CDialogUnits m_units;
    bool m_built = false;
    std::vector<Row> m_rows;
    std::vector<Stop> m_stops;
    std::vector<QButtonGroup*> m_radioGroups;
    std::vector<NotifyEntry> m_notifies;
    std::vector<MessageEntry> m_messages;
    std::vector<ScrollEntry> m_scrolls;
};

// ---- templates ----

template <class T> T* CDialogBase::Ctrl(int id) const {
    if (auto* control = dynamic_cast<T*>(GetDlgItem(id))) return control;
    ThrowBadControl(id, typeid(T));
}

template <class T> void CDialogBase::MapCommand(int id, void (T::*fn)()) {
    T* self = static_cast<T*>(this);
    MapNotify(BN_CLICKED, id, id, [self, fn](int) { (self->*fn)(); });
}

template <class T> void CDialogBase::MapCommandRange(int first, int last, void (T::*fn)(int)) {
    T* self = static_cast<T*>(this);
    MapNotify(BN_CLICKED, first, last, [self, fn](int id) { (self->*fn)(id); });
}

template <class T> void CDialogBase::MapNotify(int code, int id, void (T::*fn)()) {
    T* self = static_cast<T*>(this);
    MapNotify(code, id, id, [self, fn](int) { (self->*fn)(); });
}

template <class T>
void CDialogBase::MapNotifyRange(int code, int first, int last, void (T::*fn)(int)) {
    T* self = static_cast<T*>(this);
    MapNotify(code, first, last, [self, fn](int id) { (self->*fn)(id); });
}

template <class T> void CDialogBase::MapMessage(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM)) {
    T* self = static_cast<T*>(this);
    MapMessage(message, [self, fn](WPARAM w, LPARAM l) { return (self->*fn)(w, l); });
}

template <class T> void CDialogBase::MapScroll(int id, void (T::*fn)(int, int)) {
    T* self = static_cast<T*>(this);
    MapScroll(id, [self, fn](int, int code, int pos) { (self->*fn)(code, pos); });
}
