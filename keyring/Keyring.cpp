/*
 * Looks up, stores and removes one password per identity string through libsecret's blocking
 * calls, or, in a build without libsecret, answers each request with Unavailable. The build flag
 * picks one of two sets of the same three functions, so callers need no condition of their own. A
 * library error goes through Failed, while a lookup or removal that matches nothing comes back as
 * Missing.
 */
#include "Keyring.h"

#include <string.h>

#ifdef QUILLFEN_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace keyring {

const char* const kUnavailableText =
    "No keyring (Secret Service) is running: passwords cannot be remembered or looked up there.";

void WipePassword(std::string& Password) {
  // explicit_bzero is not optimised away, as a plain memset could be. It must run before clear,
  // after which size() is 0.
  if (!Password.empty()) ::explicit_bzero(Password.data(), Password.size());
  Password.clear();
}

#ifdef QUILLFEN_HAVE_LIBSECRET

namespace {

// One attribute, the set's identity, names each password.
const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "io.github.quillfen.ArchivePassword",
      SECRET_SCHEMA_NONE,
      {{"identity", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// A failed request: the service is not there, refused or broke off.
Status Failed(GError* Error, std::string* Problem) {
  // The message is copied before the error that owns it is freed. Store can arrive here without an
  // error object, and Problem then becomes empty.
  if (Problem != nullptr) *Problem = Error != nullptr && Error->message != nullptr ? Error->message : "";
  if (Error != nullptr) g_error_free(Error);
  return Status::Unavailable;
}

}  // namespace

Status Find(const std::string& Identity, std::string& Password, std::string* Problem) {
  // Emptied first, so that Missing and Unavailable never leave an earlier password in the caller's
  // string.
  WipePassword(Password);
  GError* error = nullptr;
  gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "identity", Identity.c_str(), nullptr);
  if (error != nullptr) return Failed(error, Problem);
  // No error and no string: the lookup worked but matched nothing.
  if (found == nullptr) return Status::Missing;
  Password.assign(found);
  // Wipes the keyring's copy as it frees it.
  secret_password_free(found);
  return Status::Done;
}

Status Store(const std::string& Identity, const std::string& Label, const std::string& Password,
             std::string* Problem) {
  GError* error = nullptr;
  const gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, Label.c_str(),
                                                     Password.c_str(), nullptr, &error, "identity",
                                                     Identity.c_str(), nullptr);
  if (error != nullptr || !stored) return Failed(error, Problem);
  return Status::Done;
}

Status Forget(const std::string& Identity, std::string* Problem) {
  GError* error = nullptr;
  const gboolean removed = secret_password_clear_sync(Schema(), nullptr, &error, "identity", Identity.c_str(), nullptr);
  if (error != nullptr) return Failed(error, Problem);
  return removed ? Status::Done : Status::Missing;
}

#else

Status Find(const std::string&, std::string& Password, std::string* Problem) {
  // Same rule as with libsecret: Password is empty unless the result is Done.
  WipePassword(Password);
  if (Problem != nullptr) *Problem = "this build has no keyring support";
  return Status::Unavailable;
}

Status Store(const std::string&, const std::string&, const std::string&, std::string* Problem) {
  if (Problem != nullptr) *Problem = "this build has no keyring support";
  return Status::Unavailable;
}

Status Forget(const std::string&, std::string* Problem) {
  if (Problem != nullptr) *Problem = "this build has no keyring support";
  return Status::Unavailable;
}

#endif

}  // namespace keyring
