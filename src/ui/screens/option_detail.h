#pragma once
// One page of the option screen: 48 numbered check boxes. Page p holds
// options 48 * p + 1 to 48 * p + 48; only options 1 to 50 have names and can
// be set, options 51 to 128 show empty disabled boxes, and the places past
// option 128 stay empty. The first page disables the options the machine
// model does not have.
#include "ui/framework/dialog_base.h"

class COptionDetail : public CDialogBase {
public:
    static constexpr int kBoxes = 48;
    static constexpr int kFirstLabelId = 10101;
    static constexpr int kFirstBoxId = 10501;
    // Options that have a name and a use.
    static constexpr int kNamedOptions = 50;
    // Options that exist at all.
    static constexpr int kOptions = 128;

    explicit COptionDetail(int pageIndex = 0);

    // 0, 1 or 2; any other index counts as 0.
    int GetPageIndex() const { return m_pageIndex; }
    // The option of box i (0-47) of this page.
    int OptionOf(int box) const { return kBoxes * m_pageIndex + box + 1; }

protected:
    bool OnInitDialog() override;

private:
    int m_pageIndex;
};
