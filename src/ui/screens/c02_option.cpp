/*
 * Screen 2 puts 128 option check boxes on three COptionDetail pages inside a tab control, and
 * binds each box to element n of key::Option. Registering always runs CheckUpperFunction first.
 * Only when something changed does it go on to CheckOptionRules, then the store and the screen's
 * changed mark. IsChanged records in m_accountExChange whether option 40 flipped on model 3, and
 * SaveSettings acts on that record after the base store, so IsChanged must have run before
 * SaveSettings.
 */
#include "ui/screens/c02_option.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

#include <cstdint>

namespace {

constexpr DlgItem kItems[] = {
    {IDC_TAB, Kind::TabCtrl, "", 7, 7, 446, 330},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 340, 365, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 400, 365, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 112, .caption = "オプション", .cx = 460, .cy = 391, .items = kItems};

constexpr const char* kTabTexts[C02_Option::kPages] = {"　Ｎｏ．１～４８　", "Ｎｏ．４９～９６　",
                                                      "Ｎｏ．９７～１２８"};

// Options the rules name.
enum : int {
    // Option numbers (1-based) that the checks below test.
    kDailyTotalsFile = 6,
    kDailyTransFile = 7,
    kUpperTerminalError = 19,
    kUpperCallButton = 20,
    kUpperSalesQuery = 22,
    kParentChildTotals = 23,
    kFtp = 31,
    kFtpClient = 32,
    kExtendedP1 = 33,
    kExtendedP2 = 34,
    kExtendedAccounts = 40,
    kKeepDailyFiles = 42,
    kColourInfo = 44,
};

// Card payment by IC card.
constexpr int kIcCard = 3;
// The FTP screen, whose own peer the address rule skips.
constexpr int kFtpScreen = 37;

// Option n lives on page (n - 1) / kBoxes, as box kFirstBoxId + (n - 1) % kBoxes. With 48 boxes to
// a page, as the tab texts count them, option 49 gives page 1, first box.
int PageOf(int n) { return (n - 1) / COptionDetail::kBoxes; }
int BoxIdOf(int n) { return COptionDetail::kFirstBoxId + (n - 1) % COptionDetail::kBoxes; }

} // namespace

C02_Option::C02_Option(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // Pages are added in tab order, so tab p shows m_pages[p].
    for (int p = 0; p < kPages; ++p) AddPage(kTabTexts[p], Page(p));
    // Items are as wide as their texts; only their height is fixed.
    SetTabItemSize(QSize(0, 35));
    for (int n = 1; n <= COptionDetail::kOptions; ++n)
        AddField(Page(PageOf(n)), {BoxIdOf(n), FieldKind::Check, key::Option, {.index = n}});
}

// The model number from the INI object; the rules compare it with 1 and 3.
int C02_Option::Model() const { return App().m_ini.m_termType; }

QWidget* C02_Option::OptionBox(int n) const {
    // Any n outside 1..128 gives nullptr, and Checked then reports false.
    if (n < 1 || n > COptionDetail::kOptions) return nullptr;
    return m_pages[static_cast<std::size_t>(PageOf(n))].GetDlgItem(BoxIdOf(n));
}

bool C02_Option::Checked(int n) const {
    // A missing control, or one that is not a button, counts as unchecked.
    const auto* box = dynamic_cast<const QAbstractButton*>(OptionBox(n));
    return box && box->isChecked();
}

bool C02_Option::OnInitDialog() {
    CSettingScreen::OnInitDialog();
    // The tab control fills the screen but for the buttons' strip.
    const QRect outer = frameGeometry();
    // Runs after the base OnInitDialog, so it replaces the tab control's template geometry. The
    // tab is sized in pixels from the frame, leaving 100 pixels at the bottom.
    GetDlgItem(IDC_TAB)->setGeometry(10, 10, outer.width() - 25, outer.height() - 100);
    return true;
}

void C02_Option::LoadSettings() {
    // Cleared, so no choice from an earlier opening of the screen is left over.
    m_accountExChange = kNoChange;
    // Only ＫＸ－Ｐ reports these to an upper terminal; on any other model they
    // are switched off in the store as soon as the screen opens.
    if (Model() != 1)
        for (int n : {kUpperTerminalError, kUpperCallButton, kUpperSalesQuery}) Data().SetIntAt(key::Option, n, 0, 0);
    CSettingScreen::LoadSettings();
}

bool C02_Option::IsChanged() {
    m_accountExChange = kNoChange;
    // Only model 3 tracks option 40. The stored 1 is compared with the box, and a mismatch records
    // which way it flips.
    if (Model() == 3) {
        const bool stored = Data().GetIntAt(key::Option, kExtendedAccounts) == 1;
        if (Checked(kExtendedAccounts) != stored)
            m_accountExChange = Checked(kExtendedAccounts) ? kSwitchOn : kSwitchOff;
    }
    return CSettingScreen::IsChanged();
}

