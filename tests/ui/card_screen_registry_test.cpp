// The main window's screen numbers 33 to 35 open the card screens.
#include "ui/framework/dialog_base.h"
#include "ui/screens/c33_pcard.h"
#include "ui/screens/c34_id_card.h"
#include "ui/screens/c35_ic_card.h"
#include "ui/shell/screen_registry.h"

#include <gtest/gtest.h>

namespace {

// Each number must produce an object whose dynamic type is its card screen. If another type is
// returned, the dynamic_cast yields null and the check fails.
TEST(CardScreenRegistry, ScreenNumbersOpenTheirCardScreens) {
    CScreenRegistry& registry = CScreenRegistry::Instance();
    auto pcard = registry.Create(33);
    auto idCard = registry.Create(34);
    auto icCard = registry.Create(35);
    EXPECT_NE(dynamic_cast<C33_PCard*>(pcard.get()), nullptr);
    EXPECT_NE(dynamic_cast<C34_IdCard*>(idCard.get()), nullptr);
    EXPECT_NE(dynamic_cast<C35_IcCard*>(icCard.get()), nullptr);
}

} // namespace
