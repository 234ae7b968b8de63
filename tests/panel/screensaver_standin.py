#!/usr/bin/python3
"""A stand-in for the desktop's screensaver on the session bus (org.freedesktop.ScreenSaver): answers
Inhibit with a fresh cookie and UnInhibit with nothing, and writes each call as a line to the file named
by its one argument ("Inhibit APP REASON COOKIE", "UnInhibit COOKIE")."""
import sys

from gi.repository import Gio, GLib

XML = """<node><interface name="org.freedesktop.ScreenSaver">
  <method name="Inhibit"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="u" direction="out"/></method>
  <method name="UnInhibit"><arg type="u" direction="in"/></method>
</interface></node>"""
log = open(sys.argv[1], "a", buffering=1)
cookies = iter(range(41, 100000))


def on_call(conn, sender, path, interface, method, params, invocation):
    if method == "Inhibit":
        cookie = next(cookies)
        log.write(f"Inhibit {params[0]} {params[1]} {cookie}\n")
        invocation.return_value(GLib.Variant("(u)", (cookie,)))
    else:
        log.write(f"UnInhibit {params[0]}\n")
        invocation.return_value(None)


def on_bus(conn, name):
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    conn.register_object("/org/freedesktop/ScreenSaver", info, on_call, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.ScreenSaver", Gio.BusNameOwnerFlags.NONE, on_bus,
                 lambda *a: log.write("owned\n"), lambda *a: sys.exit(1))
GLib.MainLoop().run()
