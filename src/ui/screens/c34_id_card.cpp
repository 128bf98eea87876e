/*
 * Builds the ID card settings screen: a position and length pair for each part of the ID code, the
 * expiry comparison radio, the usable company and the three price-band rank codes. Rank codes and
 * positive data are edited in m_extended, a copy read from the store in LoadSettings. A custom
 * field reports a change when that copy differs from the store and writes it back whole on save.
 * Kill-focus handlers copy edits into the copy, set the edit marks and, when a length changes,
 * clear entries that no longer fit. CheckInput validates the format, then the company, then the
 * rank codes; the extended functions dialog works on the same copy through the public accessors.
 */
#include "ui/screens/c34_id_card.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/screens/id_card_expand.h"
#include "ui/screens/id_card_nega.h"

#include <algorithm>
#include <utility>

namespace {

constexpr unsigned kNumber = style::Right | style::Number;

constexpr DlgItem kItems[] = {
    {10901, Kind::GroupBox, "【ＩＤフォーマット】", 7, 5, 330, 152},
    {10902, Kind::Static, "[開始位置]", 92, 17, 50, 10},
    {10903, Kind::Static, "[桁数]", 150, 17, 40, 10},
    {10904, Kind::Static, "会社コード　：", 15, 32, 75, 10},
    {10905, Kind::Static, "所属コード　：", 15, 48, 75, 10},
    {10906, Kind::Static, "個人コード　：", 15, 64, 75, 10},
    {10907, Kind::Static, "再発行回数　：", 15, 80, 75, 10},
    {10908, Kind::Static, "ランクコード：", 15, 96, 75, 10},
    {10909, Kind::Static, "有効期限　　：", 15, 112, 75, 10},
    {10910, Kind::Static, "（照合方法）", 92, 128, 56, 10},
    {10911, Kind::Static, "※「開始位置」の入力範囲は、半角数字（1～69）", 15, 143, 300, 10},
    {10101, Kind::Static, "", 186, 32, 120, 10},
    {10102, Kind::Static, "", 186, 48, 120, 10},
    {10103, Kind::Static, "", 186, 64, 120, 10},
    {10104, Kind::Static, "", 186, 80, 120, 10},
    {10105, Kind::Static, "", 186, 96, 120, 10},
    {10106, Kind::Static, "（0、4、6）", 186, 112, 120, 10},
    {10201, Kind::EditNumeric, "", 96, 30, 30, 13, kNumber},
    {10207, Kind::EditNumeric, "", 150, 30, 30, 13, kNumber},
    {10202, Kind::EditNumeric, "", 96, 46, 30, 13, kNumber},
    {10208, Kind::EditNumeric, "", 150, 46, 30, 13, kNumber},
    {10203, Kind::EditNumeric, "", 96, 62, 30, 13, kNumber},
    {10209, Kind::EditNumeric, "", 150, 62, 30, 13, kNumber},
    {10204, Kind::EditNumeric, "", 96, 78, 30, 13, kNumber},
    {10210, Kind::EditNumeric, "", 150, 78, 30, 13, kNumber},
    {10401, Kind::RadioCtrl, "以下", 150, 127, 40, 12, style::Group},
    {10402, Kind::RadioCtrl, "未満", 195, 127, 40, 12},
    {10205, Kind::EditNumeric, "", 96, 94, 30, 13, kNumber},
    {10211, Kind::EditNumeric, "", 150, 94, 30, 13, kNumber},
    {10206, Kind::EditNumeric, "", 96, 110, 30, 13, kNumber},
    {10212, Kind::EditNumeric, "", 150, 110, 30, 13, kNumber},
    {10912, Kind::GroupBox, "【会社・価格ランク】", 7, 162, 330, 32},
    {10913, Kind::Static, "利用可能会社　：", 15, 177, 75, 10},
    {10213, Kind::EditEnglish, "", 96, 175, 130, 13},
    {10914, Kind::GroupBox, "【ランクコード】", 7, 199, 330, 72},
    {10915, Kind::Static, "価格Ａ　：", 15, 213, 75, 10},
    {10916, Kind::Static, "価格Ｂ　：", 15, 229, 75, 10},
    {10917, Kind::Static, "価格Ｃ　：", 15, 245, 75, 10},
    {10918, Kind::Static, "※入力範囲は、半角英数（0～9、A～Z、a～z）", 15, 259, 300, 10},
    {10214, Kind::EditEnglish, "", 96, 211, 80, 13},
    {10215, Kind::EditEnglish, "", 96, 227, 80, 13},
    {10216, Kind::EditEnglish, "", 96, 243, 80, 13},
    {10001, Kind::ButtonCtrl, "拡張機能", 7, 280, 55, 16},
    {10002, Kind::ButtonCtrl, "ネガ登録", 67, 280, 55, 16},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 227, 280, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 287, 280, 50, 16},
};

