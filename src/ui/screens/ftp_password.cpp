/*
 * Edits the FTP screen's upper-PC login in a modal dialog that opens with the texts given through
 * SetTexts. Every decision compares what is shown against the screen's current login. When
 * something changed and is accepted, all three fields are validated and passed to the screen with
 * SetLogin. The back button always ends with the screen's ClearEntry, and the decide button calls
 * it only when something changed.
 */
#include "ui/screens/ftp_password.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/screens/c37_ftp.h"
#include "ui/shell/quillant_app.h"

#include <array>

namespace {

constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "接続先ＰＣのユーザＩＤ　：", 10, 12, 98, 10},
    {CFtpPassword::kIdId, Kind::EditEnglish, "", 110, 10, 80, 13},
    {10902, Kind::Static, "接続先ＰＣのパスワード ：", 10, 30, 98, 10},
    {CFtpPassword::kPasswordId, Kind::EditEnglish, "", 110, 28, 80, 13, style::Password},
    {10903, Kind::Static, "保存用パスワード　　　　：", 10, 48, 98, 10},
    {CFtpPassword::kSavePasswordId, Kind::EditEnglish, "", 110, 46, 80, 13, style::Password},
    {IDC_REGISTER, Kind::PushButton, "決定", 80, 70, 50, 16},
    {IDC_BACK, Kind::PushButton, "戻る", 140, 70, 50, 16},
};

constexpr DlgTemplate kTemplate{.number = 237,
                                .caption = "ユーザＩＤ・パスワード入力",
                                .cx = 200,
                                .cy = 94,
                                .font = "ＭＳ Ｐゴシック",
                                .items = kItems};

// Parallel to kKeys: field i is limited to the stored maximum byte length of key i.
constexpr std::array<int, 3> kFieldIds = {CFtpPassword::kIdId, CFtpPassword::kPasswordId,
                                          CFtpPassword::kSavePasswordId};
constexpr std::array<const char*, 3> kKeys = {key::FtpPcID, key::FtpPcPassWord,
                                              key::FtpPcSavePassWord};

} // namespace

CFtpPassword::CFtpPassword(C37_Ftp& ftp) : CDialogBase(kTemplate, &ftp), m_ftp(ftp) {
    MapCommand(IDC_REGISTER, &CFtpPassword::OnDecide);
    MapCommand(IDC_BACK, &CFtpPassword::OnBack);
}

bool CFtpPassword::OnInitDialog() {
    CDialogBase::OnInitDialog();
    const CDataConfig& data = AfxGetApp()->m_data;
    const std::array<const std::string*, 3> texts = {&m_texts.id, &m_texts.password,
                                                     &m_texts.savePassword};
    for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
        auto* edit = Ctrl<CEditEnglishNmericCtrl>(kFieldIds[i]);
        edit->SetLimitText(data.GetTextMaxBytes(kKeys[i]));
        // The wildcard asterisk is refused in all three fields.
        edit->SetAllowAsterisk(false);
        edit->SetText(*texts[i]);
    }
    return true;
}

CFtpLogin CFtpPassword::Shown() const {
    return {GetDlgItemText(kIdId), GetDlgItemText(kPasswordId), GetDlgItemText(kSavePasswordId)};
}

// Against the screen's texts, not the dialog's own copies: after a first
// login the entered storage password already differs.
bool CFtpPassword::IsChanged() const {
    return Shown() != m_ftp.Login();
}

bool CFtpPassword::CheckInput() {
    // Fields are checked in ID, password, storage-password order; the first that fails gets the
    // message and the focus, and nothing is stored.
    for (int id : kFieldIds) {
        auto* edit = Ctrl<CEditEnglishNmericCtrl>(id);
        if (!edit->CheckText()) {
            static const std::string text = "入力項目に誤りがあります。"_sj;
            CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
            GotoDlgCtrl(edit);
            return false;
        }
    }
    return true;
}

void CFtpPassword::Store() {
    // Updates the dialog's own copy as well as the screen's, so GetTexts afterwards reports what
    // was stored.
    m_texts = Shown();
    m_ftp.SetLogin(m_texts);
}

void CFtpPassword::OnDecide() {
    // With nothing changed the dialog closes with IDOK without checking the fields or calling
    // ClearEntry.
    if (IsChanged()) {
        if (!CheckInput())
            return;
        Store();
        m_ftp.ClearEntry();
    }
    EndDialog(IDOK);
}

void CFtpPassword::OnBack() {
    if (IsChanged()) {
        static const std::string question =
            "設定データが変更されています、設定データを変更しますか？"_sj;
        const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        // Cancel leaves the dialog open with the edits in place.
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES) {
            if (!CheckInput())
                return;
            Store();
        } else {
            // No discards the edits: the dialog's own copies, which GetTexts reports, are reset to
            // the stored values, while the screen's copies stay untouched.
            const CDataConfig& data = AfxGetApp()->m_data;
            m_texts = {data.GetString(key::FtpPcID), data.GetString(key::FtpPcPassWord),
                       data.GetString(key::FtpPcSavePassWord)};
        }
    }
    // Reached after Yes, after No and when nothing changed, so this path always closes with
    // IDCANCEL.
    m_ftp.ClearEntry();
    EndDialog(IDCANCEL);
}
