/*
 * Edits the ID negative list in a working copy, m_list, of kEntries code/count entries, shown
 * kPageRows at a time from index m_top. Each row's edits save into m_list when they lose focus,
 * and scrolling repaints the rows from m_list through ShowPage. Before saving, downloading or
 * leaving, the list is sorted with SortNegaList, checked with CheckNegaList and written to the
 * app's store with StoreNegaList. A file read or an upload goes into the store and is then
 * reloaded with LoadNegaList. The code-length edit limits every code edit and cuts the listed
 * codes when it shrinks.
 */
#include "ui/screens/id_card_nega.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/lcmap.h"
#include "platform/message_box.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/dialogs/down_load.h"
#include "ui/dialogs/file_save.h"
#include "ui/dialogs/up_load.h"
#include "ui/screens/setting_screen.h" // SetupNumericRange
#include "ui/shell/quillant_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using Nega = CIdCardNega;

// Row r's edits start at y = 66 + 14r; the scroll bar beside them is kRowStep·kPageRows − 1 tall,
// so it spans all rows.
constexpr int kRowY = 66, kRowStep = 14;

const std::vector<DlgItem>& Items() {
    static const std::vector<DlgItem> items = [] {
        std::vector<DlgItem> v = {
            {10901, Kind::GroupBox, "【ＩＤコード桁数】", 7, 5, 326, 30},
            {Nega::kCodeLengthId, Kind::EditNumeric, "", 15, 17, 24, 13, style::Right | style::Number},
            {10121, Kind::Static, "", 45, 19, 120, 10},
            {10902, Kind::GroupBox, "【ＩＤネガデータ】", 7, 40, 326, 312},
            {10903, Kind::Static, "[ＩＤコード]", 62, 54, 80, 10},
            {10904, Kind::Static, "[発行回数]", 210, 54, 50, 10},
        };
        for (int r = 0; r < Nega::kPageRows; ++r) {
            const int y = kRowY + kRowStep * r;
            v.push_back({Nega::kFirstLabelId + r, Kind::Static, "", 13, y + 2, 48, 10});
            v.push_back({Nega::kFirstCodeId + r, Kind::EditEnglish, "", 62, y, 140, 13});
            v.push_back({Nega::kFirstCountId + r, Kind::EditNumeric, "", 210, y, 24, 13,
                         style::Right | style::Number});
        }
        const std::vector<DlgItem> rest = {
            {Nega::kScrollId, Kind::ScrollBarCtrl, "", 240, kRowY, 10, kRowStep * Nega::kPageRows - 1,
             style::Vertical},
            {10905, Kind::Static, "※「ＩＤコード」の入力範囲は、半角英数（0～9、A～Z、a～z）", 7, 356, 326, 10},
            {Nega::kReadFileId, Kind::ButtonCtrl, "ファイル読込", 7, 372, 54, 16},
            {Nega::kSaveFileId, Kind::ButtonCtrl, "ファイル保存", 63, 372, 54, 16},
            {Nega::kDownloadId, Kind::ButtonCtrl, "ダウンロード", 119, 372, 54, 16},
            {Nega::kUploadId, Kind::ButtonCtrl, "アップロード", 175, 372, 54, 16},
            {Nega::kClearAllId, Kind::ButtonCtrl, "全てクリア", 231, 372, 50, 16},
            {IDC_BACK, Kind::ButtonCtrl, "戻る", 283, 372, 50, 16},
        };
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    }();
    return items;
}

const DlgTemplate kTemplate{
    .number = 230, .caption = "ＩＤカード － ネガ登録", .cx = 340, .cy = 394, .items = Items()};

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The first n bytes of a CP932 text, never half a double-byte character.
std::string CutCode(const std::string& code, int n) {
    // Stops before a character that would cross the limit: for "AB" followed by a double-byte
    // character and n = 3, that character would end at byte 4, so "AB" is returned.
    std::size_t i = 0;
    // A negative n is treated as 0 and gives an empty text.
    const std::size_t limit = At(std::max(0, n));
    while (i < code.size()) {
        const auto c = static_cast<unsigned char>(code[i]);
        // Bytes 0x81–0x9F and 0xE0–0xFC start a two-byte CP932 character, and every other byte is
        // a character on its own.
        const std::size_t width = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        if (i + width > limit) break;
        i += width;
    }
    return code.substr(0, i);
}

