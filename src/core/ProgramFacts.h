// What the option pages learn about the programs on this machine: the commands registered for
// mail links and web pages, a few well-known program locations, and the product versions of
// program files. The registry stand-in answers them; tests give a table.
#pragma once

#include <optional>
#include <string>

namespace orbly {

class IProgramFacts {
public:
    virtual ~IProgramFacts() = default;
    // The command line registered for mailto links, as registered.
    virtual std::optional<std::string> MailCommand() const = 0;
    // The command line registered for Outlook.
    virtual std::optional<std::string> OutlookCommand() const = 0;
    // The program that opens ".htm" files.
    virtual std::optional<std::string> HtmlProgram() const = 0;
    // Netscape's program, from its registered icon (the icon index cut off).
    virtual std::optional<std::string> NetscapeProgram() const = 0;
    // Internet Explorer's registered program path.
    virtual std::optional<std::string> InternetExplorerProgram() const = 0;
    // The product version text of a program file, "" when it has none.
    virtual std::string ProductVersion(const std::string& path) const = 0;
};

// The facts as the registry stand-in and the version-resource reader give them.
class CRegistryProgramFacts final : public IProgramFacts {
public:
    std::optional<std::string> MailCommand() const override;
    std::optional<std::string> OutlookCommand() const override;
    std::optional<std::string> HtmlProgram() const override;
    std::optional<std::string> NetscapeProgram() const override;
    std::optional<std::string> InternetExplorerProgram() const override;
    std::string ProductVersion(const std::string& path) const override;
};

}  // namespace orbly
