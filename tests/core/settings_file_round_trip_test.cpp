// A whole settings file per machine model: the factory defaults with edited
// values in every block type, written and read back into a fresh store, equal
// the original except where reading a file changes a value on purpose.
#include "model/common.h"
#include "model/keys.h"
#include "support/core/file_io_fixture.h"
#include "support/core/setting_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

std::string Sj(const char* utf8) {
    std::string sj;
    EXPECT_TRUE(cp932::FromUtf8(utf8, sj));
    return sj;
}

// A text as the editors store it: one cell per double-byte character.
Cells EditorText(const char* utf8, int count) {
    Cells cells;
    CCommon::StringToMenuChars(Sj(utf8), count, cells);
    return cells;
}

// What a record looks like after a trip through a field of `count` slots:
// every cell read from a file takes Parameter "01000000" (the cells of a
// variable the run's parameters) and the BitmapID of its code (-1 for a
// character); special characters and variables come back as bare lower-case
// hexadecimal; only line breaks keep a line pitch, and they take the
// attribute bits of their attribute word, which carries only the pitch (font
// 16 dot, 1.0 x 1.0, no reverse); a field without attribute words reads the
// 24-dot font, 1.0 x 1.0 and no reverse; the record has exactly `count` cells.
Cells AsReadFromFile(const Cells& cells, int count, bool attributes) {
    Cells out;
    CDataConfig::InitCharArray(count, out);
    for (std::size_t i = 0; i < out.size() && i < cells.size() && !cells[i].Char.empty(); ++i) {
        TYPE_MENU_CHAR c = cells[i];
        if (c.CharType != 2)
            c.Parameter = "01000000";
        if (c.CharType != 0 && c.Char.starts_with("0x"))
            c.Char = c.Char.substr(2);
        c.BitmapID = CDataConfig::GetCellBitmapId(c.CharType, c.Char, c.ParameterIndex);
        if (c.Char == key::LineBreak) {
            c.Font = c.XTimes = c.YTimes = c.Reverse = 0;
        } else {
            c.ReturnPitch = 0;
            if (!attributes) {
                c.Font = 1;
                c.XTimes = c.YTimes = c.Reverse = 0;
            }
        }
        out[i] = c;
    }
    return out;
}

// A ticket text with attributes, a line break with pitch, a special
// character and a four-digit terminal number (which needs generation 2).
Cells TicketText() {
    Cells cells = EditorText("ラーメン", 4);
    cells[1].Font = 0;
    cells[1].XTimes = 1; // a position every model offers
    cells[2].YTimes = 1;
    cells[3].Reverse = 1;
    TYPE_MENU_CHAR br;
    br.Char = key::LineBreak;
    br.ReturnPitch = 2;
    cells.push_back(br);
    TYPE_MENU_CHAR special;
    special.CharType = 1;
    special.Char = "0xf021";
    cells.push_back(special);
    for (int k = 0; k < 2; ++k) {
        TYPE_MENU_CHAR v;
        v.CharType = 2;
        v.Char = "0xf156";
        v.Parameter = "02040000";
        v.ParameterIndex = k;
        cells.push_back(v);
    }
    cells.push_back(TYPE_MENU_CHAR{});
    return cells;
}

// Every edit must reach a key the model's defaults created.
void Ok(int stored) { EXPECT_EQ(stored, 0); }

class SettingsFileRoundTrip : public ::testing::TestWithParam<int> {
  protected:
    int Model() const { return GetParam(); }