CQuillantApp& App() { return *AfxGetApp(); }

} // namespace

CIdCardNega::CIdCardNega() : CDialogBase(kTemplate), m_list(At(kEntries)) {
    MapScroll(kScrollId, [this](int, int code, int pos) { OnVScroll(code, pos); });
    MapCommand(IDC_BACK, &CIdCardNega::OnBack);
    MapCommand(kReadFileId, &CIdCardNega::OnReadFile);
    MapCommand(kSaveFileId, &CIdCardNega::OnSaveFile);
    MapCommand(kDownloadId, &CIdCardNega::OnDownload);
    MapCommand(kUploadId, &CIdCardNega::OnUpload);
    MapCommand(kClearAllId, &CIdCardNega::OnClearAll);
    MapNotify(EN_KILLFOCUS, kCodeLengthId, &CIdCardNega::OnKillFocusCodeLength);
    // A row's code and count edits share OnKillFocusRow, which tells them apart by id range.
    MapNotifyRange(EN_KILLFOCUS, kFirstCodeId, kFirstCodeId + kPageRows - 1, &CIdCardNega::OnKillFocusRow);
    MapNotifyRange(EN_KILLFOCUS, kFirstCountId, kFirstCountId + kPageRows - 1, &CIdCardNega::OnKillFocusRow);
}

bool CIdCardNega::OnInitDialog() {
    CDialogBase::OnInitDialog();
    LoadSettings();
    return true;
}

void CIdCardNega::LoadSettings() {
    const CDataConfig& data = App().m_data;
    m_top = 0;
    SetupNumericRange(*Ctrl<CEditNumericCtrl>(kCodeLengthId), data, key::IdNegaLen);
    SetDlgItemText(10121, data.GetRangeHint(key::IdNegaLen));
    // The bar's positions are list indices of the first shown row, from 0 to kLastTop.
    Ctrl<CScrollBarCtrl>(kScrollId)->SetScrollRange(0, kLastTop);
    m_codeLimit = data.GetInt(key::IdNegaLen);
    for (int r = 0; r < kPageRows; ++r) {
        auto* code = Ctrl<CEditEnglishNmericCtrl>(kFirstCodeId + r);
        code->SetLimitText(m_codeLimit);
        code->SetAllowAsterisk(false);
        auto* count = Ctrl<CEditNumericCtrl>(kFirstCountId + r);
        SetupNumericRange(*count, data, key::IdCount);
        // An entry without a count stays without one until the check names it.
        count->SetEditEmptyAllowed(true);
    }
    LoadNegaList();
}

void CIdCardNega::ClearNegaList() { m_list.assign(At(kEntries), TYPE_NEGA{}); }

void CIdCardNega::LoadNegaList() {
    const CDataConfig& data = App().m_data;
    Ctrl<CEditNumericCtrl>(kCodeLengthId)->SetValue(data.GetInt(key::IdNegaLen));
    ClearNegaList();
    // Entries are read 1-based up to the first empty code; stored entries after that gap are not
    // loaded, though IsNegaChanged still compares them.
    for (int i = 1; i <= kEntries; ++i) {
        std::string code = data.GetStringAt(key::IdNega, i);
        if (code.empty()) break;
        m_list[At(i - 1)] = {std::move(code), data.GetIntAt(key::IdCount, i)};
    }
    ShowPage(0, kNoFocus);
}

