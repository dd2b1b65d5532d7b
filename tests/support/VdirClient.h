// Another client of a CardDAV address book: khard, its cards in a folder (a vdir) that
// vdirsyncer syncs with one collection on the server. Edits are made with khard's own commands,
// as its user makes them, and each program's failure fails the test.
#pragma once

#include <string>
#include <vector>

#include "support/ProgramOutput.h"
#include "support/TempDir.h"

namespace orbly::test {

class VdirClient {
public:
    // `baseUrl` "http://127.0.0.1:PORT/", `collection` "/ann/book/". The configurations, the
    // cards and vdirsyncer's status are kept in a folder of `dir`.
    VdirClient(const TempDir& dir, const std::string& baseUrl, const std::string& collection,
               const std::string& user, const std::string& password);

    // vdirsyncer sync (after vdirsyncer discover, the first time).
    void Sync();

    // A new contact from khard's YAML template (what `khard template` prints).
    void New(const std::string& yaml);
    // The contact's YAML, as khard shows it, with `before` replaced by `after`, given back to
    // khard edit: a number changed, or an email added in the template's empty slot
    // ("Email:\n    home:" made "Email:\n    home: ann@example.org"). khard refuses a YAML
    // with a type twice ("home" in the slot and "home: ..." added).
    void Modify(const std::string& name, const std::string& before, const std::string& after);
    void Remove(const std::string& name);

    std::vector<std::string> Cards() const;  // the .vcf files' texts, in the order of their names
    std::string Show(const std::string& name);  // the contact's YAML
    std::vector<std::string> Phones(const std::string& name);
    std::vector<std::string> Emails(const std::string& name);

private:
    std::vector<std::string> KhardCommand(std::vector<std::string> args) const;
    ProgramRun Khard(const std::vector<std::string>& args, const std::string& input = "/dev/null");
    ProgramRun Vdirsyncer(std::vector<std::string> args);
    // The first column of khard's parsable listing (phone or email) of one contact.
    std::vector<std::string> Listed(const std::string& command, const std::string& name);

    std::string m_root;
    std::string m_cards;
    bool m_discovered = false;
};

}  // namespace orbly::test
