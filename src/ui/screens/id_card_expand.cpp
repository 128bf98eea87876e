/*
 * Copies the ID card screen's extended data into rank-code rows with price-band combos, a grid of
 * ID code swap entries and positive-data edits, using the rank, ID code and company lengths the
 * screen reports. Closing through the back button compares every field with the screen's copy.
 * After a Yes it validates with CheckInput and writes the fields back into that copy with
 * WriteBack, flagging the screen's rank or company mark when texts differ. When the INI flag is
 * off, the rank and positive parts are disabled and skipped by the checks, leaving only the swap
 * table editable and checked.
 */
#include "ui/screens/id_card_expand.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/screens/c34_id_card.h"
#include "ui/screens/setting_screen.h" // SetupNumericRange
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = C34_IdCard::kRankRows;
constexpr int kSwaps = C34_IdCard::kSwapEntries;
constexpr int kShown = CIdCardExpand::kShownPositive;
// Their combos are disabled in LoadSettings and so are exempt from the index-0 check in
// CheckInput.
constexpr int kProtectedBands = 3; // rows 0 to 2 are price A to C of the screen

constexpr const char* kRowLabels[kRows] = {"０ ：", "１ ：", "２ ：", "３ ：", "４ ：", "５ ：", "６ ：", "７ ：",
                                           "８ ：", "９ ：", "Ａ ：", "Ｂ ：", "Ｃ ：", "Ｄ ：", "Ｅ ：", "Ｆ ："};
constexpr const char* kDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr const char* kPositiveLabels[kShown] = {"１　：", "２　：", "３　：", "４　：",
                                                 "５　：", "６　：", "７　：", "８　："};

// Swap entry n sits in column n % 10 and row n / 10 of the grid, so row 0 column 0 stays empty;
// entry 23 lands at x = 232 + 26·3 = 310, y = 32 + 16·2 = 64.
constexpr int kSwapX = 232, kSwapStep = 26, kSwapY = 32, kSwapRowStep = 16;

const std::vector<DlgItem>& Items() {
    // The vector is built once, on the first call, and the same instance is returned afterwards.
    static const std::vector<DlgItem> items = [] {
        std::vector<DlgItem> v = {
            {10101, Kind::GroupBox, "【ランクコード／価格ランク】", 7, 5, 190, 290},
            {10102, Kind::Static, "[ランクコード]", 33, 18, 70, 10},
            {10103, Kind::Static, "[価格ランク]", 118, 18, 70, 10},
        };
        for (int r = 0; r < kRows; ++r) {
            // Row r starts at y = 31 + 16r, so row 15 sits at 271, inside the group box that ends
            // at 295.
            const int y = 31 + 16 * r;
            v.push_back({10104 + r, Kind::Static, kRowLabels[r], 11, y + 2, 21, 10});
            v.push_back({CIdCardExpand::kFirstRankId + r, Kind::EditEnglish, "", 33, y, 80, 13});
            v.push_back({CIdCardExpand::kFirstBandId + r, Kind::ComboBoxCtrl, "", 118, y, 70, 80});
        }
        v.push_back({10901, Kind::GroupBox, "【ＩＤコード入替設定】", 203, 5, 290, 150});
        // Column headings 0 to 9 match each swap entry's n % 10, and the seven row headings below
        // match n / 10.
        for (int c = 0; c < 10; ++c)
            v.push_back({10902 + c, Kind::Static, kDigits[c], kSwapX + kSwapStep * c + 6, 18, 12, 10});
        for (int r = 0; r < 7; ++r)
            v.push_back({10912 + r, Kind::Static, kDigits[r], 212, kSwapY + kSwapRowStep * r + 2, 12, 10});
        for (int n = 1; n <= kSwaps; ++n)
            v.push_back({CIdCardExpand::kFirstSwapId + n - 1, Kind::EditNumeric, "", kSwapX + kSwapStep * (n % 10),
                         kSwapY + kSwapRowStep * (n / 10), 22, 13, style::Right | style::Number});
        v.push_back({10120, Kind::GroupBox, "【ＩＤポジデータ】", 203, 160, 290, 135});
        for (int k = 0; k < kShown; ++k) {
            // Positive entry k starts at y = 174 + 15k, so entry 8 (k = 7) sits at 279, inside the
            // group box from 160 to 295.
            const int y = 174 + 15 * k;
            v.push_back({10121 + k, Kind::Static, kPositiveLabels[k], 212, y + 2, 30, 10});
            v.push_back({CIdCardExpand::kFirstPositiveId + k, Kind::EditEnglish, "", 244, y, 160, 13});
        }
        v.push_back({10129, Kind::Static,
                     "※「ランクコード」「ＩＤポジデータ」の入力範囲は、半角英数（0～9、A～Z、a～z、ワイルドカード｢*｣）", 7,
                     300, 486, 10});
        v.push_back({IDC_BACK, Kind::ButtonCtrl, "前画面", 443, 316, 50, 16});
        return v;
    }();
    return items;
}

