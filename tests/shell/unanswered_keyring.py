"""A Secret Service that asks the person a question nobody answers: it opens sessions and says it has
no default collection, and making one needs a prompt whose answer never comes (as a new keyring's
"choose a password" on a panel without a keyboard). Prints "ready" once it owns its bus name."""
import sys

from gi.repository import Gio, GLib

XML = """
<node>
  <interface name="org.freedesktop.Secret.Service">
    <method name="OpenSession">
      <arg direction="in" type="s"/><arg direction="in" type="v"/>
      <arg direction="out" type="v"/><arg direction="out" type="o"/>
    </method>
    <method name="ReadAlias"><arg direction="in" type="s"/><arg direction="out" type="o"/></method>
    <method name="CreateCollection">
      <arg direction="in" type="a{sv}"/><arg direction="in" type="s"/>
      <arg direction="out" type="o"/><arg direction="out" type="o"/>
    </method>
    <method name="SearchItems">
      <arg direction="in" type="a{ss}"/><arg direction="out" type="ao"/><arg direction="out" type="ao"/>
    </method>
    <method name="Unlock">
      <arg direction="in" type="ao"/><arg direction="out" type="ao"/><arg direction="out" type="o"/>
    </method>
    <property name="Collections" type="ao" access="read"/>
  </interface>
  <interface name="org.freedesktop.Secret.Prompt">
    <method name="Prompt"><arg direction="in" type="s"/></method>
    <method name="Dismiss"/>
    <signal name="Completed"><arg type="b"/><arg type="v"/></signal>
  </interface>
</node>
"""
PROMPT = "/org/freedesktop/secrets/prompt/p1"


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "OpenSession":
        if parameters.unpack()[0] != "plain":  # only plain sessions: the client asks again for one
            invocation.return_dbus_error("org.freedesktop.DBus.Error.NotSupported", "plain only")
            return
        invocation.return_value(GLib.Variant("(vo)", (GLib.Variant("s", ""), "/org/freedesktop/secrets/session/s1")))
    elif method == "ReadAlias":
        invocation.return_value(GLib.Variant("(o)", ("/",)))
    elif method == "CreateCollection":
        invocation.return_value(GLib.Variant("(oo)", ("/", PROMPT)))
    elif method == "SearchItems":
        invocation.return_value(GLib.Variant("(aoao)", ([], [])))
    elif method == "Unlock":
        invocation.return_value(GLib.Variant("(aoo)", ([], PROMPT)))
    elif method == "Prompt":
        invocation.return_value(None)  # the question is shown; its answer never comes
    else:
        invocation.return_value(None)


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("ao", [])


def on_bus(connection, name):
    info = Gio.DBusNodeInfo.new_for_xml(XML)
    for iface in info.interfaces:
        for path in ("/org/freedesktop/secrets", PROMPT):
            connection.register_object(path, iface, on_call, on_property, None)


def on_name(connection, name):
    print("ready", flush=True)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.secrets", Gio.BusNameOwnerFlags.NONE, on_bus, on_name,
                 lambda c, n: sys.exit("cannot own org.freedesktop.secrets"))
GLib.MainLoop().run()
