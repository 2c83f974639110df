// Passwords of archive sets kept in the desktop's Secret Service (the
// keyring), each under the set's identity (SetIdentityOf: its encryption
// record, or its first volume's name and size) and never under a path, so a
// moved set still finds its password and another archive of the same name
// does not get it. Every call is a blocking request on the session bus.
// Passwords are handed over in std::string and wiped by the caller
// (WipePassword); the keyring's own copies are wiped as they are released.
#pragma once

#include <string>

namespace keyring {

enum class Status {
  Done,         // found, stored or forgotten
  Missing,      // nothing is kept for that set
  Unavailable,  // no Secret Service answers (or this build has none)
};

// Finds the password kept for Identity; Done puts it into Password.
// Problem, when given, receives why the keyring is unavailable.
Status Find(const std::string& Identity, std::string& Password, std::string* Problem = nullptr);
// Keeps Password for Identity (replacing one kept before). Label is what the
// desktop's keyring manager shows for it, such as the archive's name.
Status Store(const std::string& Identity, const std::string& Label, const std::string& Password,
             std::string* Problem = nullptr);
// Removes the password kept for Identity; Missing when there was none.
Status Forget(const std::string& Identity, std::string* Problem = nullptr);

// The sentence front ends say (once) when no keyring answers.
extern const char* const kUnavailableText;

// Overwrites a password's bytes with zeros and empties it.
void WipePassword(std::string& Password);

}  // namespace keyring