void CIdCardNega::ShowPage(int top, int focusMode) {
    int focusRow = 0;
    // A start past the last full page is pulled back to kLastTop, and focus goes to row top %
    // kPageRows, which is the requested entry's row when kLastTop is a multiple of kPageRows;
    // otherwise the requested entry becomes the first row.
    if (top + kPageRows > kEntries) {
        focusRow = top % kPageRows;
        top = kLastTop;
    }
    top = std::max(0, top);
    for (int r = 0; r < kPageRows; ++r) {
        const TYPE_NEGA& entry = m_list[At(top + r)];
        char label[32];
        // The 1-based entry number is mapped to full width, left-aligned and space-padded to at
        // least eight bytes, then followed by the colon.
        std::snprintf(label, sizeof label, "%-8s", CCommon::MapNumber(top + r + 1, LCMAP_FULLWIDTH).c_str());
        static const std::string colon = "："_sj;
        SetDlgItemText(kFirstLabelId + r, label + colon);
        Ctrl<CEditField>(kFirstCodeId + r)->SetText(entry.code);
        Ctrl<CEditNumericCtrl>(kFirstCountId + r)->SetValue(entry.count);
    }
    m_top = top;
    if (focusMode == kFocusCode) GotoDlgCtrl(kFirstCodeId + focusRow);
    if (focusMode == kFocusCount) GotoDlgCtrl(kFirstCountId + focusRow);
    // The bar is repositioned here too, so Refuse and the loaders keep it in step with the rows.
    Ctrl<CScrollBarCtrl>(kScrollId)->SetScrollPos(m_top);
}

void CIdCardNega::OnVScroll(int code, int pos) {
    auto* bar = Ctrl<CScrollBarCtrl>(kScrollId);
    int target = bar->GetScrollPos();
    switch (code) {
    case SB_LINEUP: target -= 1; break;
    case SB_LINEDOWN: target += 1; break;
    case SB_PAGEUP: target -= kPageRows; break;
    case SB_PAGEDOWN: target += kPageRows; break;
    case SB_THUMBPOSITION: target = pos; break;
    case SB_TOP: target = 0; break;
    case SB_BOTTOM: target = kLastTop; break;
    default: return; // no live tracking while the thumb is dragged
    }
    target = std::clamp(target, 0, kLastTop);
    bar->SetScrollPos(target);
    // The rows are repainted only when the first shown entry actually changes.
    if (target != m_top) ShowPage(target, kNoFocus);
}

void CIdCardNega::OnKillFocusRow(int id) {
    // Any id at or above kFirstCountId is taken as a count edit, and any lower id as a code edit.
    const int row = id >= kFirstCountId ? id - kFirstCountId : id - kFirstCodeId;
    // Uses the m_top still in effect, so the edits go into the entry they were showing before any
    // repaint replaces the fields.
    TYPE_NEGA& entry = m_list[At(m_top + row)];
    entry.code = Ctrl<CEditField>(kFirstCodeId + row)->GetText();
    entry.count = Ctrl<CEditNumericCtrl>(kFirstCountId + row)->GetValue();
}

void CIdCardNega::OnKillFocusCodeLength() {
    auto* edit = Ctrl<CEditNumericCtrl>(kCodeLengthId);
    // The lower bound is the edit's own minimum; ApplyCodeLength then clamps again to
    // 1..kMaxCodeLength.
    edit->SetValue(std::clamp(edit->GetValue(), edit->GetEditMin(), kMaxCodeLength));
    ApplyCodeLength();
}

int CIdCardNega::CodeLength() const { return Ctrl<CEditNumericCtrl>(kCodeLengthId)->GetValue(); }

void CIdCardNega::ApplyCodeLength() {
    auto* edit = Ctrl<CEditNumericCtrl>(kCodeLengthId);
    const int length = std::clamp(edit->GetValue(), 1, kMaxCodeLength);
    edit->SetValue(length);
    if (length == m_codeLimit) return;
    // Shrinking cuts every listed code, on all pages, to the new byte length with CutCode; growing
    // leaves codes as they are, and cut characters do not come back.
    if (length < m_codeLimit)
        for (TYPE_NEGA& entry : m_list)
            if (!entry.code.empty()) entry.code = CutCode(entry.code, length);
    m_codeLimit = length;
    for (int r = 0; r < kPageRows; ++r) Ctrl<CEditField>(kFirstCodeId + r)->SetLimitText(length);
    ShowPage(m_top, kNoFocus);
}