const DlgTemplate kTemplate{
    .number = 144, .caption = "ＩＤカード － 拡張機能", .cx = 500, .cy = 338, .items = Items()};

// Rank codes and positive data may hold the wildcard.
bool IsCodeText(const std::string& text) { return CEditEnglishNmericCtrl::CheckText(text, true); }

// Converts an int index to std::size_t for subscripts into the screen's data arrays.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

} // namespace

CIdCardExpand::CIdCardExpand(C34_IdCard& owner) : CDialogBase(kTemplate), m_owner(owner) {
    MapCommand(IDC_BACK, &CIdCardExpand::OnBack);
}

bool CIdCardExpand::OnInitDialog() {
    CDialogBase::OnInitDialog();
    LoadSettings();
    return true;
}

std::string CIdCardExpand::TextOf(int id) const { return Ctrl<CEditField>(id)->GetText(); }

void CIdCardExpand::LoadSettings() {
    CQuillantApp& app = *AfxGetApp();
    // A reference to the owner's working copy, not a snapshot: WriteBack later changes the same
    // data.
    const C34_IdCard::ExtendedData& data = m_owner.Extended();
    m_rankLength = m_owner.LengthOf(C34_IdCard::kRankLenId);
    // Only the INI value 1 enables rank rows and positive data; any other value leaves them
    // disabled.
    m_extendedRows = app.m_ini.m_idCardExpand == 1;
    for (int r = 0; r < kRows; ++r) {
        auto* edit = Ctrl<CEditEnglishNmericCtrl>(kFirstRankId + r);
        edit->SetLimitText(m_rankLength);
        edit->SetAllowAsterisk(true);
        edit->SetText(data.rankCodes[At(r)]);
    }
    for (int r = 0; r < kRows; ++r) {
        auto* combo = Ctrl<QComboBox>(kFirstBandId + r);
        combo->clear();
        for (const std::string& name : app.m_lists.m_priceBandNames) combo->addItem(FromSj(name));
        const int rank = data.priceRanks[At(r)];
        // A stored rank outside the combo's entries leaves the combo without a selection, which
        // IsChanged and WriteBack then treat as unchanged.
        combo->setCurrentIndex(rank >= 0 && rank < combo->count() ? rank : -1);
        // Their bands are shown for reference but cannot be changed here.
        if (r < kProtectedBands) combo->setEnabled(false);
    }
    const CDataConfig& store = app.m_data;
    for (int n = 1; n <= kSwaps; ++n) {
        auto* edit = Ctrl<CEditNumericCtrl>(kFirstSwapId + n - 1);
        // Each swap edit takes its range from the store's IdCodeShuffle key.
        SetupNumericRange(*edit, store, key::IdCodeShuffle);
        edit->SetValue(data.swap[At(n - 1)]);
    }
    // Positive entries are limited to the screen's ID code length, while rank codes use the
    // separate rank length read above.
    const int idLength = m_owner.GetIdCodeLength();
    for (int k = 0; k < kShown; ++k) {
        auto* edit = Ctrl<CEditEnglishNmericCtrl>(kFirstPositiveId + k);
        edit->SetLimitText(idLength);
        edit->SetAllowAsterisk(true);
        edit->SetText(data.positive[At(k)]);
    }
    // Only the swap table stays enabled; the disabled fields still hold the loaded data, which
    // IsChanged compares and WriteBack writes unchanged.
    if (!m_extendedRows) {
        std::vector<int> ids = {10101, 10102, 10103, 10120, 10129};
        for (int r = 0; r < kRows; ++r) ids.insert(ids.end(), {10104 + r, kFirstRankId + r, kFirstBandId + r});
        for (int k = 0; k < kShown; ++k) ids.insert(ids.end(), {10121 + k, kFirstPositiveId + k});
        for (int id : ids) GetDlgItem(id)->setEnabled(false);
    }
}