    // Edits values of every block type of `m`.
    void Edit(CModelGraph& m) {
        CDataConfig& d = m.data;
        // Blocks 1, 2.
        Ok(d.SetInt(key::TermNo, 5, 0));
        ASSERT_EQ(d.SetCharRecord(key::ShopName, EditorText("ＫＸ食堂", 24), 0), 0);
        Ok(d.SetInt(key::ShopCode, 4321, 0));
        // Block 3.
        Ok(d.SetIntAt(key::Option, 7, 1, 0));
        Ok(d.SetIntAt(key::Option, 19, 1, 0));
        Ok(d.SetIntAt(key::Option, 60, 1, 0));
        // Block 4.
        Ok(d.SetInt(key::SalePatern, 2, 0));
        Ok(d.SetInt(key::_2Action, 1, 0));
        Ok(d.SetInt(key::AccountWiteTime, 45, 0));
        Ok(d.SetInt(key::ChangeWaitTime, 20, 0));
        Ok(d.SetInt(key::CardUnit, 1, 0));
        Ok(d.SetInt(key::ReducedTax, 10, 0));
        Ok(d.SetInt(key::TAX, 800, 0));
        // Blocks 5, 6.
        Ok(d.SetIntAt(key::AccountLayOut, 1, 3, 0));
        Ok(d.SetIntAt(key::AccountLayOut, 2, 0, 0));
        Ok(d.SetInt(key::AccountPanel, 2, 0));
        Ok(d.SetIntAt(key::SoftKey, 1, 2, 0));
        Ok(d.SetIntAt(key::BulkCount, 1, 3, 0));
        // Blocks 7 to 10, first, middle and last menu.
        for (int n : {1, 150, 300}) {
            ASSERT_EQ(d.SetCharRecord(key::MenuKey(key::MenuName, n), EditorText("味噌ラーメン", 27), 0), 0);
            Ok(d.SetInt(key::MenuKey(key::MenuGroup, n), 3, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuCustmCount, n), 2, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuPadCount, n), 1, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuSalesType, n), 1, 1, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuSalesType, n), 2, 0, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuKdColor, n), 4, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuTaxKind, n), 1, 0));
            for (int k = 1; k <= 4; ++k) {
                Ok(d.SetIntAt(key::MenuKey(key::MenuSalesPrice, n), k, 100 * k + n, 0));
                Ok(d.SetIntAt(key::MenuKey(key::MenuPrintPrice, n), k, 90 * k + n, 0));
            }
            Ok(d.SetInt(key::MenuKey(key::MenuHostMenuNo, n), 70000 + n, 0));
            ASSERT_EQ(d.SetCharRecord(key::MenuKey(key::MenuChar, n), TicketText(), 0), 0);
            d.UpdateMenuCharCount(n);
            Ok(d.SetInt(key::MenuKey(key::MenuTicketSize, n), 1, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuPerforations, n), 1, 3, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuPerforations, n), 2, -1, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuBitMap, n), 1, 7, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuBitMapYTimes, n), 2, 2, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuTicketFormat, n), 1, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuRollPaper, n), 2, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuSetMenu, n), 1, 12, 0));
            Ok(d.SetIntAt(key::MenuKey(key::MenuSetMenu, n), 2, 0, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuKitchenPrinter, n), 3, 0));
            Ok(d.SetInt(key::MenuKey(key::MenuKitchenPrinterLst, n), 0, 0));
        }
        // Block 11: every day class, first and last account of the model.
        const int last = m.lists.GetAccountCount(Model());
        for (int dc = 1; dc <= 4; ++dc)
            for (int a : {1, last}) {
                Ok(d.SetString(key::AccountTimeZoneKey(dc, a, 2), std::to_string(dc), 0));
                for (int j = 1; j <= 4; ++j)
                    Ok(d.SetString(key::AccountMenuKey(dc, a, j, 3), std::to_string(10 * dc + j + a), 0));
            }
        // Blocks 12 to 14.
        Ok(d.SetStringAt(key::SalesTimeZone, 1, "0600,0930", 0));
        Ok(d.SetStringAt(key::SalesTimeZone, 3, "0930-1115", 0));
        Ok(d.SetInt(key::TotalJournalCount, 2, 0));
        Ok(d.SetInt(key::TotalJournalType, 5, 0));
        Ok(d.SetIntAt(key::TotalJournalOption, 9, 1, 0));
        Ok(d.SetStringAt(key::TotalJournalDetailItem, 3, "0,1,2,0,1,2", 0));
        Ok(d.SetStringAt(key::TotalJournalDetailItem, 4, "2,2,2,2,2,2", 0));
        Ok(d.SetStringAt(key::TotalTimeZone, 1, "0600", 0));
        Ok(d.SetStringAt(key::TotalTimeZone, 24, "2400", 0));
        Ok(d.SetIntAt(key::TotalTimeZoneDivision, 1, 6, 0));
        Ok(d.SetIntAt(key::TotalTimeZoneDivision, 2, 12, 0));
        Ok(d.SetIntAt(key::TotalTimeZoneDivision, 3, 0, 0));
        Ok(d.SetIntAt(key::TotalTimeZoneDivision, 4, 0, 0));
    }

    // The values a read changes on purpose, applied to the written store.
    void ApplyReadChanges(CModelGraph& m) {
        CDataConfig& d = m.data;
        auto record = [&](const std::string& k, int count, bool attributes) {
            Cells cells;
            d.GetCharRecord(k, cells);
            ASSERT_EQ(d.SetCharRecord(k, AsReadFromFile(cells, count, attributes), 0), 0);
        };
        // Record cells come back in the form of a file's cells (above).
        for (const char* k : {key::ShopName, key::ShopAddress, key::ShopData1, key::ShopData2})
            record(k, 24, false);
        for (int n = 1; n <= 300; ++n) {
            record(key::MenuKey(key::MenuName, n), 27, false);
            record(key::MenuKey(key::MenuChar, n), 500, true);
        }
        // Options 51 to 128 always travel as 0; 19, 20 and 22 exist on ＫＸ－Ｐ only.
        d.SetIntAt(key::Option, 60, 0, 0);
        if (Model() != 1)
            d.SetIntAt(key::Option, 19, 0, 0);
        // A file's card payment 1 (P card) is corrected to none.
        d.SetInt(key::CardUnit, 0, 0);
        for (int n : {1, 150, 300}) {
            // A perforation of -1 travels as the byte 0xFF and reads unsigned.
            d.SetIntAt(key::MenuKey(key::MenuPerforations, n), 2, 255, 0);
            // Only the value 1 sets the roll-paper bit; 2 counts as not set.
            d.SetInt(key::MenuKey(key::MenuRollPaper, n), 0, 0);
            // A kitchen printer without a mask gets the mask of that printer.
            d.SetInt(key::MenuKey(key::MenuKitchenPrinterLst, n), 1 << 2, 0);
        }
        // The separator of a sales time zone reads back as a comma.
        d.SetStringAt(key::SalesTimeZone, 3, "0930,1115", 0);
        // Journal items 4 and 5 do not travel: they mirror item 3.
        const std::string item3 = d.GetStringAt(key::TotalJournalDetailItem, 3);
        d.SetStringAt(key::TotalJournalDetailItem, 4, item3, 0);
        d.SetStringAt(key::TotalJournalDetailItem, 5, item3, 0);
    }
};

} // namespace

