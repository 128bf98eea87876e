#pragma once
// Character variables of ticket texts: how many cells a variable's run takes,
// which picture shows each cell of the run, how the picker's choices become a
// code and a parameter text, and the sample text the preview prints in a
// variable's place (from the local time, the store and the menu's samples).
#include "model/menu_char.h"

#include <string>
#include <vector>

class CDataConfig;
class CListItemConfig;

class CVariableConfig {
public:
    // Without a store and a catalogue: widths and pictures only; samples read
    // every setting as missing and the picker's choices encode as "00".
    CVariableConfig() = default;
    CVariableConfig(const CDataConfig& data, const CListItemConfig& lists)
        : m_data(&data), m_lists(&lists) {}

    // Cells of the run of variable `code` printed with parameter value `p`
    // (p1 of its parameters; p2 for the personal code 0xF157). Variables that
    // print a chosen number of characters or digits give `p` itself.
    static int GetWidth(int code, int p);
    // Bitmap resource of cell `k` of the run of variable `code`; cells past
    // the variable's own pictures show the blank filler 198. Codes without
    // pictures (0xF15E and codes outside the variables) give `k` itself.
    static int GetBitmapId(int code, int k);

    // The code of variable `index` of the catalogue's variable list and its
    // parameter number: the 8 digits "width, p1, p2, p3" read as a decimal
    // number. A choice index of -1 (or a parameter the variable does not
    // take) gives "00". A choice outside its list throws std::invalid_argument.
    void EncodeVariable(int index, int choice1, int choice2, int choice3, int& code,
                        int& parameter) const;
    // The same as the 8-digit parameter text the ticket cells carry.
    void EncodeVariableText(int index, int choice1, int choice2, int choice3, int& code,
                            std::string& parameter) const;

    // The sample the machine would print for variable `code` with the 8-digit
    // `parameter`: one cell per character (CP932, normally full width). `text`
    // and `number` are the menu's sample values (empty and -1 when none). A
    // parameter text that is not 8 characters gives no cell; a sample may hold
    // fewer cells than the run when the format prints fewer characters.
    void FormatVariableText(int code, const std::string& parameter, const std::string& text,
                            int number, std::vector<TYPE_MENU_CHAR>& out) const;
    // The same as one CP932 text (the Char of every cell joined).
    std::string FormatVariableString(int code, const std::string& parameter,
                                     const std::string& text, int number) const;

    // The consumption tax contained in `price` of menu `menu` (1..300): at
    // the standard rate `TAX` (hundredths of a percent) when the menu's
    // `MenuTaxKindVerStr` reads 0, else at the reduced rate `ReducedTax`
    // (whole percent); cut toward zero.
    int InnerTax(int price, int menu) const;

    // A price in print format 1..5 (any other as 1); 99999, the free ticket,
    // fills every place of the number with "■".
    static std::string FormatPriceText(int value, int format);

private:
    std::string DateText(int format, int p2, bool withYear) const;
    std::string TimeText(int code, int format, int p2, int p3) const;
    void StoredText(const char* key, int index, int width, std::vector<TYPE_MENU_CHAR>& out) const;
    int SettingInt(const char* key) const;
    std::string SettingString(const char* key, int index) const;

    const CDataConfig* m_data = nullptr;
    const CListItemConfig* m_lists = nullptr;
};
