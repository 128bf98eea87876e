// Screen 10, the sales time zones: whole zones or none, stored as HHMM,HHMM.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/screens/c10_sales_time_zone.h"

#include <QLineEdit>

namespace {

using S = C10_SalesTimeZone;

// Fixture on model 1 for screen 10.
class SalesTimeZoneScreen : public ScreenFixture {
protected:
    SalesTimeZoneScreen() { UseModel(1); }

    // A zone's four combo ids in start-hour, start-minute, end-hour, end-minute order, which
    // TypeZone and Shown both follow.
    static std::array<int, 4> Ids(int n) {
        return {S::StartHourId(n), S::StartMinuteId(n), S::EndHourId(n), S::EndMinuteId(n)};
    }
    void TypeZone(int n, const std::array<const char*, 4>& parts) {
        const auto ids = Ids(n);
        for (std::size_t i = 0; i < ids.size(); ++i) Type(ids[i], parts[i]);
    }
    std::string Shown(int n) {
        std::string t;
        // Brackets keep empty parts visible, e.g. "[22][][][]".
        for (int id : Ids(n)) t += "[" + Text(id) + "]";
        return t;
    }
    // Zone n is read straight from the application's store as HHMM,HHMM text, empty when unset.
    std::string Zone(int n) const { return app->m_data.GetStringAt(key::SalesTimeZone, n); }
};

TEST_F(SalesTimeZoneScreen, AZoneAcrossMidnightIsStoredAsTyped) {
    EXPECT_TRUE(Open<S>(10, [&](S&) {
        // An end earlier than the start, 22:00 to 02:00, is accepted and stored as typed, while
        // untouched zones stay empty.
        TypeZone(3, {"22", "00", "02", "00"});
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Zone(3), "2200,0200");
    EXPECT_EQ(Zone(1), "");
    EXPECT_TRUE(Registered());
}

TEST_F(SalesTimeZoneScreen, ASingleTypedDigitIsReadAsTwo) {
    EXPECT_TRUE(Open<S>(10, [&](S&) {
        TypeZone(1, {"7", "5", "9", "0"});
        // Moving focus away pads each one-digit entry to two digits, so 7, 5, 9, 0 become 07, 05,
        // 09, 00 and are stored as 0705,0900.
        Focus(IDC_BACK);
        EXPECT_EQ(Shown(1), "[07][05][09][00]");
        Register();
    }));
    EXPECT_EQ(Zone(1), "0705,0900");
}

TEST_F(SalesTimeZoneScreen, StoredZonesFillTheCombosByPosition) {
    Data().SetStringAt(key::SalesTimeZone, 1, "0930,1500", 0);
    Data().SetStringAt(key::SalesTimeZone, 2, "22", 0);
    // Stored text fills the combos by character position without validation: "22" fills only the
    // start hour, and "2200,0" gives an unpadded end hour "0" and no end minute.
    Data().SetStringAt(key::SalesTimeZone, 3, "2200,0", 0);
    Open<S>(10, [&](S& s) {
        EXPECT_EQ(Shown(1), "[09][30][15][00]");
        EXPECT_EQ(Shown(2), "[22][][][]");
        EXPECT_EQ(Shown(3), "[22][00][0][]");
        EXPECT_EQ(Shown(10), "[][][][]");
        auto* startHour = Control<CComboBoxNumericCtrl>(S::StartHourId(1));
        // Hour combos hold an empty item plus 0 to 23, 25 items; minute combos an empty item plus
        // 0 to 59, 61 items.
        EXPECT_EQ(startHour->count(), 25);
        EXPECT_EQ(startHour->itemText(0).toStdString(), "");
        EXPECT_EQ(startHour->itemText(24).toStdString(), "23");
        EXPECT_EQ(Control<CComboBoxNumericCtrl>(S::EndMinuteId(1))->count(), 61);
        EXPECT_EQ(startHour->lineEdit()->maxLength(), 2);
        EXPECT_EQ(s.windowTitle().toStdString(), "販売時間帯");
    });
}

TEST_F(SalesTimeZoneScreen, APartlyEmptyZoneIsRefusedWithTheFocusOnItsFirstEmptyCombo) {
    struct Case {
        std::array<const char*, 4> parts;
        int focus;
    };
    // A zone that is partly filled is refused, with focus on its first empty combo in
    // start-hour-to-end-minute order, e.g. 09, 30, empty, empty focuses the end hour.
    const Case cases[] = {
        {{"09", "30", "15", ""}, S::EndMinuteId(4)},
        {{"", "30", "15", "00"}, S::StartHourId(4)},
        {{"09", "30", "", ""}, S::EndHourId(4)},
        {{"", "", "", "00"}, S::StartHourId(4)},
    };
    for (const Case& c : cases) {
        // Zone 4 is reset before each pass, and each failed register must leave it at 0930,1500.
        Data().SetStringAt(key::SalesTimeZone, 4, "0930,1500", 0);
        boxes.Clear();
        EXPECT_FALSE(Open<S>(10, [&](S&) {
            TypeZone(4, c.parts);
            Register();
            EXPECT_EQ(Focused(), c.focus);
        })) << c.focus;
        EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
        // The error box uses OK with the stop icon.
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
        EXPECT_EQ(Zone(4), "0930,1500");
        EXPECT_FALSE(Registered());
    }
}

TEST_F(SalesTimeZoneScreen, ClearingAWholeZoneStoresTheEmptyText) {
    Data().SetStringAt(key::SalesTimeZone, 10, "0930,1500", 0);
    EXPECT_TRUE(Open<S>(10, [&](S&) {
        // All four parts empty counts as a whole zone cleared and is stored as empty text.
        TypeZone(10, {"", "", "", ""});
        Register();
    }));
    EXPECT_EQ(Zone(10), "");
    EXPECT_TRUE(Registered());
}

TEST_F(SalesTimeZoneScreen, BackAsksOnlyWhenAZoneChanged) {
    // Backing out untouched asks nothing; after typing a zone Back asks, and answering no leaves
    // zone 2 empty.
    EXPECT_TRUE(Open<S>(10, [&](S&) { Back(); }));
    EXPECT_TRUE(Messages().empty());
    Answer(IDNO);
    EXPECT_TRUE(Open<S>(10, [&](S&) {
        TypeZone(2, {"10", "00", "11", "00"});
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(Zone(2), "");
    EXPECT_FALSE(Registered());
}

TEST_F(SalesTimeZoneScreen, WritesAPictureOfTheScreen) {
    Data().SetStringAt(key::SalesTimeZone, 1, "1000,1400", 0);
    Data().SetStringAt(key::SalesTimeZone, 2, "2200,0200", 0);
    Open<S>(10, [&](S&) { Snapshot("screen10_sales_time_zone"); });
}

} // namespace
