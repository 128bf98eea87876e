#pragma once
// Communication settings: the machine's IP address and port in the tool's INI
// file.
#include "ui/framework/dialog_base.h"

class CAddressCtrl;
class CEditNumericCtrl;
class CQuillantApp;

class CCom : public CDialogBase {
  public:
    static constexpr int IDC_ADDRESS = 1009;
    static constexpr int IDC_PORT = 10201;

    explicit CCom(QWidget* parent = nullptr);

  protected:
    bool OnInitDialog() override;

  private:
    void LoadSettings();
    bool CheckInput();
    void SaveSettings();
    void OnRegister();
    void OnBack() { EndDialog(0); }

    CQuillantApp* m_pApp = nullptr;
    CAddressCtrl* m_address = nullptr;
    CEditNumericCtrl* m_port = nullptr;
};