TEST_P(SettingsFileRoundTrip, EveryBlockComesBackAsWritten) {
    CModelGraph a;
    a.InitAll(Model());
    ASSERT_NO_FATAL_FAILURE(Edit(a));
    CFileIO writer(a.data, a.ini, a.lists, a.init);
    const auto parts = SettingPartsWithBlocks(a.lists, 1, 14);
    ASSERT_EQ(parts.size(), 18u); // the header, 13 parts and four day classes
    std::vector<int> menus, accounts;
    for (int n = 1; n <= 300; ++n)
        menus.push_back(n);
    for (int n = 1; n <= a.lists.GetAccountCount(Model()); ++n)
        accounts.push_back(n);
    CArchiveWriter ar;
    ASSERT_EQ(writer.WriteFile(ar, parts, menus, accounts), 0);
    EXPECT_EQ(writer.GetGenerationToWrite(), 2); // the four-digit terminal number

    CModelGraph b;
    b.InitAll(Model());
    CFileIO reader(b.data, b.ini, b.lists, b.init);
    CArchiveReader in(ar.Data());
    ASSERT_EQ(reader.ReadFile(in), 1);
    EXPECT_EQ(reader.GetGenerationRead(), 2);
    EXPECT_EQ(b.ini.m_2Action, 1);
    EXPECT_EQ(b.ini.m_cardUnit, 0);
    EXPECT_EQ(reader.CorrectedScreens(), std::vector<int>{3});

    ASSERT_NO_FATAL_FAILURE(ApplyReadChanges(a));
    const StringMap& want = a.data.Values();
    const StringMap& got = b.data.Values();
    EXPECT_EQ(got.size(), want.size());
    int shown = 0;
    for (const auto& [k, v] : want) {
        const auto it = got.find(k);
        const std::string value = it == got.end() ? "<missing>" : it->second;
        if (value != v && ++shown <= 20)
            ADD_FAILURE() << k << ": wrote [" << v.substr(0, 120) << "] read [" << value.substr(0, 120)
                          << "]";
    }
    EXPECT_EQ(shown, 0) << "values that differ";
}

std::string ModelName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"", "KX_P", "KX_Q", "KX_R"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Models, SettingsFileRoundTrip, ::testing::Values(1, 2, 3), ModelName);
