// The 54 pictures of a set, by file name, in the order the game loads them,
// each with the way the game treats it and the function that draws it.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "canvas.h"
#include "theme.h"

struct Picture {
    std::string file;
    Finish finish;
    cairo_surface_t *pixels;  // finished: RGB24 for keyed and opaque, ARGB32 for alpha
};

// The file names of the whole set, in load order.
std::vector<std::string> PictureFiles();
Finish PictureFinish(const std::string &file);

// Draws the named pictures (all 54 when `files` is empty) in one theme.
// False, with a message on stderr, when a name is unknown or a picture
// breaks the colour-key rule.
bool MakePictures(const Theme &theme, const std::vector<std::string> &files, std::vector<Picture> *out);
void FreePictures(std::vector<Picture> *pictures);
const Picture *FindPicture(const std::vector<Picture> &pictures, const std::string &file);
