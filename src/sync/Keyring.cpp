/*
 * Keeps one password for each pair of server and user in the desktop keyring, through libsecret's
 * blocking calls. Lookup, store and clear pass the same two attributes under one schema, so an
 * entry is found again only with exactly the strings it was stored under. Keyring errors are freed
 * here: a lookup then gives no password, a store gives false, and a clear says nothing.
 */
#include "sync/Keyring.h"

#include <libsecret/secret.h>

namespace orbly::sync {
namespace {

const SecretSchema* Schema() {
    // Static, so the returned pointer stays valid after the call. The entry with the null name
    // ends the attribute list.
    static const SecretSchema schema = {"org.orbly.Orbly.CardDAV",
                                        SECRET_SCHEMA_NONE,
                                        {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

}  // namespace

std::optional<std::string> LookupPassword(const std::string& server, const std::string& user) {
    GError* error = nullptr;
    // The last nullptr ends the variadic list of names and values; without it libsecret would read
    // past the arguments.
    gchar* password = secret_password_lookup_sync(Schema(), nullptr, &error, "server",
                                                  server.c_str(), "user", user.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
        return std::nullopt;
    }
    if (password == nullptr) {
        return std::nullopt;
    }
    // Copied first, because secret_password_free wipes and releases the buffer.
    std::string result(password);
    secret_password_free(password);
    return result;
}

bool StorePassword(const std::string& server, const std::string& user,
                   const std::string& password) {
    GError* error = nullptr;
    const std::string label = "Orbly address book sync: " + user + " at " + server;
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, &error,
        "server", server.c_str(), "user", user.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    return stored != FALSE;
}

void ForgetPassword(const std::string& server, const std::string& user) {
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "server", server.c_str(), "user",
                               user.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
    }
}

}  // namespace orbly::sync