void CIdCardNega::SortNegaList() {
    const int length = CodeLength();
    const int width = std::clamp(length, 0, kMaxCodeLength);
    // Code fitted to the length, then the count: sorting the keys orders by
    // code, then by count.
    std::vector<std::string> keys;
    keys.reserve(m_list.size());
    for (const TYPE_NEGA& entry : m_list) {
        // Entries with neither a code nor a count of 1 or more are dropped, and every kept entry
        // moves to the front.
        if (entry.code.empty() && entry.count < 1) continue;
        std::string key = CCommon::FitString(entry.code, 0, " ", width);
        if (entry.count < 0) {
            key += "  ";
        } else {
            char count[16];
            // With width 4, code "AB" and count 3, the key is "AB" fitted to four bytes followed
            // by "03"; a count above 99 makes a longer key.
            std::snprintf(count, sizeof count, "%02d", entry.count);
            key += count;
        }
        keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end());
    ClearNegaList();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        std::string code = keys[k].substr(0, At(width));
        // A code that was all spaces becomes empty, since find_last_not_of gives npos and npos + 1
        // is 0.
        code.erase(code.find_last_not_of(' ') + 1);
        const std::string count = keys[k].substr(At(width));
        // The two spaces of a missing count are not numeric and turn back into -1.
        m_list[k] = {std::move(code), CCommon::IsNumeric(count) ? std::atoi(count.c_str()) : -1};
    }
    ShowPage(0, kNoFocus);
}

bool CIdCardNega::IsAlphanumeric(const std::string& code) { return CEditEnglishNmericCtrl::CheckText(code, false); }

bool CIdCardNega::Refuse(const std::string& textSj, int entry, int focusMode) {
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, textSj);
    // Shows the page starting at the failing entry, with focus on its code or count.
    ShowPage(entry, focusMode);
    return false;
}

bool CIdCardNega::CheckNegaList() {
    static const std::string wrong = "入力項目に誤りがあります。"_sj;
    for (int k = 0; k < kEntries; ++k) {
        const TYPE_NEGA& entry = m_list[At(k)];
        // A code with count -1 gets focus on its count; a count with an empty code gets focus on
        // its code.
        if (!entry.code.empty() && entry.count == -1) return Refuse(wrong, k, kFocusCount);
        if (entry.code.empty() && entry.count >= 0) return Refuse(wrong, k, kFocusCode);
    }
    const int length = CodeLength();
    int used = 0;
    while (used < kEntries && !m_list[At(used)].code.empty()) ++used;
    for (int k = 0; k < used; ++k) {
        const std::string& code = m_list[At(k)].code;
        // Each code must be exactly as many bytes as the code-length edit shows.
        if (static_cast<int>(code.size()) != length)
            return Refuse("入力項目の桁数に誤りがあります。"_sj, k, kFocusCode);
        if (!IsAlphanumeric(code)) return Refuse(wrong, k, kFocusCode);
    }
    // The list is sorted: equal codes stand next to each other.
    for (int k = 0; k + 1 < used; ++k)
        if (m_list[At(k)].code == m_list[At(k + 1)].code)
            return Refuse("ネガデータの"_sj + std::to_string(k + 1) + "と"_sj + std::to_string(k + 2) +
                              "が重複しています。"_sj,
                          k, kFocusCode);
    return true;
}

void CIdCardNega::StoreNegaList() {
    CDataConfig& data = App().m_data;
    // Every entry is written, blanks included, so store entries beyond the list's end are
    // overwritten.
    data.SetInt(key::IdNegaLen, CodeLength(), 0);
    for (int k = 0; k < kEntries; ++k) {
        data.SetStringAt(key::IdNega, k + 1, m_list[At(k)].code, 0);
        data.SetIntAt(key::IdCount, k + 1, m_list[At(k)].count, 0);
    }
}

bool CIdCardNega::IsNegaChanged() {
    // Sorting reorders m_list and returns the view to page 0 even when nothing changed.
    SortNegaList();
    const CDataConfig& data = App().m_data;
    if (CodeLength() != data.GetInt(key::IdNegaLen)) return true;
    // Every entry counts, also those after the first empty one.
    for (int k = 0; k < kEntries; ++k) {
        const TYPE_NEGA& entry = m_list[At(k)];
        if (entry.code != data.GetStringAt(key::IdNega, k + 1)) return true;
        if (entry.count != data.GetIntAt(key::IdCount, k + 1)) return true;
    }
    return false;
}

