#include "ui/screens/setting_screen.h"

#include "model/common.h"
#include "model/data_config.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A ticket field takes at most this many characters per line and in all.
constexpr int kMaxLineChars = 28;
constexpr int kMaxChars = 1456;

bool IsUsable(const QWidget* control) {
    return control && control->isEnabled() && !control->isHidden();
}

} // namespace

CSettingScreen::CSettingScreen(const DlgTemplate& dlgTemplate, QWidget* parent)
    : CDialogBase(dlgTemplate, parent) {
    MapCommand(IDC_REGISTER, [this](int) { OnRegister(); });
    MapCommand(IDC_BACK, [this](int) { OnBack(); });
    MapNotify(TCN_SELCHANGE, IDC_TAB, &CSettingScreen::OnTabSelChange);
}

CSettingScreen::~CSettingScreen() = default;

CQuillantApp& CSettingScreen::App() const {
    CQuillantApp* app = AfxGetApp();
    if (!app) throw std::logic_error("setting screen without an application");
    return *app;
}

CDataConfig& CSettingScreen::Data() const { return App().m_data; }

bool CSettingScreen::OnInitDialog() {
    CDialogBase::OnInitDialog();
    LoadSettings();
    return true;
}

void CSettingScreen::OnCancel() { EndDialog(0); }

// ---- Fields ----

void CSettingScreen::AddNumericField(int editId, std::string_view keyView, int hintId, int index) {
    const std::string key(keyView);
    Field field;
    field.load = [this, editId, key, hintId, index] {
        auto* edit = Ctrl<CEditNumericCtrl>(editId);
        const CDataConfig& data = Data();
        edit->SetEditMin(data.GetRangeMin(key));
        edit->SetEditMax(data.GetRangeMax(key));
        edit->SetEditZeroPad(data.GetRangeKind(key) == 1);
        if (hintId >= 0) SetDlgItemText(hintId, data.GetRangeHint(key));
        edit->SetValue(index >= 0 ? data.GetIntAt(key, index) : data.GetInt(key));
    };
    field.changed = [this, editId, key, index] {
        const int stored = index >= 0 ? Data().GetIntAt(key, index) : Data().GetInt(key);
        return Ctrl<CEditNumericCtrl>(editId)->GetValue() != stored;
    };
    field.save = [this, editId, key, index] {
        auto* edit = Ctrl<CEditNumericCtrl>(editId);
        // A field the user cannot edit keeps the value it was loaded with.
        if (!IsUsable(edit)) return;
        if (index >= 0)
            Data().SetIntAt(key, index, edit->GetValue(), 0);
        else
            Data().SetInt(key, edit->GetValue(), 0);
    };
    field.check = [this, editId]() -> QWidget* {
        auto* edit = Ctrl<CEditNumericCtrl>(editId);
        return !IsUsable(edit) || edit->CheckValue() ? nullptr : edit;
    };
    AddField(std::move(field));
}

void CSettingScreen::AddTicketField(int editId, std::string_view keyView, int lineCount,
                                    bool lineNumbers) {
    const std::string key(keyView);
    Field field;
    field.load = [this, editId, key, lineCount, lineNumbers] {
        auto* edit = Ctrl<CEditTicketCtrl>(editId);
        const int n = Data().GetTextMaxBytes(key) / 2;
        edit->SetTicketLineCount(lineCount);
        edit->SetTicketMaxLineChars(std::min(n, kMaxLineChars));
        edit->SetTicketMaxChars(std::min(n, kMaxChars));
        edit->SetShowLineNumbers(lineNumbers ? 1 : 0);
        std::vector<TYPE_MENU_CHAR> cells;
        Data().GetCharRecord(key, cells);
        edit->SetTicketData(cells);
    };
    field.changed = [this, editId, key] {
        std::vector<TYPE_MENU_CHAR> cells, stored;
        Ctrl<CEditTicketCtrl>(editId)->GetTicketData(cells);
        Data().GetCharRecord(key, stored);
        return !CDataConfig::IsMenuCharArrayEqual(cells, stored);
    };
    field.save = [this, editId, key] {
        auto* edit = Ctrl<CEditTicketCtrl>(editId);
        if (!IsUsable(edit)) return;
        std::vector<TYPE_MENU_CHAR> cells;
        edit->GetTicketData(cells);
        Data().SetCharRecord(key, cells, 0);
    };
    AddField(std::move(field));
    m_ticketIds.push_back(editId);
}

