/*
 * Shows the machine's IP address and port and, on アップロード, receives a settings image through the
 * client and reads it into the application's store with the file reader. m_uploaded is 0 from
 * OnInitDialog on and becomes 1 only after a read that returns 1. Every path through OnUpLoad ends
 * the dialog. A copy of the store's values taken before the read is put back when the read does
 * not succeed.
 */
#include "ui/dialogs/up_load.h"

#include "model/common.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "transfer/client.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"

#include <cstdio>
#include <cstdint>
#include <exception>

namespace {

constexpr DlgItem kUpLoadItems[] = {
    {-1, Kind::GroupBox, "【アップロード元（券売機 → ＰＣ）】", 7, 7, 200, 57},
    {-1, Kind::Static, "ＩＰアドレス　：", 18, 25, 64, 10},
    {CUpLoad::IDC_ADDRESS_TEXT, Kind::Static, "", 83, 22, 105, 14, style::VCenter},
    {-1, Kind::Static, "ポート番号　　：", 18, 45, 64, 10},
    {CUpLoad::IDC_PORT_TEXT, Kind::Static, "", 83, 41, 48, 14, style::VCenter},
    {CUpLoad::IDC_UPLOAD, Kind::ButtonCtrl, "アップロード", 120, 78, 65, 20},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 188, 78, 65, 20},
};

constexpr DlgTemplate kUpLoad{
    .number = 214, .caption = "アップロード", .cx = 260, .cy = 105, .items = kUpLoadItems};

void ShowFailure() {
    static const std::string text = "アップロードが異常終了しました。"_sj;
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
}

} // namespace

CUpLoad::CUpLoad(QWidget* parent) : CDialogBase(kUpLoad, parent) {
    MapCommand(IDC_UPLOAD, &CUpLoad::OnUpLoad);
    MapCommand(IDC_BACK, &CUpLoad::OnBack);
}

bool CUpLoad::OnInitDialog() {
    m_pApp = AfxGetApp();
    // The flag is reset on each opening, so it reports only this run.
    m_uploaded = 0;
    CDialogBase::OnInitDialog();
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    m_pApp->m_ini.GetIpAddress(a, b, c, d);
    char text[48];
    std::snprintf(text, sizeof text, " %d.%d.%d.%d", a, b, c, d);
    SetDlgItemText(IDC_ADDRESS_TEXT, text);
    std::snprintf(text, sizeof text, " %d", m_pApp->m_ini.GetPort());
    SetDlgItemText(IDC_PORT_TEXT, text);
    return true;
}

void CUpLoad::EnableButtons(int enable) {
    GetDlgItem(IDC_UPLOAD)->setEnabled(enable != 0);
    GetDlgItem(IDC_BACK)->setEnabled(enable != 0);
}

void CUpLoad::OnUpLoad() {
    CArchiveWriter received;
    EnableButtons(0);
    CDataConfig& data = m_pApp->m_data;
    {
        // The client lives only inside this block, which ends before the received data is read.
        CClient client(m_negaMode);
        if (!client.UpLoad(received)) {
            CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, client.GetErrorText());
            EndDialog(0);
            return;
        }
    }

    // The negative list is replaced only by an image that arrived whole and
    // was read; a failed read puts the previous list back.
    const StringMap before = data.Values();
    // In negative-list mode the negative-list data is reset through InitIdNega before the read. If
    // the read fails, the copy restores it.
    if (m_negaMode != 0)
        m_pApp->m_dataInit.InitIdNega();
    int result = 0;
    try {
        CArchiveReader ar(received.Data());
        result = m_pApp->m_fileIO.ReadFile(ar);
    } catch (const std::exception&) {
        result = 0; // the end of the data inside a block; the reader has restored the store
    }
    // Only a result of 1 counts as success. Any other return, or 0 after an exception, restores
    // the copy and reports failure.
    if (result != 1) {
        data.Values() = before;
        ShowFailure();
        EndDialog(0);
        return;
    }

    // Above 10000 ticket-text characters only a notice is shown. The upload still counts as done.
    if (data.GetTotalMenuCharCount() > 10000) {
        static const std::string text =
            "メニュー（券面入力）の文字数が（ 10000文字 ）超えています。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, text);
    }
    static const std::string done = "アップロードが正常終了しました。"_sj;
    CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, done);
    m_uploaded = 1;
    EndDialog(0);
}
