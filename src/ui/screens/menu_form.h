#pragma once
// Page 2 of the menu screen: the ticket's size, fixed or free format, roll
// paper, two printed images with their positions and five horizontal
// perforations. The menu screen moves the values; the page disables what the
// machine model lacks.
#include "ui/framework/dialog_base.h"

class CMenuForm : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 132;
    static constexpr int IDC_TICKET_SIZE = 10301;
    static constexpr int IDC_FIRST_IMAGE = 10302;       // 10302, 10303
    static constexpr int IDC_FIXED = 10401;             // 10401 固定, 10402 フリー
    static constexpr int IDC_ROLL_A = 10403;            // 10403, 10404
    static constexpr int IDC_ROLL_B = 10404;
    static constexpr int IDC_FIRST_PERFORATION = 10201; // 10201..10205
    static constexpr int IDC_FIRST_Y = 10206;           // 10206, 10207
    static constexpr int IDC_FIRST_X = 10208;           // 10208, 10209

    CMenuForm();

    // The choices shown: format 0 固定 / 1 フリー, roll 0 / 1 (-1 for none).
    int GetTicketFormat() const;
    int GetRollPaper() const;

protected:
    bool OnInitDialog() override;
};
