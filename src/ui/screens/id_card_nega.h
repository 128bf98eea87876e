#pragma once
// ＩＤカード － ネガ登録: the negative list of up to 5000 ID codes, each with
// its reissue count, that the machine refuses. The dialog edits a working
// list shown 20 entries a page; the store takes it only when the user saves
// it to a file, downloads it or answers Yes on leaving. Reading a file and
// uploading change the store first and the working list follows.
#include "files/file_io.h" // TYPE_NEGA
#include "ui/framework/dialog_base.h"

#include <string>
#include <vector>

class CIdCardNega : public CDialogBase {
public:
    static constexpr int kEntries = CFileIO::kNegaRows;
    static constexpr int kPageRows = 20;
    static constexpr int kLastTop = kEntries - kPageRows;
    static constexpr int kMaxCodeLength = 32;

    static constexpr int kFirstLabelId = 10101;
    static constexpr int kFirstCodeId = 10201;
    static constexpr int kFirstCountId = 10221;
    static constexpr int kCodeLengthId = 10241;
    static constexpr int kScrollId = 1222;
    static constexpr int kReadFileId = 10001;
    static constexpr int kSaveFileId = 10002;
    static constexpr int kDownloadId = 10003;
    static constexpr int kUploadId = 10004;
    static constexpr int kClearAllId = 10005;

    // Where the focus goes when a page is shown.
    enum FocusMode { kNoFocus = -1, kFocusCode = 0, kFocusCount = 1 };

    CIdCardNega();

    void LoadSettings();
    void LoadNegaList();
    void ShowPage(int top, int focusMode);
    void SortNegaList();
    bool CheckNegaList();
    void StoreNegaList();
    bool IsNegaChanged();
    void ApplyCodeLength();

    const std::vector<TYPE_NEGA>& List() const { return m_list; }
    std::vector<TYPE_NEGA>& List() { return m_list; }
    int GetTop() const { return m_top; }

    // A code of A-Z, a-z and 0-9 only (no wildcard).
    static bool IsAlphanumeric(const std::string& code);

protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void ClearNegaList();
    void OnVScroll(int code, int pos);
    void OnKillFocusRow(int id);
    void OnKillFocusCodeLength();
    void OnReadFile();
    void OnSaveFile();
    bool SaveNegaFile();
    void OnDownload();
    void OnUpload();
    void OnClearAll();
    void OnBack();
    bool Refuse(const std::string& textSj, int entry, int focusMode);
    int CodeLength() const;

    std::vector<TYPE_NEGA> m_list;
    int m_top = 0;
    int m_codeLimit = 0; // text limit of the code fields
};
