#pragma once
// 口座設定ファイル読込み: picks a day class, then an account CSV file whose
// accounts become that day class's account table.
//
//   CCsvS2Read dlg(app.m_data, app.m_lists, model, this);
//   dlg.DoModal();
#include "ui/framework/dialog_base.h"

class CDataConfig;
class CListItemConfig;

class CCsvS2Read : public CDialogBase {
  public:
    static constexpr int IDC_DAY_CLASS = 1271;

    // The dialog works on the application's objects; it owns none of them.
    CCsvS2Read(CDataConfig& data, const CListItemConfig& lists, int model,
               QWidget* parent = nullptr);

    // Asks for the file and imports it; the dialog closes only after a
    // successful import.
    void OnRead();

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void OnDayClassChanged();

    CDataConfig& m_data;
    const CListItemConfig& m_lists;
    int m_model = 0;
};