constexpr DlgTemplate kTemplate{.number = 143, .caption = "ＩＤカード", .cx = 344, .cy = 302, .items = kItems};

// Position and length of each item of the ID code, in the store's order.
struct FormatRow {
    int posId, lenId;
    const char *posKey, *lenKey;
    int hintId;
};
// The row order matches the position ids 10201+k, the length ids 10207+k and the hint labels
// 10101+k.
constexpr FormatRow kFormat[] = {
    {10201, 10207, key::IdCompanyPos, key::IdCompanyLen, 10101},
    {10202, 10208, key::IdSectionPos, key::IdSectionLen, 10102},
    {10203, 10209, key::IdPrivatePos, key::IdPrivateLen, 10103},
    {10204, 10210, key::IdReissuePos, key::IdReissueLen, 10104},
    {10205, 10211, key::IdRankCodePos, key::IdRankCodeLen, 10105},
    {10206, 10212, key::IdLimitPos, key::IdLimitLen, -1}, // 10106 keeps "（0、4、6）"
};

// Only the first kPriceBands of the kRankRows rank rows have edits on this screen.
constexpr int kPriceBands = 3; // rank codes 1 to 3 are price A to C

CEditEnglishNmericCtrl* English(const CDialogBase& dialog, int id) { return dialog.Ctrl<CEditEnglishNmericCtrl>(id); }

} // namespace

C34_IdCard::C34_IdCard(QWidget* parent)
    : CSettingScreen(kTemplate, parent), m_expand(std::make_unique<CIdCardExpand>(*this)),
      m_nega(std::make_unique<CIdCardNega>()) {
    // Only the length field of each row gets a hint label.
    for (const FormatRow& row : kFormat) {
        AddField({row.posId, FieldKind::Numeric, row.posKey});
        AddField({row.lenId, FieldKind::Numeric, row.lenKey, {.hintId = row.hintId}});
    }
    AddField({10401, FieldKind::Radio, key::IdCollation}); // 以下 0, 未満 1
    // The working copy: loaded with the screen, compared and stored whole.
    Field extended;
    // Compares a fresh read of the store with the working copy through the defaulted operator==,
    // so any difference in any array counts as a change.
    extended.changed = [this] { return !(ReadExtendedData() == m_extended); };
    extended.save = [this] { SaveExtendedData(); };
    AddField(std::move(extended));

    MapCommand(kExpandId, &C34_IdCard::OnExpand);
    MapCommand(kNegaId, &C34_IdCard::OnNegaList);
    MapNotify(EN_KILLFOCUS, kCompanyId, &C34_IdCard::OnKillFocusUsableCompany);
    // Any of the three rank edits losing focus calls the same handler, which rereads all three.
    MapNotifyRange(EN_KILLFOCUS, kFirstRankId, kFirstRankId + kPriceBands - 1, &C34_IdCard::OnKillFocusRankCode);
    // Covers all six length fields, 10207 to 10212. OnKillFocusLength acts only on the rank,
    // company, section and private lengths.
    MapNotifyRange(EN_KILLFOCUS, kCompanyLenId, kExpiryLenId, &C34_IdCard::OnKillFocusLength);
}

