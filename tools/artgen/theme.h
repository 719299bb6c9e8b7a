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

    // tubes: metal from shadow to shine (pipeLight is the tube's walls),
    // water from deep to bright, and the empty bore inside the walls from its
    // shade to the glint along its middle. The water is lit and the empty
    // bore dark, so that a filled tube stands out by its lightness and not
    // by its colour alone (contrast.h measures it).
    Rgb pipeDark, pipeMid, pipeLight, pipeShine;
    Rgb waterDark, water, waterLight;
    Rgb boreDark, bore, boreGlint;

    // the handwheel that marks the water source
    Rgb valveDark, valve, valveLight;

    // warm highlights: the cursor, highlighted arrows and menu items, titles
    Rgb accentDark, accent, accentLight;

    // text on plates, and the plates themselves
    Rgb text, textDim;
    Rgb plate, plateLight;

    // text colour written to the skin's "color.txt"; unused for the default set
    Rgb panelText;

    // the share of a tube's thickness inside its walls, where the water runs
    double boreWidth = 0.6;
};

const Theme &DefaultTheme();
const Theme &CopperTheme();
const Theme &GardenTheme();
const Theme &HighContrastTheme();
