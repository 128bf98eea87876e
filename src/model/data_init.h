#pragma once
// Writes the factory configuration of a machine model into the settings store.
// Each group of initialisers lives in its own source file (data_init_*.cpp).

class CDataConfig;

// The catalogue's extended-accounts flag (36 instead of 24 accounts on ＫＸ－Ｒ).
class IAccountExtension {
public:
    virtual ~IAccountExtension() = default;
    virtual bool IsAccountExtended() const = 0;
};

class CDataInit {
public:
    // `accounts` may be null: the accounts then count as not extended.
    explicit CDataInit(CDataConfig& data, const IAccountExtension* accounts = nullptr)
        : m_data(data), m_accounts(accounts) {}
    virtual ~CDataInit() = default;

    // ---- Range rows ----
    // Replaces the range table by the rows of models 0 to 3. Only the model
    // changes a row (`AccountNo`, `MoneyMAX`); the account maximum on ＫＸ－Ｒ
    // follows the extended-accounts flag as it stands now.
    void InitRanges(int model, int twoAction, int cardUnit);
    // Replaces the range table by the rows of the converter board.
    void InitGatewayRanges();

private:
    CDataConfig& m_data;
    const IAccountExtension* m_accounts;
};
