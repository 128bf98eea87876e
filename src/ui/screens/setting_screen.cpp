/*
 * Runs the shared setting-screen cycle. Each declared field contributes load, changed, check and
 * save steps, and every step of the cycle calls them in declaration order, around UpdateData.
 * Control() finds ids on the screen or its pages. Error reports and focus bring the owning page's
 * tab to the front. 登録 and 戻る both go through IsChanged and RegisterIfValid before EndDialog.
 * Tabbed screens record their items and pages with AddPage, and SetupTabs builds them during
 * OnInitDialog before the fields load.
 */
#include "ui/screens/setting_screen.h"

#include "model/common.h"
#include "model/data_config.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <algorithm>
#include <stdexcept>

CSettingScreen::CSettingScreen(const DlgTemplate& dlgTemplate, QWidget* parent)
    : CDialogBase(dlgTemplate, parent) {
    // The template's tab control: 1000 on most screens, another id on a few.
    for (const DlgItem& item : dlgTemplate.items)
        if (item.kind == Kind::TabCtrl) {
            m_tabId = item.id;
            break;
        }
    MapCommand(IDC_REGISTER, [this](int) { OnRegister(); });
    MapCommand(IDC_BACK, [this](int) { OnBack(); });
    // Mapped after the scan above, so the selection change is taken from the tab control the
    // template actually has.
    MapNotify(TCN_SELCHANGE, m_tabId, &CSettingScreen::OnTabSelChange);
}

CTabCtrlCtrl* CSettingScreen::GetTabCtrl() const { return dynamic_cast<CTabCtrlCtrl*>(GetDlgItem(m_tabId)); }

CSettingScreen::~CSettingScreen() {
    // Children are destroyed after this part of the screen: focus changes
    // they cause must not reach it.
    QObject::disconnect(m_focusWatch);
}

CQuillantApp& CSettingScreen::App() const {
    CQuillantApp* app = AfxGetApp();
    // Throws rather than return a null reference, so Data() and Lists() either return a usable
    // object or throw.
    if (!app) throw std::logic_error("setting screen without an application");
    return *app;
}

CDataConfig& CSettingScreen::Data() const { return App().m_data; }

CListItemConfig& CSettingScreen::Lists() const { return App().m_lists; }

bool CSettingScreen::OnInitDialog() {
    CDialogBase::OnInitDialog();
    // Pages are created before LoadSettings so that fields declared on pages find their controls.
    // Remember(-1) starts with no remembered ticket field.
    if (!m_pages.empty()) SetupTabs(m_pageTexts, m_pages, m_tabItemSize);
    Remember(-1);
    LoadSettings();
    return true;
}

void CSettingScreen::AddPage(const std::string& itemText, CDialogBase& page) {
    m_pageTexts.push_back(itemText);
    m_pages.push_back(&page);
}

void CSettingScreen::OnCancel() { EndDialog(0); }

// ---- Fields ----

void CSettingScreen::AddField(const FieldRow& row) {
    // A null key is passed on as an empty string.
    Declare(nullptr, row.id, row.kind, row.key ? row.key : "", row.options);
}

void CSettingScreen::AddField(CDialogBase& page, const FieldRow& row) {
    Declare(&page, row.id, row.kind, row.key ? row.key : "", row.options);
}

void CSettingScreen::AddFields(std::span<const FieldRow> rows) {
    for (const FieldRow& row : rows) AddField(row);
}

void CSettingScreen::AddFields(CDialogBase& page, std::span<const FieldRow> rows) {
    for (const FieldRow& row : rows) AddField(page, row);
}

void CSettingScreen::AddNumericField(int editId, std::string_view key, int hintId, int index) {
    FieldOptions options;
    options.hintId = hintId;
    options.index = index;
    Declare(nullptr, editId, FieldKind::Numeric, std::string(key), std::move(options));
}

void CSettingScreen::AddTicketField(int editId, std::string_view key, int lineCount,
                                    bool lineNumbers) {
    FieldOptions options;
    options.lineCount = lineCount;
    options.lineNumbers = lineNumbers;
    Declare(nullptr, editId, FieldKind::Ticket, std::string(key), std::move(options));
}

