#pragma once
// Screen 35: payment by IC card. The allowed card wait and retry times
// depend on the reader type: the screen rewrites their range rows while it
// is open and puts them back when it closes without registering.
#include "ui/screens/setting_screen.h"

#include <string>

class C35_IcCard : public CSettingScreen {
public:
    static constexpr int kTimeOutId = 10201;
    static constexpr int kRetryTimeId = 10202;
    static constexpr int kReaderId = 10302;
    static constexpr int kMultiInfoId = 1279;

    explicit C35_IcCard(QWidget* parent = nullptr);
    ~C35_IcCard() override;

    void LoadSettings() override;
    bool CheckInput() override;
    void SaveSettings() override;

private:
    void OnReaderTypeChange();
    // The position in the reader list the screen opens with for `storedType`.
    int ShownReaderType(int storedType) const;
    // Rewrites the range rows of the two times for reader `type`.
    void SetTimeRanges(int type);
    void SetupTimeField(int id, const char* key, int hintId);
    bool Fails(int id, const std::string& messageSj);

    int m_shownType = 0;      // the reader type the screen opened with
    bool m_rowsKept = false;  // the rows below hold what the store had before
    bool m_registered = false;
    std::string m_timeOutRow, m_retryTimeRow;
};
