/*
 * Moves solution files between disk and memory as whole texts, leaving the format to ParseMoveList
 * and MoveListText.
 */
#include "move_file.h"

#include <errno.h>
#include <string.h>

#include <fstream>
#include <sstream>

#include "puzzle/moves_list.h"

bool ReadMoveFile(const std::string &path, std::vector<Move> *moves, std::string *error)
{
    std::ifstream in(path);
    if (!in) {
        *error = std::string("cannot be opened: ") + strerror(errno);
        return false;
    }
    std::stringstream content;
    // An empty file sets only content's failbit; ParseMoveList then gets "".
    content << in.rdbuf();
    return ParseMoveList(content.str(), moves, error);
}

bool WriteMoveFile(const std::string &path, const std::vector<Move> &moves, std::string *error)
{
    std::ofstream out(path);
    out << MoveListText(moves);
    // Closing flushes the buffer, so the test below also catches late write errors.
    out.close();
    if (!out) {
        *error = "cannot be written";
        return false;
    }
    return true;
}