C34_IdCard::~C34_IdCard() = default;

C34_IdCard::ExtendedData C34_IdCard::ReadExtendedData() const {
    const CDataConfig& data = Data();
    ExtendedData out;
    for (int i = 1; i <= kRankRows; ++i) {
        // Store rows are 1-based; array slot i - 1 holds row i.
        out.rankCodes[static_cast<std::size_t>(i - 1)] = data.GetStringAt(key::IdRankCode, i);
        out.priceRanks[static_cast<std::size_t>(i - 1)] = data.GetIntAt(key::IdPriceRank, i);
    }
    for (int n = 1; n <= kSwapEntries; ++n) out.swap[static_cast<std::size_t>(n - 1)] = data.GetIntAt(key::IdCodeShuffle, n);
    for (int i = 1; i <= kPositiveRows; ++i) out.positive[static_cast<std::size_t>(i - 1)] = data.GetStringAt(key::IdPosi, i);
    return out;
}

void C34_IdCard::SaveExtendedData() {
    CDataConfig& data = Data();
    for (int i = 1; i <= kRankRows; ++i) {
        data.SetStringAt(key::IdRankCode, i, m_extended.rankCodes[static_cast<std::size_t>(i - 1)], 0);
        data.SetIntAt(key::IdPriceRank, i, m_extended.priceRanks[static_cast<std::size_t>(i - 1)], 0);
    }
    for (int n = 1; n <= kSwapEntries; ++n)
        data.SetIntAt(key::IdCodeShuffle, n, m_extended.swap[static_cast<std::size_t>(n - 1)], 0);
    for (int i = 1; i <= kPositiveRows; ++i)
        data.SetStringAt(key::IdPosi, i, m_extended.positive[static_cast<std::size_t>(i - 1)], 0);
}

void C34_IdCard::LoadSettings() {
    // The working copy and marks are reset before the base load, and the length snapshots are
    // taken after it. That way the snapshots hold the lengths just loaded, and the refreshes use
    // them.
    m_extended = ReadExtendedData();
    m_companyMark = kUntouched;
    m_rankMark = kUntouched;
    CSettingScreen::LoadSettings();
    English(*this, kCompanyId)->SetAllowAsterisk(false);
    RefreshUsableCompany();
    for (int i = 0; i < kPriceBands; ++i) English(*this, kFirstRankId + i)->SetAllowAsterisk(false);
    RefreshRankCodes();
    // These are the baselines for OnKillFocusLength: a later change is measured against them, not
    // against the store.
    m_companyLength = LengthOf(kCompanyLenId);
    m_rankLength = LengthOf(kRankLenId);
    m_idCodeLength = GetIdCodeLength();
}

int C34_IdCard::FieldValue(int id) const { return Ctrl<CEditNumericCtrl>(id)->GetValue(); }

int C34_IdCard::LengthOf(int id) const { return std::max(0, FieldValue(id)); }

int C34_IdCard::GetIdCodeLength() const {
    // Sums raw FieldValue results rather than LengthOf, so negative values are not clamped to 0.
    return FieldValue(kCompanyLenId) + FieldValue(kSectionLenId) + FieldValue(kPrivateLenId);
}

void C34_IdCard::RefreshUsableCompany() {
    const int length = LengthOf(kCompanyLenId);
    auto* edit = English(*this, kCompanyId);
    // The limit and enabled state follow the company length. At length 0 the edit is disabled and
    // the full stored text is shown. Otherwise the text is cut to the length: "ABCDE" with length
    // 3 shows "ABC", while m_extended keeps "ABCDE".
    edit->SetLimitText(length);
    edit->setEnabled(length > 0);
    const std::string& company = m_extended.positive[0];
    edit->SetText(length > 0 ? company.substr(0, static_cast<std::size_t>(length)) : company);
}

void C34_IdCard::RefreshRankCodes() {
    const int length = LengthOf(kRankLenId);
    for (int i = 0; i < kPriceBands; ++i) {
        auto* edit = English(*this, kFirstRankId + i);
        // Rank codes are shown as stored, without cutting them to the length.
        edit->SetLimitText(length);
        edit->setEnabled(length > 0);
        edit->SetText(m_extended.rankCodes[static_cast<std::size_t>(i)]);
    }
}

