#pragma once
// Screen 37: the machine's FTP function (option 31): its own ports, ID and
// password, the upper PC it sends to, when and what it sends. The upper PC's
// user ID and password stay out of sight: the login with the storage
// password opens CFtpPassword, which edits this screen's copies of them.
#include "ui/screens/ftp_password.h"
#include "ui/screens/peer_screen.h"

#include <string>

class C37_Ftp : public CPeerScreen {
  public:
    static constexpr int kEntryId = 10206; // storage password entry of the login
    static constexpr int kLoginId = 1192;
    static constexpr int kClearId = 10021;
    static constexpr int kSendHourId = 10325;
    static constexpr int kSendMinuteId = 10326;
    static constexpr int kTimes = 12;
    static constexpr int kFileKinds = 13;
    // Scheduled time i (1-12): hour box 10300 + i, minute box 10312 + i.
    static constexpr int HourId(int i) { return 10300 + i; }
    static constexpr int MinuteId(int i) { return 10312 + i; }

    explicit C37_Ftp(QWidget* parent = nullptr);

    bool CheckInput() override;
    void LoadSettings() override;

    // The upper PC's credentials as the screen holds them (CP932).
    const CFtpLogin& Login() const { return m_login; }
    void SetLogin(const CFtpLogin& login) { m_login = login; }
    // Empties the storage password entry.
    void ClearEntry();
    CFtpPassword& PasswordDialog() { return m_passwordDialog; }

  private:
    struct TimePair {
        int hourId;
        int minuteId;
    };
    Field TimeField(TimePair pair, const char* key, int index);
    Field LoginField();
    void FillTimeBoxes(TimePair pair);
    void ShowTime(TimePair pair, const std::string& stored);
    bool IsKept(TimePair pair) const;                // a part shows a stored text no entry can
    std::string TimeText(TimePair pair) const;       // for the changed test
    std::string StoredTimeText(TimePair pair) const; // both parts or none
    bool CheckText(int id);
    bool CheckTimes();
    void SortScheduledTimes();
    void OnLogin();
    void OnClearSavePassword();

    CFtpLogin m_login;
    CFtpPassword m_passwordDialog;
};
