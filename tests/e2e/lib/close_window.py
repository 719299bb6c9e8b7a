"""Asks a window to close the way a window manager does: a WM_DELETE_WINDOW
client message. SDL turns it into SDL_QUIT (destroying the window instead
would kill the game with an X error)."""
import sys

from Xlib import X, display, protocol

win_id = int(sys.argv[1])
d = display.Display()
w = d.create_resource_object("window", win_id)
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
event = protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
w.send_event(event, event_mask=X.NoEventMask)
d.flush()
d.close()