void C34_IdCard::OnKillFocusUsableCompany() {
    auto* edit = English(*this, kCompanyId);
    const std::string text = edit->GetText();
    const std::size_t limit = static_cast<std::size_t>(std::max(0, edit->GetLimitText()));
    // Compares against the stored text cut to the current limit, so the truncation done by
    // RefreshUsableCompany is not taken for an edit. "ABCDE" shown as "ABC" and left alone
    // matches. A real edit replaces the whole stored text.
    if (text != m_extended.positive[0].substr(0, limit)) {
        m_extended.positive[0] = text;
        m_companyMark = kEditedHere;
    }
}

void C34_IdCard::OnKillFocusRankCode(int /*id*/) {
    // The id is ignored. All three edits are reread, the mark is set if any differs, and every
    // text is copied back.
    for (int i = 0; i < kPriceBands; ++i) {
        const std::string text = English(*this, kFirstRankId + i)->GetText();
        std::string& code = m_extended.rankCodes[static_cast<std::size_t>(i)];
        if (text != code) m_rankMark = kEditedHere;
        code = text;
    }
}

void C34_IdCard::OnKillFocusLength(int id) {
    // The field shows its committed value (an emptied field its minimum)
    // before the lengths are compared.
    Ctrl<CEditNumericCtrl>(id)->Normalize();
    if (id == kRankLenId) {
        const int length = LengthOf(kRankLenId);
        if (length != m_rankLength) {
            // Rank codes of another length are of no use: all are cleared;
            // price bands A to C keep their rows.
            for (int i = 0; i < kRankRows; ++i) {
                m_extended.rankCodes[static_cast<std::size_t>(i)].clear();
                if (i >= kPriceBands) m_extended.priceRanks[static_cast<std::size_t>(i)] = 0;
            }
        }
        // The snapshot moves even when nothing was cleared, so the next comparison starts from
        // this length.
        m_rankLength = length;
        RefreshRankCodes();
        return;
    }
    // The reissue (10210) and expiry (10212) lengths stop here after normalisation only.
    if (id != kCompanyLenId && id != kSectionLenId && id != kPrivateLenId) return;
    // With positive data beyond the first row, the whole ID code length decides; otherwise only
    // the company length does. Example with only row 1 set and section length going from 3 to 4:
    // the company length is unchanged, so nothing is cleared. If row 2 is also set, the sum
    // changes and every positive row is cleared, row 1 included.
    const bool extraPositive = std::any_of(m_extended.positive.begin() + 1, m_extended.positive.end(),
                                           [](const std::string& text) { return !text.empty(); });
    const bool differs = extraPositive ? GetIdCodeLength() != m_idCodeLength
                                       : LengthOf(kCompanyLenId) != m_companyLength;
    if (differs)
        for (std::string& text : m_extended.positive) text.clear();
    // Both snapshots are refreshed whichever rule decided, then the company edit is reshown with
    // the new limit.
    m_companyLength = LengthOf(kCompanyLenId);
    m_idCodeLength = GetIdCodeLength();
    RefreshUsableCompany();
}

bool C34_IdCard::Refuse(const std::string& textSj, int focusId) { return ReportError(textSj, GetDlgItem(focusId)); }

bool C34_IdCard::CheckInput() {
    // Reads the controls first. The three checks run in order and the first failure ends the
    // check, so only one message appears.
    UpdateData(true);
    return CheckIdCardFormat() && CheckUsableCompany() && CheckRankCodes();
}

