#pragma once
// Fixed facts about the character variables of ticket texts: how many cells a
// variable's run takes and which picture shows each cell of the run.

class CVariableConfig {
public:
    // Cells of the run of variable `code` printed with parameter value `p`
    // (p1 of its parameters; p2 for the personal code 0xF157). Variables that
    // print a chosen number of characters or digits give `p` itself.
    static int GetWidth(int code, int p);
    // Bitmap resource of cell `k` of the run of variable `code`; cells past
    // the variable's own pictures show the blank filler 198. Codes without
    // pictures (0xF15E and codes outside the variables) give `k` itself.
    static int GetBitmapId(int code, int k);
};
