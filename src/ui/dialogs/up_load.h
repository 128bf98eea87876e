#pragma once
// Upload: fetches the machine's settings image and reads it into the store.
#include "ui/framework/dialog_base.h"

class CQuillantApp;

class CUpLoad : public CDialogBase {
  public:
    static constexpr int IDC_UPLOAD = 10001;
    static constexpr int IDC_ADDRESS_TEXT = 10101;
    static constexpr int IDC_PORT_TEXT = 10102;

    explicit CUpLoad(QWidget* parent = nullptr);

    // 0 normal, 1 the ID negative list alone; set before the run.
    void SetNegaMode(int mode) { m_negaMode = mode; }
    // 1 after an upload whose image was read into the store.
    int IsUploaded() const { return m_uploaded; }
    void EnableButtons(int enable);

  protected:
    bool OnInitDialog() override;

  private:
    void OnUpLoad();
    void OnBack() { EndDialog(0); }

    CQuillantApp* m_pApp = nullptr;
    int m_negaMode = 0;
    int m_uploaded = 0;
};