QWidget* CSettingScreen::CreateControl(const DlgItem& item, QWidget* parent) {
    // Only Custom rows whose ids are listed in m_ticketIds become ticket editors; every other row
    // is made by the base.
    if (item.kind == Kind::Custom &&
        std::find(m_ticketIds.begin(), m_ticketIds.end(), item.id) != m_ticketIds.end())
        return new CEditTicketCtrl(parent);
    return CDialogBase::CreateControl(item, parent);
}

QWidget* CSettingScreen::Control(int id) const {
    // Search order is the screen, then the AddPage pages, then the tab control's pages, which also
    // covers pages a screen handed to SetupTabs itself.
    if (QWidget* control = GetDlgItem(id)) return control;
    for (CDialogBase* page : m_pages)
        if (QWidget* control = page->GetDlgItem(id)) return control;
    if (CTabCtrlCtrl* tab = GetTabCtrl()) {
        for (int i = 0; i < tab->GetPageCount(); ++i)
            if (QWidget* control = tab->GetPage(i)->GetDlgItem(id)) return control;
    }
    return nullptr;
}

int CSettingScreen::Value(int id) const {
    for (const Declared& declared : m_declared)
        if (declared.id == id && declared.value) return declared.value();
    return 0;
}

// ---- The pattern ----

void CSettingScreen::LoadSettings() {
    for (const Field& field : m_fields)
        if (field.load) field.load();
    // The loads run first, and then the data exchange pushes values to the controls.
    UpdateData(false);
}

bool CSettingScreen::IsChanged() {
    // Controls are read back first so that the comparisons see what the user typed.
    UpdateData(true);
    for (const Field& field : m_fields)
        if (field.changed && field.changed()) return true;
    return false;
}

bool CSettingScreen::CheckInput() {
    UpdateData(true);
    for (const Field& field : m_fields) {
        if (!field.check) continue;
        // The first failing field is reported and ends the check; CheckOwnRules runs only when
        // every field passes.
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
    // Converted to the message encoding once, on first use.
    static const std::string text = "入力項目に誤りがあります。"_sj;
    ReportError(text, control);
}

bool CSettingScreen::ReportError(const std::string& textSj, QWidget* control) {
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, textSj);
    FocusControl(control);
    return false;
}

void CSettingScreen::FocusControl(QWidget* control) {
    if (!control) return;
    // A control on a page is focused by its page, after the page is shown.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto* dialog = dynamic_cast<CDialogBase*>(w)) {
            if (dialog != this) {
                if (CTabCtrlCtrl* tab = GetTabCtrl()) {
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
    // The changed flag is set only after the save.
    Data().SetScreenChanged(m_screenNumber, 1);
    return true;
}

void CSettingScreen::OnRegister() {
    if (!CheckBeforeChangedTest()) return;
    // With nothing changed, 登録 closes without running the field checks or saving.
    if (IsChanged() && !RegisterIfValid()) return;
    EndDialog(0);
}

void CSettingScreen::OnBack() {
    if (IsChanged()) {
        static const std::string question =
            "設定データが変更されています、設定データを登録しますか？"_sj;
        const int answer =
            CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        // Cancel keeps the screen open. No closes without storing. Yes registers, but stays open
        // when a check fails.
        if (answer == IDCANCEL) return;
        if (answer == IDYES && !RegisterIfValid()) return;
    }
    EndDialog(0);
}

// ---- Tabbed screens ----

void CSettingScreen::SetupTabs(const std::vector<std::string>& itemTexts,
                               const std::vector<CDialogBase*>& pages, QSize itemSize) {
    auto* tab = Ctrl<CTabCtrlCtrl>(m_tabId);
    tab->DeleteAllItems();
    for (std::size_t i = 0; i < itemTexts.size(); ++i) {
        std::string sj;
        // Tab texts are declared in UTF-8 and converted to CP932 before insertion.
        cp932::FromUtf8(itemTexts[i], sj);
        tab->InsertItem(static_cast<int>(i), sj);
    }
    tab->SetItemSize(itemSize);
    for (CDialogBase* page : pages) tab->AddPage(page);
    // Selecting item 0 by code is followed by an explicit ShowCurrentPage so that the first page
    // is displayed.
    tab->SetCurSel(0);
    tab->ShowCurrentPage();
}

void CSettingScreen::OnTabSelChange() {
    auto* tab = Ctrl<CTabCtrlCtrl>(m_tabId);
    // Focus moves to the tab control before the new page is shown.
    tab->setFocus();
    tab->ShowCurrentPage();
}