bool C34_IdCard::CheckIdCardFormat() {
    static const std::string wrong = "入力項目に誤りがあります。"_sj;
    for (const FormatRow& row : kFormat) {
        // Each position and length is range-checked before the cross-field rules, so the sum below
        // uses values that passed.
        if (!Ctrl<CEditNumericCtrl>(row.posId)->CheckValue()) return Refuse(wrong, row.posId);
        if (!Ctrl<CEditNumericCtrl>(row.lenId)->CheckValue()) return Refuse(wrong, row.lenId);
    }
    const int expiry = FieldValue(kExpiryLenId);
    // The expiry length accepts only 0, 4 or 6, matching the text shown in 10106.
    if (expiry != 0 && expiry != 4 && expiry != 6) return Refuse(wrong, kExpiryLenId);
    // Example: lengths 10 + 10 + 13 = 33 exceed kMaxIdCodeLength (32), and focus goes to the
    // company length.
    if (GetIdCodeLength() > kMaxIdCodeLength)
        return Refuse("ＩＤコード（会社ＣＤ＋所属ＣＤ＋個人ＣＤ）が、３２桁を超えています。"_sj, kCompanyLenId);
    return true;
}

bool C34_IdCard::CheckUsableCompany() {
    static const std::string digits = "入力項目の桁数に誤りがあります。"_sj;
    auto* edit = English(*this, kCompanyId);
    const std::string text = edit->GetText();
    // An empty company is refused whatever the mark. Length and characters are checked only for
    // text edited on this screen, so text that is untouched or was written back by the extended
    // dialog passes as it is.
    if (text.empty()) return Refuse(digits, kCompanyId);
    if (m_companyMark != kEditedHere) return true;
    // Example: company length 5 with "ABC" typed is refused for its digit count.
    if (static_cast<int>(text.size()) != FieldValue(kCompanyLenId)) return Refuse(digits, kCompanyId);
    if (!edit->CheckText()) return Refuse("入力項目に誤りがあります。"_sj, kCompanyId);
    return true;
}

bool C34_IdCard::CheckRankCodes() {
    std::array<std::string, kPriceBands> texts;
    for (int i = 0; i < kPriceBands; ++i) texts[static_cast<std::size_t>(i)] = English(*this, kFirstRankId + i)->GetText();
    // At least one of the three rank codes must be set, even when none was edited.
    if (std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); }))
        return Refuse("入力項目に誤りがあります。"_sj, kFirstRankId);
    // Length and character checks run only for rank codes edited here, and they skip empty ones.
    if (m_rankMark != kEditedHere) return true;
    for (int i = 0; i < kPriceBands; ++i) {
        const std::string& text = texts[static_cast<std::size_t>(i)];
        if (text.empty()) continue;
        if (static_cast<int>(text.size()) != FieldValue(kRankLenId))
            return Refuse("入力項目の桁数に誤りがあります。"_sj, kFirstRankId + i);
        if (!English(*this, kFirstRankId + i)->CheckText())
            return Refuse("入力項目に誤りがあります。"_sj, kFirstRankId + i);
    }
    // The duplicate check runs whatever the mark. The names are indexed one past the band, so band
    // i uses names[i + 1]. Example: "A1", "", "A1" is refused with names[1] and names[3], and
    // focus goes to 10216, the later edit.
    const auto& names = Lists().m_priceBandNames;
    for (int i = 0; i < kPriceBands; ++i)
        for (int j = i + 1; j < kPriceBands; ++j) {
            const std::string& a = texts[static_cast<std::size_t>(i)];
            if (!a.empty() && a == texts[static_cast<std::size_t>(j)])
                return Refuse("ランクコードの"_sj + names[static_cast<std::size_t>(i + 1)] + "と"_sj +
                                  names[static_cast<std::size_t>(j + 1)] + "が重複しています。"_sj,
                              kFirstRankId + j);
        }
    return true;
}

void C34_IdCard::OnExpand() {
    // The dialog opens only when the format passes. Afterwards both edits are redrawn from
    // m_extended, which the dialog may have changed.
    UpdateData(true);
    if (!CheckIdCardFormat()) return;
    m_expand->DoModal();
    RefreshUsableCompany();
    RefreshRankCodes();
}

// The negative list dialog is only shown; nothing on this screen is refreshed afterwards.
void C34_IdCard::OnNegaList() { m_nega->DoModal(); }
