// The places of the level-completed title's letters in a language, as the
// asset tool writes them beside the language's pictures ("letters.dat").
#pragma once
#include <string>
#include <vector>

// One letter: its picture's file (in the folder of "letters.dat"), its x on
// the 320x240 picture, and whether it is drawn at the letters' row (tall) or
// 10 pixels lower (short), as the English letters are.
struct LetterPlace {
    std::string file;
    int x;
    bool tall;
};

// Reads the text of a "letters.dat": a line a letter in the title's order,
// "FILE X tall" or "FILE X short"; blank lines and lines starting with "#"
// are passed over. False when any other line is there (a file name with a
// "/" in it, an x that is no whole number or lies off the picture), or when
// no letter is.
bool ReadLetterPlaces(const std::string &text, std::vector<LetterPlace> *places);
