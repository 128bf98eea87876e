// Character records read in place from the store's lists: a settings file
// written from them must not differ by a byte from one written from the
// cells, whatever shape the stored lists have.
#include "model/char_cell.h"
#include "model/keys.h"
#include "support/core/file_io_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

class CharRecordViewTest : public FileIoFixture {
  protected:
    std::mt19937 rng{20240611u};
    int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    // Both codecs of the record stored under `k`, for a field of `count`
    // slots with and without attribute words, and the generation check.
    void ExpectSameAsCells(const std::string& k, int iteration) {
        Cells cells;
        m.data.GetCharRecord(k, cells);
        ASSERT_EQ(m.data.GetCharRecordView(k).Size(), cells.size());
        for (int count : {1, 10, 27, 140}) {
            for (bool attributes : {false, true}) {
                CArchiveWriter fromCells;
                CArchiveWriter fromLists;
                ASSERT_EQ(io.WriteText(fromCells, cells, count, attributes), 0);
                ASSERT_EQ(io.WriteText(fromLists, m.data.GetCharRecordView(k), count, attributes),
                          0);
                ASSERT_EQ(fromLists.Data(), fromCells.Data())
                    << "iteration " << iteration << ", " << count << " slots";
            }
        }
        ASSERT_EQ(CFileIO::NeedsSecondGeneration(m.data.GetCharRecordView(k)),
                  CFileIO::NeedsSecondGeneration(cells))
            << "iteration " << iteration;
    }
};

} // namespace

TEST_F(CharRecordViewTest, TicketTextsOfEveryKindWriteAsTheirCellsDo) {
    const std::vector<std::string> codes = {"f156", "0xf156", "F141", "f157", "f020", "f15e"};
    for (int iteration = 0; iteration < 2000; ++iteration) {
        Cells cells;
        const int n = Pick(40);
        for (int i = 0; i < n; ++i) {
            TYPE_MENU_CHAR c;
            switch (Pick(5)) {
            case 0: { // a variable run with its parameter cells
                const std::string& code =
                    codes[static_cast<std::size_t>(Pick(static_cast<int>(codes.size())))];
                const std::string parameter = std::to_string(10000000 + Pick(90000000));
                const int width = 1 + Pick(4);
                for (int k = 0; k < width; ++k) {
                    c.CharType = code == "f020" ? 1 : 2;
                    c.Char = code;
                    c.Parameter = parameter.substr(0, static_cast<std::size_t>(Pick(9)));
                    c.ParameterIndex = k;
                    cells.push_back(c);
                }
                continue;
            }
            case 1:
                c.Char = key::LineBreak;
                c.ReturnPitch = Pick(6);
                break;
            case 2:
                c.Char.clear(); // an early end of the text
                break;
            default:
                c.Char = "\x82\xA0";
                break;
            }
            c.Font = Pick(3);
            c.YTimes = Pick(9);
            c.XTimes = Pick(9);
            c.Reverse = Pick(3);
            cells.push_back(c);
        }
        if (Pick(4) != 0) cells.push_back(TYPE_MENU_CHAR{});
        ASSERT_EQ(m.data.SetCharRecord("Text", cells, 1), 0);
        ExpectSameAsCells("Text", iteration);
    }
}

TEST_F(CharRecordViewTest, DamagedListsWriteAsTheCellsReadFromThem) {
    const std::string alphabet = std::string("0123456789-,,,,, fxF") + "\x81\x82\xF0\xA0";
    for (int iteration = 0; iteration < 5000; ++iteration) {
        for (int f = 0; f < 10; ++f) {
            const std::string k = key::RecordKey("Damaged", f);
            if (Pick(30) == 0) {
                m.data.Values().erase(k); // the record then has no cells
                continue;
            }
            std::string list;
            const int length = Pick(50);
            for (int i = 0; i < length; ++i)
                list += alphabet[static_cast<std::size_t>(Pick(static_cast<int>(alphabet.size())))];
            m.data.SetString(k, list, 1);
        }
        ExpectSameAsCells("Damaged", iteration);
    }
}
