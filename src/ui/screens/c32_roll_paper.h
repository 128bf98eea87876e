#pragma once
// Screen 32: the printer's two paper rolls A and B: paper kind, vertical
// perforation, and the pre-printed mark with the print start after it and
// "つかみ発券". The paper kind lives under RollPaperType on ＫＸ－Ｒ
// (標準 / 薄紙) and under RollType on the other models (標準 / タック紙).
// When both rolls use a mark, it is on the same side of both.
#include "ui/screens/setting_screen.h"

class C32_RollPaper : public CSettingScreen {
  public:
    static constexpr int IDD = 137;
    // Roll r (1 = A, 2 = B): first paper-kind button, first mark button.
    static constexpr int PaperId(int roll) { return roll == 1 ? 10401 : 10407; }
    static constexpr int MarkId(int roll) { return roll == 1 ? 10404 : 10410; }
    static constexpr int PerforationId(int roll) { return 10202 + roll; } // 10203, 10204
    static constexpr int StartId(int roll) { return 10200 + roll; }       // 10201, 10202
    static constexpr int CatchId(int roll) { return 10502 + roll; }       // 10503, 10504

    explicit C32_RollPaper(QWidget* parent = nullptr);

    // Each switches a roll's pre-print block (mark buttons, frame, labels,
    // start position with its hint, "つかみ発券").
    void EnablePrePrintA(bool on);
    void EnablePrePrintB(bool on);
    // Roll B's six buttons, frame, labels, perforation with its hint; its
    // pre-print block is disabled whatever `on` says.
    void EnableRollB(bool on);

  protected:
    void LoadSettings() override;

  private:
    void AddPaperField(int roll);
    void OnMarkSideA();
    void OnMarkSideB();
    int RadioIndex(int firstId);
    void SetRadioIndex(int firstId, int index);
    void EnableIds(std::initializer_list<int> ids, bool on);

    int m_model = 0;
};
