#pragma once
// 機種／オプション選択: chooses the machine model, the 2-action setting and the
// card payment. The model can only change while no settings file is loaded and
// no screen is flagged as changed; a new model replaces the store with that
// model's factory defaults when registered.
//
//   CSelectOption dlg(ini, data, dataInit, fileIO); // the application's objects
//   dlg.DoModal();   // then the main window refreshes itself
#include "ui/framework/dialog_base.h"

class CDataConfig;
class CDataInit;
class CFileIO;
class CIniFileConfig;

class CSelectOption : public CDialogBase {
  public:
    // Radio buttons and buttons of template 104.
    static constexpr int IDC_MODEL_NONE = 10401; // 未設定
    static constexpr int IDC_MODEL_P = 10402;    // ＫＸ－Ｐ
    static constexpr int IDC_MODEL_Q = 10403;    // ＫＸ－Ｑ
    static constexpr int IDC_MODEL_R = 10404;    // ＫＸ－Ｒ
    static constexpr int IDC_MODEL_CONV = 10412; // コンバータ
    static constexpr int IDC_2ACTION_NONE = 10405;
    static constexpr int IDC_2ACTION_ON = 10406;
    static constexpr int IDC_2ACTION_A1 = 10407;
    static constexpr int IDC_CARD_NONE = 10408;
    static constexpr int IDC_CARD_P = 10409;
    static constexpr int IDC_CARD_ID = 10410;
    static constexpr int IDC_CARD_IC = 10411;
    // 登録 and 戻る are IDC_REGISTER and IDC_BACK.

    // The dialog works on the application's objects; it owns none of them.
    CSelectOption(CIniFileConfig& ini, CDataConfig& data, CDataInit& dataInit,
                  const CFileIO& fileIO, QWidget* parent = nullptr);

    // Stores the choice: INI object, store, the INI file's OPTION section and,
    // for a new model, the new model's factory defaults.
    void SaveSelection();
    // Enables the card radios for the chosen model and corrects the card payment.
    void EnableCardRadios();

    // Set by the changed test: the chosen model differs from the INI model.
    int IsModelChanged() const { return m_modelChanged; }

    // Radio indexes in template order (-1: none checked).
    int m_model = 0;    // 0..4 = TermType
    int m_2Action = 0;  // 0..2
    int m_cardUnit = 0; // 0..3

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnCancel() override; // the close box acts as 戻る

  private:
    void EnableModelRadios();
    void Enable2ActionRadios();
    bool IsChanged();
    void OnModelClicked();
    void OnRegister();
    void OnBack();

    CIniFileConfig& m_ini;
    CDataConfig& m_data;
    CDataInit& m_dataInit;
    const CFileIO& m_fileIO;
    int m_modelChanged = 0;
};