void CIdCardNega::OnReadFile() {
    std::string path;
    // Leaving the prompt without a file does nothing.
    if (!GetFilePrompt()->OpenFile(CCommon::GetFileFilter(1), {}, {}, path)) return;
    CQuillantApp& app = App();
    CDataConfig& data = app.m_data;
    // The store's list as it was, for a file that cannot be read.
    const int lengthBefore = data.GetInt(key::IdNegaLen);
    std::vector<TYPE_NEGA> before(At(kEntries));
    for (int k = 0; k < kEntries; ++k)
        before[At(k)] = {data.GetStringAt(key::IdNega, k + 1), data.GetIntAt(key::IdCount, k + 1)};

    int result = 0;
    std::vector<std::uint8_t> bytes;
    // If the file cannot be loaded, the read is skipped and the result stays 0.
    if (CArchiveReader::LoadFile(path, bytes) == 0) {
        app.m_dataInit.InitIdNega();
        try {
            CArchiveReader ar(std::move(bytes));
            result = app.m_fileIO.ReadFile(ar);
        } catch (const CArchiveException&) {
            result = 0;
        }
    }
    // Any result other than 1 restores the snapshot and leaves m_list and the fields as they were.
    if (result != 1) {
        data.SetInt(key::IdNegaLen, lengthBefore, 0);
        for (int k = 0; k < kEntries; ++k) {
            data.SetStringAt(key::IdNega, k + 1, before[At(k)].code, 0);
            data.SetIntAt(key::IdCount, k + 1, before[At(k)].count, 0);
        }
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, "ファイル読込処理に失敗しました。"_sj);
        return;
    }
    // On success the working list, unsaved edits included, is replaced from the store, and the
    // code-length limits are applied to the rows.
    LoadNegaList();
    ApplyCodeLength();
}

bool CIdCardNega::SaveNegaFile() {
    // The store is written before the save dialog opens, and true is returned whatever that dialog
    // does.
    if (!CheckNegaList()) return false;
    StoreNegaList();
    CFileSave dlg;
    dlg.m_negaList = 1;
    dlg.DoModal();
    return true;
}

void CIdCardNega::OnSaveFile() {
    // Sorting first puts equal codes next to each other, as CheckNegaList expects.
    SortNegaList();
    SaveNegaFile();
}

void CIdCardNega::OnDownload() {
    SortNegaList();
    // A list that fails the check is neither stored nor downloaded.
    if (!CheckNegaList()) return;
    StoreNegaList();
    CDownLoad dlg;
    dlg.SetNegaMode(1);
    dlg.DoModal();
}

void CIdCardNega::OnUpload() {
    CUpLoad dlg;
    dlg.SetNegaMode(1);
    dlg.DoModal();
    // Only a finished upload reloads the list; otherwise the working copy stays as it was.
    if (dlg.IsUploaded()) {
        LoadNegaList();
        ApplyCodeLength();
    }
}

void CIdCardNega::OnClearAll() {
    static const std::string question = "設定データをクリアします。よろしいですか？"_sj;
    if (CCommon::ShowMessage(0, MB_YESNO, MB_ICONQUESTION, question) != IDYES) return;
    // Clears only the working list; the store keeps its data until a save.
    ClearNegaList();
    ShowPage(0, kNoFocus);
}

void CIdCardNega::OnBack() {
    if (IsNegaChanged()) {
        static const std::string question = "設定データが変更されています。保存しますか？"_sj;
        const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        if (answer == IDCANCEL) return;
        // Yes saves through SaveNegaFile and stays open when the check fails; No closes and
        // discards the working list.
        if (answer == IDYES && !SaveNegaFile()) return;
    }
    EndDialog(0);
}

LRESULT CIdCardNega::OnNextField(WPARAM wParam, LPARAM lParam) {
    // The scroll bar between the last row and the buttons takes no focus.
    if (static_cast<int>(wParam) == kFirstCountId + kPageRows - 1) {
        // From the last row's count edit, focus jumps straight to the read-file button.
        GotoDlgCtrl(kReadFileId);
        return 0;
    }
    return CDialogBase::OnNextField(wParam, lParam);
}

LRESULT CIdCardNega::OnPrevField(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == kReadFileId) {
        // The reverse step: from the read-file button back to the last row's count edit.
        GotoDlgCtrl(kFirstCountId + kPageRows - 1);
        return 0;
    }
    return CDialogBase::OnPrevField(wParam, lParam);
}
