#pragma once
// Screen 34: payment by ID card. Where each item lies in the card's ID code,
// how the expiry date is compared, which company may use the machine and the
// rank codes of the price bands. The extended data (16 rank rows, the code
// swap table, positive data) is edited on a working copy, also by the
// extended functions dialog, and reaches the store only when the screen
// registers. The negative list dialog keeps its own data.
#include "ui/screens/setting_screen.h"

#include <array>
#include <memory>
#include <string>

class CIdCardExpand;
class CIdCardNega;

class C34_IdCard : public CSettingScreen {
public:
    static constexpr int kRankRows = 16;
    static constexpr int kSwapEntries = 69;
    static constexpr int kPositiveRows = 16;
    static constexpr int kMaxIdCodeLength = 32;

    static constexpr int kCompanyLenId = 10207;
    static constexpr int kSectionLenId = 10208;
    static constexpr int kPrivateLenId = 10209;
    static constexpr int kRankLenId = 10211;
    static constexpr int kExpiryLenId = 10212;
    static constexpr int kCompanyId = 10213;   // usable company: positive data 1
    static constexpr int kFirstRankId = 10214; // price bands A to C: rank codes 1 to 3
    static constexpr int kExpandId = 10001;
    static constexpr int kNegaId = 10002;

    // Edit marks: untouched since loading, edited here, written back by the
    // extended functions dialog.
    enum Mark { kUntouched = 0, kEditedHere = 1, kWrittenBack = 2 };

    // The extended data as the screen holds it until it registers.
    struct ExtendedData {
        std::array<std::string, kRankRows> rankCodes;
        std::array<int, kRankRows> priceRanks{};
        std::array<int, kSwapEntries> swap{};
        std::array<std::string, kPositiveRows> positive;
        bool operator==(const ExtendedData&) const = default;
    };

    explicit C34_IdCard(QWidget* parent = nullptr);
    ~C34_IdCard() override;

    void LoadSettings() override;
    bool CheckInput() override;

    // ---- For the extended functions dialog ----
    ExtendedData& Extended() { return m_extended; }
    int& CompanyMark() { return m_companyMark; }
    int& RankMark() { return m_rankMark; }
    // Company + section + private length as the fields read (empty: -1 each).
    int GetIdCodeLength() const;
    // A length field's value; an empty field and a negative value count 0.
    int LengthOf(int id) const;

    CIdCardExpand& ExpandDialog() { return *m_expand; }
    CIdCardNega& NegaDialog() { return *m_nega; }

private:
    ExtendedData ReadExtendedData() const;
    void SaveExtendedData();
    void RefreshUsableCompany();
    void RefreshRankCodes();
    void OnKillFocusUsableCompany();
    void OnKillFocusRankCode(int id);
    void OnKillFocusLength(int id);
    void OnExpand();
    void OnNegaList();

    bool CheckIdCardFormat();
    bool CheckUsableCompany();
    bool CheckRankCodes();
    bool Refuse(const std::string& textSj, int focusId);

    int FieldValue(int id) const;

    ExtendedData m_extended;
    int m_companyMark = kUntouched;
    int m_rankMark = kUntouched;
    int m_companyLength = 0;
    int m_rankLength = 0;
    int m_idCodeLength = 0;
    std::unique_ptr<CIdCardExpand> m_expand;
    std::unique_ptr<CIdCardNega> m_nega;
};
