// Keys composed in place by the block writers: they must be the very keys
// the store's own composers give, or a writer would read missing values.
#include "files/block_fields.h"
#include "model/keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(KeyText, ComposesTheKeysOfMenusAccountsAndIndexes) {
    block_fields::KeyText k;
    for (int menu : {1, 9, 10, 99, 100, 300, 1000, 0, -1, -42, INT_MIN, INT_MAX})
        EXPECT_EQ(std::string(k.Start(key::MenuSalesPrice).Append(menu, 3)),
                  key::MenuKey(key::MenuSalesPrice, menu));
    for (int index : {0, 7, 5000, -3, INT_MIN})
        EXPECT_EQ(std::string(k.Start(key::IdNega).Append(index)),
                  key::IndexedKey(key::IdNega, index));
    // A key composed again keeps nothing of the one before.
    EXPECT_EQ(std::string(k.Start(key::AccountMenu).Append(4).Append(72, 2).Append(3).Append(1)),
              key::AccountMenuKey(4, 72, 3, 1));
    EXPECT_EQ(std::string(k.Start(key::AccountTimeZone).Append(1).Append(5, 2).Append(2)),
              key::AccountTimeZoneKey(1, 5, 2));
}
