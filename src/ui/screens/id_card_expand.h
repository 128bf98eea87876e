#pragma once
// ＩＤカード － 拡張機能: the sixteen rank rows, the ID code swap table and
// eight positive data texts of the ID card screen's working copy. The dialog
// never touches the store: it writes back into the screen that owns it,
// which stores everything when it registers. Rank rows and positive data
// are offered only when the INI file enables them (`IdCardExpand`).
#include "ui/framework/dialog_base.h"

class C34_IdCard;

class CIdCardExpand : public CDialogBase {
public:
    static constexpr int kFirstRankId = 10201;     // rank codes of rows 0 to F
    static constexpr int kFirstBandId = 10301;     // price bands of rows 0 to F
    static constexpr int kFirstSwapId = 10217;     // swap entries 1 to 69
    static constexpr int kFirstPositiveId = 10286; // positive data 1 to 8
    static constexpr int kShownPositive = 8;

    explicit CIdCardExpand(C34_IdCard& owner);

    void LoadSettings();
    bool IsChanged() const;
    bool CheckInput();
    void WriteBack();

protected:
    bool OnInitDialog() override;

private:
    void OnBack();
    bool Refuse(const std::string& textSj, int focusId);
    std::string TextOf(int id) const;

    C34_IdCard& m_owner;
    int m_rankLength = 0;
    bool m_extendedRows = false; // rank rows and positive data usable
};
