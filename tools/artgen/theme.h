// The colours of one look of the game. Every picture of a set is drawn from
// one theme, so the whole set stays coherent; a skin is another theme.
#pragma once
#include <string>

struct Rgb {
    int r, g, b;
};

struct Theme {
    std::string name;

    // board and screen backgrounds
    Rgb bgDeep;      // darkest background, the gaps between board cells
    Rgb bgCell;      // an empty board cell
    Rgb bgGlow;      // the lighter top of the title gradient
    Rgb panel;       // the text panel beside the board
    Rgb panelLine;   // the line between board and panel

    // every keyed shape ends in this outline; partial edge pixels blend into it
    Rgb outline;

    // tubes: metal from shadow to shine, water from deep to bright
    Rgb pipeDark, pipeMid, pipeLight, pipeShine;
    Rgb waterDark, water, waterLight;

    // the handwheel that marks the water source
    Rgb valveDark, valve, valveLight;

    // warm highlights: the cursor, highlighted arrows and menu items, titles
    Rgb accentDark, accent, accentLight;

    // text on plates, and the plates themselves
    Rgb text, textDim;
    Rgb plate, plateLight;

    // text colour written to the skin's "color.txt"; unused for the default set
    Rgb panelText;
};

const Theme &DefaultTheme();
const Theme &CopperTheme();
const Theme &GardenTheme();