void C02_Option::SaveSettings() {
    CSettingScreen::SaveSettings();
    // The base store runs first. Subtracting 1 turns kSwitchOff into 0 and kSwitchOn into 1.
    if (m_accountExChange != kNoChange && Model() == 3) Data().ApplyAccountExUse(m_accountExChange - 1);
}

bool C02_Option::CheckUpperFunction() {
    // The boxes come from the screen but NetworkPcUsed comes from the store. Option 31 is refused
    // together with option 23, or while NetworkPcUsed is 0.
    if (Checked(kFtp) && (Checked(kParentChildTotals) || Data().GetInt(key::NetworkPcUsed) == 0)) {
        static const std::string text = "複数の上位機能が重複して設定されています。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return false;
    }
    return true;
}

bool C02_Option::CheckOptionRules() {
    const CDataConfig& data = Data();
    // Shows the stop message and returns false, so each rule ends with return refuse(...). The
    // first broken rule is the only one reported.
    auto refuse = [](const std::string& text) {
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return false;
    };
    // With option 31 on, three conditions must all hold: option 42 is off, options 6 and 7 are
    // both on, and the FTP PC address is not used by another screen. Otherwise option 32 alone is
    // refused.
    if (Checked(kFtp)) {
        if (Checked(kKeepDailyFiles))
            return refuse("「３１：ＦＴＰ機能」と「４２：日計クリアファイル無限保持」は同時に設定できません。"_sj);
        if (!(Checked(kDailyTotalsFile) && Checked(kDailyTransFile)))
            return refuse("「日計クリア集計ファイル作成」「日計クリアトランファイル作成」を設定してください。"_sj);
        std::uint8_t a, b, c, d;
        data.GetIpAddress(key::FtpPcAddress, a, b, c, d);
        // kFtpScreen is passed so the FTP screen's own address is left out of the duplicate test.
        if (data.IsIpAddressUsed(kFtpScreen, a, b, c, d)) return refuse("ＩＰアドレス設定が重複しています。"_sj);
    } else if (Checked(kFtpClient)) {
        return refuse("「ＦＴＰ機能」を設定してください。"_sj);
    }
    // The reader-type and multi-info rules apply only when the INI card unit is the IC card.
    const bool icCard = App().m_ini.m_cardUnit == kIcCard;
    if (icCard && data.GetInt(key::Ic2_ReaderType) != 0) {
        if (Checked(kParentChildTotals))
            return refuse("オプション設定「２３：親子集計機能」と「リーダー種別：マルチ」\r\nは同時に使用できません。"_sj);
        if (Checked(kExtendedP1))
            return refuse("オプション設定「３３：拡張通信Ｐ１」と「リーダー種別：マルチ」\r\nは同時に使用できません。"_sj);
        if (Checked(kExtendedP2))
            return refuse("オプション設定「３４：拡張通信Ｐ２」と「リーダー種別：マルチ」\r\nは同時に使用できません。"_sj);
    }
    if (icCard && data.GetInt(key::Ic2_MultiInfo) == 1) {
        if (Checked(kExtendedP1))
            return refuse("オプション設定「３３：拡張通信Ｐ１」と「トランザクションファ\r\nイルマルチ情報付加」は同時に使用できません。"_sj);
        if (Checked(kExtendedP2))
            return refuse("オプション設定「３４：拡張通信Ｐ２」と「トランザクションファ\r\nイルマルチ情報付加」は同時に使用できません。"_sj);
    }
    if (Checked(kColourInfo)) {
        if (Checked(kExtendedP1))
            return refuse("オプション設定「３３：拡張通信Ｐ１」と「４４：設定ファイル色\r\n情報付加」は同時に使用できません。"_sj);
        if (Checked(kExtendedP2))
            return refuse("オプション設定「３４：拡張通信Ｐ２」と「４４：設定ファイル色\r\n情報付加」は同時に使用できません。"_sj);
    }
    return true;
}

// Order: the upper-function rule, whose refusal moves the focus to 登録. If nothing changed, it
// succeeds without storing anything. Otherwise the option rules run, then the store, then the
// screen is marked changed in the store.
bool C02_Option::RegisterChecked(int rulesFocusId) {
    if (!CheckUpperFunction()) {
        GotoDlgCtrl(IDC_REGISTER);
        return false;
    }
    if (!IsChanged()) return true;
    if (!CheckOptionRules()) {
        GotoDlgCtrl(rulesFocusId);
        return false;
    }
    SaveSettings();
    Data().SetScreenChanged(GetScreenNumber(), 1);
    return true;
}

void C02_Option::OnRegister() {
    // The dialog closes only when registering succeeded.
    if (RegisterChecked(IDC_REGISTER)) EndDialog(0);
}

void C02_Option::OnBack() {
    // Cancel keeps the screen open. Yes registers, and a refusal keeps the screen open with the
    // focus on 戻る for an option rule. No closes without storing.
    if (IsChanged()) {
        static const std::string question = "設定データが変更されています、設定データを登録しますか？"_sj;
        const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        if (answer == IDCANCEL) return;
        if (answer == IDYES && !RegisterChecked(IDC_BACK)) return;
    }
    EndDialog(0);
}
