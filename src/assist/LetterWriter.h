// Write Letter: the contact shown becomes the recipient of a letter made from an RTF template
// (or a built-in layout), with the sender's particulars, the date and the time filled in; the
// letter is saved in the letters folder and opened in the word processor. For a group, every
// member with a postal address gets one, in the group's order, as the pages of one document.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CommandContext.h"
#include "core/ContactForm.h"

namespace orbly {
class CSettings;
}

namespace orbly::assist {

// The sender's particulars (stored bytes), as the sender dialog keeps them in the settings.
struct SenderInfo {
    std::string name, voice, fax, email, url, address;
};
SenderInfo SenderFromSettings(const CSettings& settings);

// A moment formatted with the C library's formats in the classic "C" locale, whatever locale
// the process runs in.
std::string FormatMoment(const std::tm& moment, std::string_view format);

// A template's lines joined into one text. A line ending in a control word ("\b", "\par") gets
// one blank before the next line, which would otherwise run into the word's name.
std::string JoinTemplateLines(std::string_view text);

// The template with every tag replaced, in the order of the tag table; every value is made RTF
// text first, so nothing a contact holds can change the document's structure.
std::string FillTemplate(std::string_view templateText, const SenderInfo& sender,
                         const FormFields& recipient, const std::tm& now,
                         const std::vector<std::string>& userTags);

// The letter in the built-in layout, for when no template is chosen.
std::string DefaultLetter(const SenderInfo& sender, const FormFields& recipient,
                          const std::tm& now);

// A name fit for a file: the characters \ / ? * < > | and control characters become blanks,
// and the name is cut (at a character's end) so that the whole file name fits in 255 bytes
// with `room` bytes to spare.
std::string SafeFileName(std::string name, std::size_t room);

// "Letter " + the recipient's name made safe + the moment ("%A, %B %d, %Y %H,%M,%S").
std::string LetterBaseName(const std::string& recipientName, const std::tm& now);

// Writes the letter as `folder`/`base`.rtf, or `base` (k).rtf for the first k whose file does
// not exist yet; an existing letter is never replaced. Throws platform::FileError; a file half
// written is removed.
std::string WriteLetterFile(const std::string& folder, const std::string& base,
                            const std::string& content);

// Letters of one template as one RTF document, a page each: the first letter whole, then the
// body of each other (what follows its header: fonts, colours, styles, document settings)
// after a page break.
std::string JoinLetters(const std::vector<std::string>& letters);

// What the sender dialog gave: the chosen template's path ("" for the built-in layout), and for
// a group whether each letter goes in a file of its own.
struct LetterChoice {
    std::string templatePath;
    bool filePerLetter = false;
};

// Write Letter (33040). `askSender` runs the sender dialog, which stores the particulars in the
// settings (told whether the letters are to a group); nothing when cancelled.
void RunWriteLetter(const CommandContext& context,
                    const std::function<std::optional<LetterChoice>(bool group)>& askSender,
                    std::time_t now);

// Whether Write Letter can run: the form shows a contact with a postal address, or the directory
// a group with a member who has one.
bool CanWriteLetter(const CommandContext& context);

}  // namespace orbly::assist