bool CIdCardExpand::IsChanged() const {
    const C34_IdCard::ExtendedData& data = m_owner.Extended();
    // Every field is compared whatever m_extendedRows says.
    for (int r = 0; r < kRows; ++r)
        if (TextOf(kFirstRankId + r) != data.rankCodes[At(r)]) return true;
    for (int r = 0; r < kRows; ++r) {
        // A stored band no entry stands for shows none and counts as unchanged.
        const int shown = Ctrl<QComboBox>(kFirstBandId + r)->currentIndex();
        if (shown >= 0 && shown != data.priceRanks[At(r)]) return true;
    }
    for (int n = 1; n <= kSwaps; ++n)
        if (Ctrl<CEditNumericCtrl>(kFirstSwapId + n - 1)->GetValue() != data.swap[At(n - 1)]) return true;
    for (int k = 0; k < kShown; ++k)
        if (TextOf(kFirstPositiveId + k) != data.positive[At(k)]) return true;
    return false;
}

// Shows the error, moves focus to the offending field and returns false, so a check can end with
// return Refuse(...).
bool CIdCardExpand::Refuse(const std::string& textSj, int focusId) {
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, textSj);
    GotoDlgCtrl(focusId);
    return false;
}

bool CIdCardExpand::CheckInput() {
    static const std::string wrong = "入力項目に誤りがあります。"_sj;
    static const std::string digits = "入力項目の桁数に誤りがあります。"_sj;
    // Rows the user cannot edit are not checked.
    if (m_extendedRows) {
        // Checks run in order: rank rows, rank duplicates, swap entries, swap duplicates, then
        // positive data; the first failure stops the check.
        for (int r = 0; r < kRows; ++r) {
            const std::string code = TextOf(kFirstRankId + r);
            // An empty rank code is allowed and also skips its band check.
            if (code.empty()) continue;
            // Length is checked before characters, so a code of the wrong length gets the
            // digit-count message even if it holds invalid characters.
            if (static_cast<int>(code.size()) != m_rankLength) return Refuse(digits, kFirstRankId + r);
            if (!IsCodeText(code)) return Refuse(wrong, kFirstRankId + r);
            auto* combo = Ctrl<QComboBox>(kFirstBandId + r);
            // Index 0 is refused for any editable row that has a code.
            if (combo->isEnabled() && combo->currentIndex() == 0) return Refuse(wrong, kFirstBandId + r);
        }
        for (int i = 0; i < kRows; ++i) {
            const std::string a = TextOf(kFirstRankId + i);
            if (a.empty()) continue;
            for (int j = i + 1; j < kRows; ++j)
                if (a == TextOf(kFirstRankId + j)) {
                    char text[64];
                    // Rows are named in hex to match their labels: equal codes in rows 10 and 12
                    // are reported as A and C, and focus goes to the later row.
                    std::snprintf(text, sizeof text, "%X", i);
                    const std::string first = text;
                    std::snprintf(text, sizeof text, "%X", j);
                    return Refuse("ランクコードの"_sj + first + "と"_sj + text + "が重複しています。"_sj,
                                  kFirstRankId + j);
                }
        }
    }
    // Swap entries are validated even when the rank and positive parts are off.
    for (int n = 1; n <= kSwaps; ++n)
        if (!Ctrl<CEditNumericCtrl>(kFirstSwapId + n - 1)->CheckValue()) return Refuse(wrong, kFirstSwapId + n - 1);
    std::vector<int> swap;
    for (int n = 1; n <= kSwaps; ++n) swap.push_back(Ctrl<CEditNumericCtrl>(kFirstSwapId + n - 1)->GetValue());
    // All swap values must differ pairwise; if entries 3 and 7 are equal, the message names 3 and
    // 7 and focus goes to entry 7.
    for (int i = 0; i < kSwaps; ++i)
        for (int j = i + 1; j < kSwaps; ++j)
            if (swap[At(i)] == swap[At(j)])
                return Refuse("ＩＤコード入替設定の"_sj + std::to_string(i + 1) + "と"_sj + std::to_string(j + 1) +
                                  "が重複しています。"_sj,
                              kFirstSwapId + j);
    if (!m_extendedRows) return true;

    const int idLength = m_owner.GetIdCodeLength();
    bool extraRows = false;
    // Only entries 2 to 8 decide which rule applies; a lone first entry falls to the shorter rule
    // below.
    for (int k = 1; k < kShown; ++k) extraRows = extraRows || !TextOf(kFirstPositiveId + k).empty();
    if (extraRows) {
        // In the multi-entry case every non-empty entry, the first included, must be exactly the
        // ID code length.
        for (int k = 0; k < kShown; ++k) {
            const std::string text = TextOf(kFirstPositiveId + k);
            if (text.empty()) continue;
            if (static_cast<int>(text.size()) != idLength) return Refuse(digits, kFirstPositiveId + k);
            if (!IsCodeText(text)) return Refuse(wrong, kFirstPositiveId + k);
        }
        for (int i = 0; i < kShown; ++i) {
            const std::string a = TextOf(kFirstPositiveId + i);
            if (a.empty()) continue;
            for (int j = i + 1; j < kShown; ++j)
                if (a == TextOf(kFirstPositiveId + j))
                    return Refuse("ＩＤポジデータの"_sj + std::to_string(i + 1) + "と"_sj + std::to_string(j + 1) +
                                      "が重複しています。"_sj,
                                  kFirstPositiveId + j);
        }
        return true;
    }
    const std::string first = TextOf(kFirstPositiveId);
    if (first.empty()) return true;
    const int length = static_cast<int>(first.size());
    // A lone first entry may have either the company length or the ID code length: with 4 and 10
    // it accepts 4 or 10 characters and refuses 5.
    if (length != m_owner.LengthOf(C34_IdCard::kCompanyLenId) && length != idLength)
        return Refuse(digits, kFirstPositiveId);
    if (!IsCodeText(first)) return Refuse(wrong, kFirstPositiveId);
    return true;
}

