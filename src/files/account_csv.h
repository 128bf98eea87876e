#pragma once
// Account CSV import: the accounts of an S2 file become the account table of
// one day class. The whole text is checked before anything is stored, so a
// refused file leaves the store as it was; no screen changed flag is set.
//
//   CAccountCsv csv;
//   std::string error;
//   if (csv.Parse(bytes, CAccountCsv::AcceptedCount(model), error) == 0)
//       csv.Store(data, dayClass, lists.GetAccountCount(model));
#include <array>
#include <string>
#include <string_view>
#include <vector>

class CDataConfig;

class CAccountCsv {
  public:
    static constexpr int kTimeZones = 3; // time divisions 1..3
    static constexpr int kMenus = 16;    // divisions 1..4, each levels 1..4

    struct Row {
        int account = 0;
        std::array<int, kTimeZones> timeZones{};
        std::array<int, kMenus> menus{}; // division-major, level within
    };

    // Data lines a file may hold on `model`: 72, 64, 36 (ＫＸ－Ｒ, with or
    // without the extended accounts), 0 on any other model.
    static int AcceptedCount(int model);

    // Checks the file's bytes (CR LF or LF lines). Returns 0 and keeps the
    // accepted rows, or -1 with the message of the first fault in `errorSj`
    // (CP932) and no rows.
    int Parse(std::string_view bytes, int acceptedCount, std::string& errorSj);

    // Writes the accepted rows into day class `dayClass` (1..4), each under its
    // own account number; accounts above `storedCount` are left out, and only
    // keys that exist change.
    void Store(CDataConfig& data, int dayClass, int storedCount) const;

    const std::vector<Row>& Rows() const { return m_rows; }

  private:
    std::vector<Row> m_rows;
};
