# cmake -DPOT=FILE -P picture_context.cmake: gives every message of FILE (the
# asset tool's words, drawn into pictures) the context "picture", so that a
# word the pictures and the game's text share ("Redo" on the controls page
# and on the play panel) is translated for each place's room on its own.
# Each message but the header follows a blank line and its comments.
file(READ ${POT} text)
string(REGEX REPLACE "\n\n((#[^\n]*\n)*)msgid " "\n\n\\1msgctxt \"picture\"\nmsgid " text "${text}")
file(WRITE ${POT} "${text}")