QWidget* CSettingScreen::CreateControl(const DlgItem& item, QWidget* parent) {
    if (item.kind == Kind::Custom &&
        std::find(m_ticketIds.begin(), m_ticketIds.end(), item.id) != m_ticketIds.end())
        return new CEditTicketCtrl(parent);
    return CDialogBase::CreateControl(item, parent);
}

// ---- The pattern ----

void CSettingScreen::LoadSettings() {
    for (const Field& field : m_fields)
        if (field.load) field.load();
    UpdateData(false);
}

bool CSettingScreen::IsChanged() {
    UpdateData(true);
    for (const Field& field : m_fields)
        if (field.changed && field.changed()) return true;
    return false;
}

bool CSettingScreen::CheckInput() {
    UpdateData(true);
    for (const Field& field : m_fields) {
        if (!field.check) continue;
        if (QWidget* wrong = field.check()) {
            ReportInputError(wrong);
            return false;
        }
    }
    return CheckOwnRules();
}

void CSettingScreen::SaveSettings() {
    UpdateData(true);
    for (const Field& field : m_fields)
        if (field.save) field.save();
}

void CSettingScreen::ReportInputError(QWidget* control) {
    static const std::string text = "入力項目に誤りがあります。"_sj;
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
    FocusControl(control);
}

void CSettingScreen::FocusControl(QWidget* control) {
    if (!control) return;
    // A control on a page is focused by its page, after the page is shown.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto* dialog = dynamic_cast<CDialogBase*>(w)) {
            if (dialog != this) {
                if (auto* tab = dynamic_cast<CTabCtrlCtrl*>(GetDlgItem(IDC_TAB))) {
                    for (int i = 0; i < tab->GetPageCount(); ++i)
                        if (tab->GetPage(i) == dialog && tab->GetCurSel() != i) tab->SetCurSel(i);
                }
            }
            dialog->GotoDlgCtrl(control);
            return;
        }
    }
}

bool CSettingScreen::RegisterIfValid() {
    if (!CheckInput()) return false;
    SaveSettings();
    Data().SetScreenChanged(m_screenNumber, 1);
    return true;
}

void CSettingScreen::OnRegister() {
    if (IsChanged() && !RegisterIfValid()) return;
    EndDialog(0);
}

void CSettingScreen::OnBack() {
    if (IsChanged()) {
        static const std::string question =
            "設定データが変更されています、設定データを登録しますか？"_sj;
        const int answer =
            CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        if (answer == IDCANCEL) return;
        if (answer == IDYES && !RegisterIfValid()) return;
    }
    EndDialog(0);
}

// ---- Tabbed screens ----

void CSettingScreen::SetupTabs(const std::vector<std::string>& itemTexts,
                               const std::vector<CDialogBase*>& pages, QSize itemSize) {
    auto* tab = Ctrl<CTabCtrlCtrl>(IDC_TAB);
    tab->DeleteAllItems();
    for (std::size_t i = 0; i < itemTexts.size(); ++i) {
        std::string sj;
        cp932::FromUtf8(itemTexts[i], sj);
        tab->InsertItem(static_cast<int>(i), sj);
    }
    tab->SetItemSize(itemSize);
    for (CDialogBase* page : pages) tab->AddPage(page);
    tab->SetCurSel(0);
    tab->ShowCurrentPage();
}

void CSettingScreen::OnTabSelChange() {
    auto* tab = Ctrl<CTabCtrlCtrl>(IDC_TAB);
    tab->setFocus();
    tab->ShowCurrentPage();
}
