// GLib's headers use the name "signals", which Qt's headers define as a macro: they come first.
#include <libsecret/secret.h>

#include "common/SeifParole.h"

#include <QByteArray>

namespace {

const SecretSchema* Schema()
{
    // One string attribute, "setari", keys each password, and the nullptr entry ends the attribute
    // list. SECRET_SCHEMA_NONE keeps the schema name matched on lookup, so only items stored under
    // this schema are found. Being static, the returned pointer stays valid.
    static const SecretSchema schema = {"ro.merovat.ParolaServer",
                                        SECRET_SCHEMA_NONE,
                                        {{"setari", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

}

namespace SeifParole {

bool Disponibil()
{
    // Asked on a connection of its own, so that no store is started by D-Bus activation.
    const QByteArray adresa = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Without a session bus address there is no bus to ask.
    if (adresa.isEmpty())
        return false;
    GError* eroare = nullptr;
    // A private connection rather than the shared session one; MESSAGE_BUS_CONNECTION makes it
    // register with the bus daemon so that calls through it are routed.
    GDBusConnection* magistrala = g_dbus_connection_new_for_address_sync(
        adresa.constData(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &eroare);
    if (!magistrala) {
        g_clear_error(&eroare);
        return false;
    }
    // NameHasOwner only reports whether some process already owns the secrets name, and unlike a
    // call to that name it never activates one. It gives up after 2000 ms.
    GVariant* raspuns = g_dbus_connection_call_sync(magistrala, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "NameHasOwner",
                                                    g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
                                                    G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &eroare);
    // Stays FALSE when the call fails or times out, so a bus that does not answer counts as no
    // store.
    gboolean ruleaza = FALSE;
    if (raspuns) {
        g_variant_get(raspuns, "(b)", &ruleaza);
        g_variant_unref(raspuns);
    }
    g_clear_error(&eroare);
    // The connection is closed and released on every path once it has been opened.
    g_dbus_connection_close_sync(magistrala, nullptr, nullptr);
    g_object_unref(magistrala);
    return ruleaza;
}

bool Pastreaza(const QString& cheie, const QString& parola)
{
    const QByteArray c = cheie.toUtf8();
    const QByteArray p = parola.toUtf8();
    GError* eroare = nullptr;
    // Stored in the user's default collection under the shown label; the attribute list after the
    // error pointer ends with nullptr.
    const gboolean pastrata = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT,
                                                         "Merovat: parola serverului Firebird", p.constData(), nullptr,
                                                         &eroare, "setari", c.constData(), nullptr);
    // The error text is dropped; only the boolean reaches the caller.
    g_clear_error(&eroare);
    return pastrata;
}

std::optional<QString> Citeste(const QString& cheie)
{
    const QByteArray c = cheie.toUtf8();
    GError* eroare = nullptr;
    // Looks up by the same attribute value; a missing item and a failed lookup both give nullptr.
    gchar* parola = secret_password_lookup_sync(Schema(), nullptr, &eroare, "setari", c.constData(), nullptr);
    g_clear_error(&eroare);
    if (!parola)
        return std::nullopt;
    const QString rezultat = QString::fromUtf8(parola);
    // Freed only after being copied into the QString; secret_password_free clears the memory
    // before freeing it.
    secret_password_free(parola);
    return rezultat;
}

}
