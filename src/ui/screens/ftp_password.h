#pragma once
// CFtpPassword: the upper PC's user ID, password and storage password of the
// FTP screen, reached only after a login with the storage password. It edits
// the FTP screen's copies of the three texts; they reach the store only when
// that screen registers. Both passwords are masked.
#include "ui/framework/dialog_base.h"

#include <string>

class C37_Ftp;

// The upper PC's credentials in CP932.
struct CFtpLogin {
    std::string id;
    std::string password;
    std::string savePassword;

    bool operator==(const CFtpLogin&) const = default;
};

class CFtpPassword : public CDialogBase {
  public:
    static constexpr int kIdId = 10201;
    static constexpr int kPasswordId = 10202;
    static constexpr int kSavePasswordId = 10203;

    // `ftp` is the screen (and the parent window) whose texts the dialog edits.
    explicit CFtpPassword(C37_Ftp& ftp);

    // The dialog's own copies, shown when it opens.
    void SetTexts(const CFtpLogin& texts) { m_texts = texts; }
    const CFtpLogin& GetTexts() const { return m_texts; }

  protected:
    bool OnInitDialog() override;

  private:
    void OnDecide();
    void OnBack();
    CFtpLogin Shown() const;
    bool IsChanged() const;
    bool CheckInput();
    void Store();

    C37_Ftp& m_ftp;
    CFtpLogin m_texts;
};
