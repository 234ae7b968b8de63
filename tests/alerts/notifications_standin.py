#!/usr/bin/python3
"""A stand-in for the desktop's notification server on the session bus (org.freedesktop.Notifications):
offers actions, answers Notify with the number it replaces or a fresh one, closes on CloseNotification
(and says so with NotificationClosed), and writes each call as a line to the file named by its one argument
("Notify ID REPLACES ACTIONS|SUMMARY", "Close ID"). A test makes the household press an action through
org.otthon.Test.Invoke(id, action)."""
import sys

from gi.repository import Gio, GLib

XML = """<node>
<interface name="org.freedesktop.Notifications">
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
  <method name="GetServerInformation"><arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/><arg type="s" direction="out"/></method>
  <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
</interface>
<interface name="org.otthon.Test">
  <method name="Invoke"><arg type="u" direction="in"/><arg type="s" direction="in"/></method>
</interface>
</node>"""
PATH = "/org/freedesktop/Notifications"
IFACE = "org.freedesktop.Notifications"
log = open(sys.argv[1], "a", buffering=1)
numbers = iter(range(1, 100000))


def on_call(conn, sender, path, interface, method, params, invocation):
    if method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["body", "actions"],)))
    elif method == "GetServerInformation":
        invocation.return_value(GLib.Variant("(ssss)", ("stand-in", "otthon", "1", "1.2")))
    elif method == "Notify":
        app, replaces, icon, summary, body, actions, hints, timeout = params.unpack()
        number = replaces or next(numbers)
        log.write(f"Notify {number} {replaces} {','.join(actions)}|{summary}\n")
        invocation.return_value(GLib.Variant("(u)", (number,)))
    elif method == "CloseNotification":
        log.write(f"Close {params[0]}\n")
        invocation.return_value(None)
        conn.emit_signal(None, PATH, IFACE, "NotificationClosed", GLib.Variant("(uu)", (params[0], 3)))
    elif method == "Invoke":
        invocation.return_value(None)
        conn.emit_signal(None, PATH, IFACE, "ActionInvoked", GLib.Variant("(us)", (params[0], params[1])))


def on_bus(conn, name):
    for info in Gio.DBusNodeInfo.new_for_xml(XML).interfaces:
        conn.register_object(PATH, info, on_call, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications", Gio.BusNameOwnerFlags.NONE, on_bus,
                 lambda *a: log.write("owned\n"), lambda *a: sys.exit(1))
GLib.MainLoop().run()