void CIdCardExpand::WriteBack() {
    C34_IdCard::ExtendedData& data = m_owner.Extended();
    for (int r = 0; r < kRows; ++r) {
        const std::string text = TextOf(kFirstRankId + r);
        // Any differing rank text sets the mark, and nothing here resets it.
        if (text != data.rankCodes[At(r)]) m_owner.RankMark() = C34_IdCard::kWrittenBack;
        data.rankCodes[At(r)] = text;
    }
    for (int r = 0; r < kRows; ++r) {
        const int shown = Ctrl<QComboBox>(kFirstBandId + r)->currentIndex();
        // A combo without a selection leaves the stored band as it was.
        if (shown >= 0) data.priceRanks[At(r)] = shown;
    }
    // Swap values are copied without comparison and set no mark.
    for (int n = 1; n <= kSwaps; ++n) data.swap[At(n - 1)] = Ctrl<CEditNumericCtrl>(kFirstSwapId + n - 1)->GetValue();
    for (int k = 0; k < kShown; ++k) {
        const std::string text = TextOf(kFirstPositiveId + k);
        if (text != data.positive[At(k)]) m_owner.CompanyMark() = C34_IdCard::kWrittenBack;
        data.positive[At(k)] = text;
    }
}

void CIdCardExpand::OnBack() {
    if (IsChanged()) {
        static const std::string question = "設定データが変更されています、設定データを反映しますか？"_sj;
        const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        if (answer == IDCANCEL) return;
        // No closes without writing back, so the screen's copy stays as it was.
        if (answer == IDYES) {
            if (!CheckInput()) return;
            WriteBack();
        }
    }
    // Every closing path ends the dialog with 0.
    EndDialog(0);
}
