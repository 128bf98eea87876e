#pragma once
// The About box: the tool's name and version from its version information.
#include "ui/framework/dialog_base.h"

class CAboutDlg : public CDialogBase {
public:
    static constexpr int IDC_ICON = 1255;
    static constexpr int IDC_NAME_VERSION = 1256;
    static constexpr int IDC_COPYRIGHT = 1257;

    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;
};
