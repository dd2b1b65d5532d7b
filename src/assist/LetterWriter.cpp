/*
 * Turns contacts into RTF letters, saves them as new files and hands a single document on to a
 * word processor. RunWriteLetter drives the work: it gathers the recipients, tidies their
 * addresses, asks for the choices, and builds every letter in memory before it writes the first
 * file. Each letter comes from a template whose tags are replaced, or from the default text when
 * no template is chosen. A group's letters become one file each, or one document that JoinLetters
 * makes by keeping the first letter's header and adding the bodies of the others. CanWriteLetter
 * applies the same conditions as the gathering step, so the two must change together.
 */
#include "assist/LetterWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/DocumentUi.h"
#include "core/ItemKind.h"
#include "core/Launching.h"
#include "core/OBDoc.h"
#include "core/PostalFormat.h"
#include "core/ProgramFiles.h"
#include "core/RtfText.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "core/ValueCommands.h"
#include "platform/File.h"
#include "platform/Launcher.h"
#include "platform/TextEncoding.h"

namespace orbly::assist {
namespace {

// The recipient's placeholders are RTF already: escaped braces around the hint.
constexpr const char* kNoRecipientName = "\\{\\{Type Recipient's Name Here\\}\\}";
constexpr const char* kNoRecipientAddress = "\\{\\{Type Recipient's Address Here\\}\\}";

// Replaces every occurrence of the tag, going on after the inserted value, so a value that
// contains its own tag is not expanded again and cannot loop. An empty tag is turned away first
// because find would match it at every position.
void ReplaceAll(std::string& text, std::string_view tag, const std::string& value) {
    if (tag.empty()) {
        return;
    }
    for (std::size_t at = 0; (at = text.find(tag, at)) != std::string::npos;) {
        text.replace(at, tag.size(), value);
        at += value.size();
    }
}

// The placeholder goes in as it is because it is RTF already; escaping it again would show its
// backslashes in the letter. Only a real value is escaped.
std::string OrPlaceholder(const std::string& value, const char* placeholder) {
    return value.empty() ? std::string(placeholder) : RtfEscapeForTemplate(value);
}

// Whether `line` ends in an RTF control word (a backslash, letters, an optional number) that
// is not itself an escaped backslash.
bool EndsInControlWord(std::string_view line) {
    // Reads backwards from the end of the line: first the optional number, then the letters, then
    // the backslash. For "\fs24" it passes "24", then "fs", and finds the backslash.
    std::size_t i = line.size();
    while (i > 0 && (std::isdigit(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '-')) {
        --i;
    }
    const std::size_t lettersEnd = i;
    while (i > 0 && std::isalpha(static_cast<unsigned char>(line[i - 1]))) {
        --i;
    }
    if (i == lettersEnd || i == 0 || line[i - 1] != '\\') {
        return false;
    }
    // An even run of backslashes before the letters is escaped backslashes, not a control word.
    std::size_t slashes = 0;
    // Counts the run of backslashes before the letters. "\par" has one, so it is a control word;
    // "\\par" has two, which is an escaped backslash followed by the plain text "par".
    while (i > slashes && line[i - 1 - slashes] == '\\') {
        ++slashes;
    }
    return slashes % 2 == 1;
}

}  // namespace

// The values are matched by position, so their order here must follow the one SenderInfo expects.
SenderInfo SenderFromSettings(const CSettings& settings) {
    return {settings.strUserName,  settings.strUserVoice, settings.strUserFax,
            settings.strUserEmail, settings.strUserUrl,   settings.strUserAddress};
}

// Formats with the classic locale, so day and month names come out in English whatever locale the
// program runs in.
std::string FormatMoment(const std::tm& moment, std::string_view format) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&moment, std::string(format).c_str());
    return out.str();
}

// Takes the line breaks out of a template, since a raw line break is not text in RTF; a tag broken
// over two lines becomes whole and can be found. Both LF and CR LF endings are handled.
std::string JoinTemplateLines(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        const bool last = end == std::string_view::npos;
        end = last ? text.size() : end;
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        joined += line;
        // A line break also ends a control word, so a space has to take its place: "\par" followed
        // by "Dear" becomes "\par Dear", where plain joining would give the unknown word
        // "\parDear".
        if (!last && EndsInControlWord(line)) {
            joined += ' ';
        }
        // After the last line `end` is the text's size, so this steps past it and ends the loop.
        begin = end + 1;
    }
    return joined;
}

// Lines are joined before any tag is looked for. The built-in tags are then replaced in table
// order and the user's tags after them, each pass running over the letter as the one before left
// it.
std::string FillTemplate(std::string_view templateText, const SenderInfo& sender,
                         const FormFields& recipient, const std::tm& now,
                         const std::vector<std::string>& userTags) {
    std::string letter = JoinTemplateLines(templateText);
    const auto value = [](const std::string& v) { return RtfEscapeForTemplate(v); };
    // Text that comes from the user is escaped here, while the dates are inserted as formatted.
    // The general date builds its hour by hand to drop the leading zero: hour 0 gives 12, hour 15
    // gives 3, so 15:04:05 reads "3:04:05 PM".
    const std::pair<std::string_view, std::string> rows[] = {
        {"%TAG_SENDER_NAME%", value(sender.name)},
        {"%TAG_SENDER_VOICE_NUMBER%", value(sender.voice)},
        {"%TAG_SENDER_FAX%", value(sender.fax)},
        {"%TAG_SENDER_EMAIL%", value(sender.email)},
        {"%TAG_SENDER_URL%", value(sender.url)},
        {"%TAG_SENDER_ADDRESS%", value(sender.address)},
        {"%TAG_DATE_GENERAL%", FormatMoment(now, "%m/%d/%Y ") +
                                   std::to_string(now.tm_hour % 12 == 0 ? 12 : now.tm_hour % 12) +
                                   FormatMoment(now, ":%M:%S %p")},
        {"%TAG_DATE_LONG%", FormatMoment(now, "%A, %B %d, %Y")},
        {"%TAG_DATE_MEDIUM", FormatMoment(now, "%d-%b-%y")},
        {"%TAG_DATE_SHORT%", FormatMoment(now, "%m/%d/%Y")},
        {"%TAG_TIME_LONG%", FormatMoment(now, "%I:%M:%S %p")},
        {"%TAG_TIME_MEDIUM%", FormatMoment(now, "%I:%M %p")},
        {"%TAG_TIME_SHORT%", FormatMoment(now, "%H:%M")},
        {"%TAG_RECIPIENT_NAME%", OrPlaceholder(recipient.name, kNoRecipientName)},
        {"%TAG_RECIPIENT_VOICE_NUMBER%",
         OrPlaceholder(recipient.voice, "\\{\\{Type Recipient's Phone Number Here\\}\\}")},
        {"%TAG_RECIPIENT_FAX%",
         OrPlaceholder(recipient.fax, "\\{\\{Type Recipient's Fax Number Here\\}\\}")},
        {"%TAG_RECIPIENT_EMAIL%",
         OrPlaceholder(recipient.email, "\\{\\{Type Recipient's Email address Here\\}\\}")},
        {"%TAG_RECIPIENT_URL%",
         OrPlaceholder(recipient.url, "\\{\\{Type Recipient's Web URL Here\\}\\}")},
        {"%TAG_RECIPIENT_ADDRESS%", OrPlaceholder(recipient.address, kNoRecipientAddress)},
    };
    for (const auto& [tag, replacement] : rows) {
        ReplaceAll(letter, tag, replacement);
    }
    for (const std::string& entry : userTags) {
        // A user tag is stored as the tag, a bell character and the value. Without a bell the
        // whole entry is the tag and its occurrences are removed from the letter.
        const auto bell = entry.find('\a');
        ReplaceAll(letter, std::string_view(entry).substr(0, bell),
                   bell == std::string::npos ? std::string() : value(entry.substr(bell + 1)));
    }
    return letter;
}

// Builds the letter from three string-table texts filled by position. The name and the date are
// each used twice, so the order of the values must stay in step with those texts.
std::string DefaultLetter(const SenderInfo& sender, const FormFields& recipient,
                          const std::tm& now) {
    const auto v = [](const std::string& text) { return RtfEscapeForTemplate(text); };
    const std::string date = FormatMoment(now, "%A, %B %d, %Y");
    // Without a postal address the recipient's three values are placeholders.
    const bool known = !recipient.address.empty();
    const std::string name = known ? v(recipient.name) : kNoRecipientName;
    return FormatString(StringId::LetterDefaultHead,
                        {v(sender.name), v(sender.address), v(sender.voice), v(sender.email)}) +
           FormatString(
               StringId::LetterDefaultRecipient,
               {date, name, known ? v(recipient.address) : kNoRecipientAddress,
                known ? v(recipient.voice) : "\\{\\{Type Recipient's Phone number here\\}\\}",
                name}) +
           FormatString(StringId::LetterDefaultClosing, {v(sender.name), date});
}

// Makes a name usable as part of a file name: control characters, path separators and wildcards
// become spaces, and the result is cut so that `room` more bytes still fit within 255. A room of
// 255 or more leaves an empty name.
std::string SafeFileName(std::string name, std::size_t room) {
    for (char& c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || std::string_view("\\/?*<>|").find(c) != std::string::npos) {
            c = ' ';
        }
    }
    const std::size_t limit = room < 255 ? 255 - room : 0;
    if (name.size() > limit) {
        std::size_t cut = limit;
        // Never in the middle of a UTF-8 character: back up over continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            // The byte at `cut` is the first one dropped. With a limit of 10 and a two-byte
            // character at bytes 9 and 10, byte 10 is a continuation byte, so the cut moves to 9
            // and the whole character goes.
            --cut;
        }
        name.resize(cut);
    }
    return name;
}

// The time is written with commas because colons are awkward in file names. With a moment of 31
// bytes the room is 7 + 31 + 6 + 4 = 48, which leaves 207 bytes for the recipient's name.
std::string LetterBaseName(const std::string& recipientName, const std::tm& now) {
    const std::string stamp = FormatMoment(now, "%A, %B %d, %Y %H,%M,%S");
    // Room for "Letter ", the moment, " (999)" and ".rtf".
    // File names are UTF-8, whatever form the name is stored in.
    return "Letter " + SafeFileName(text::ToUtf8(recipientName), 7 + stamp.size() + 6 + 4) + stamp;
}

// Creates a new file and returns its path, throwing FileError on failure. A taken name is tried
// again as "base (1).rtf", "base (2).rtf" and so on, which also keeps apart two group members with
// the same name and moment.
std::string WriteLetterFile(const std::string& folder, const std::string& base,
                            const std::string& content) {
    for (int k = 0;; ++k) {
        const std::string path =
            folder + "/" + base + (k == 0 ? "" : " (" + std::to_string(k) + ")") + ".rtf";
        // O_EXCL makes the check for an existing file and its creation one step, so an earlier
        // letter is never overwritten, even when another process creates the same name at that
        // moment.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST && k < 9999) {
            continue;
        }
        if (fd < 0) {
            throw platform::FileError(platform::CauseFromErrno(errno), path, errno);
        }
        std::size_t done = 0;
        while (done < content.size()) {
            // write may take only part of the data, so the loop goes on from `done` until all of
            // it is out.
            const ssize_t n = write(fd, content.data() + done, content.size() - done);
            if (n <= 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                // The error is kept before close and unlink, which can change errno. The partly
                // written file is removed so that no broken letter stays behind.
                const int err = errno;
                close(fd);
                unlink(path.c_str());
                throw platform::FileError(platform::CauseFromErrno(err), path, err);
            }
            done += static_cast<std::size_t>(n);
        }
        // Some file systems report a failed write only at close, so its result counts as part of
        // writing the letter.
        if (close(fd) != 0) {
            const int err = errno;
            unlink(path.c_str());
            throw platform::FileError(platform::CauseFromErrno(err), path, err);
        }
        return path;
    }
}

namespace {

// Where the body of an RTF document starts: past "{\rtf1", its document and section settings
// and its header groups (font, colour and style tables, information, groups marked \*), at the
// first paragraph or plain text. The letters after the first go on in the first one's section.
std::size_t BodyStart(const std::string& rtf) {
    std::size_t i = rtf.find("{\\rtf");
    if (i == std::string::npos) {
        return 0;
    }
    // Steps inside the outer brace, so that "\rtf1" is read below like other header words and the
    // document is not skipped as one group.
    ++i;
    // Whole words are compared, not beginnings: "\paperw" is passed over as a page setting
    // although it starts like "\pard" and "\par".
    static constexpr std::string_view kBody[] = {"pard", "plain", "par", "page"};
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '\r' || c == '\n' || c == ' ') {
            ++i;
        } else if (c == '{') {
            // Looks past the brace, backslashes and "\*" to the group's first word. A group that
            // opens with a body word is returned from its brace, so that it stays balanced.
            std::size_t name = i + 1;
            while (name < rtf.size() &&
                   (rtf[name] == '\\' || rtf[name] == '*' || rtf[name] == ' ')) {
                ++name;
            }
            std::size_t end = name;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) {
                ++end;
            }
            if (std::find(std::begin(kBody), std::end(kBody), rtf.substr(name, end - name)) !=
                std::end(kBody)) {
                return i;
            }
            int depth = 0;  // a header group: skipped whole
            for (; i < rtf.size(); ++i) {
                // The character after a backslash is skipped, so the escaped braces "\{" and "\}"
                // do not change the depth.
                if (rtf[i] == '\\') {
                    ++i;
                } else if (rtf[i] == '{') {
                    ++depth;
                } else if (rtf[i] == '}' && --depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (c == '\\' && i + 1 < rtf.size() &&
                   std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            std::size_t end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) {
                ++end;
            }
            if (std::find(std::begin(kBody), std::end(kBody), rtf.substr(i + 1, end - i - 1)) !=
                std::end(kBody)) {
                return i;
            }
            while (end < rtf.size() &&
                   (std::isdigit(static_cast<unsigned char>(rtf[end])) || rtf[end] == '-')) {
                ++end;
            }
            // One space after a control word belongs to the word, not to the text, so it is passed
            // over with it.
            i = end < rtf.size() && rtf[end] == ' ' ? end + 1 : end;
        } else {
            return i;  // text
        }
    }
    return i;
}

// A document without its closing brace.
std::string_view Open(std::string_view rtf) {
    // The result is a view into the argument, which must outlive it. Anything after the last brace
    // is dropped too, and text without a brace comes back whole.
    const std::size_t close = rtf.find_last_of('}');
    return close == std::string_view::npos ? rtf : rtf.substr(0, close);
}

// The recipients of Write Letter: the form's contact, or a group's members with a postal address,
// in the group's order.
std::vector<FormFields> Recipients(const CommandContext& context) {
    std::vector<FormFields> recipients;
    if (IsGroupId(context.Selected())) {
        for (const GroupMemberEntry& member :
             context.doc.Directory().GroupMemberEntries(context.Selected())) {
            // A member that no longer resolves to a contact, or has no postal address, is left
            // out; the group may therefore yield no recipients at all.
            const CData* contact = context.doc.GetEntry(member.id);
            if (contact != nullptr && !contact->GetAddress().empty()) {
                recipients.push_back(FieldsOf(context.doc, *contact));
            }
        }
        return recipients;
    }
    if (!context.groupMode && IsContactId(context.Selected()) && !context.fields.address.empty()) {
        recipients.push_back(context.fields);
        // When the command was given on one particular address, that address replaces the form's
        // own in the copy.
        if (context.value && context.value->type == FieldType::Address) {
            recipients.back().address = ValueForCommand(context, FieldType::Address);
        }
    }
    return recipients;
}

}  // namespace

// Joins letters into one RTF document: "{\rtf1\pard A}" and "{\rtf1\pard B}" become "{\rtf1\pard
// A\page", a line break and "\pard B}". Only the first header is kept, so the letters must share
// their font and colour tables, as letters made from one template do. No letters give an empty
// text, and a single one is returned unchanged.
std::string JoinLetters(const std::vector<std::string>& letters) {
    if (letters.empty()) {
        return {};
    }
    if (letters.size() == 1) {
        return letters.front();
    }
    std::string joined(Open(letters.front()));
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const std::string_view letter = Open(letters[i]);
        joined += "\\page\r\n";
        // BodyStart measures the letter with its closing brace and can run past the end when a
        // header group is not closed. The limit keeps substr from throwing.
        joined += letter.substr(std::min(BodyStart(letters[i]), letter.size()));
    }
    return joined + "}";
}

// Tells whether the command has someone to write to: a group with at least one member that has an
// address, or a single contact whose form shows one.
bool CanWriteLetter(const CommandContext& context) {
    if (IsGroupId(context.Selected())) {
        const CGroup* group = context.doc.GetGroup(context.Selected());
        return group != nullptr && std::any_of(group->arrMembers.begin(), group->arrMembers.end(),
                                               [&context](std::uint32_t id) {
                                                   const CData* contact = context.doc.GetEntry(id);
                                                   return contact != nullptr &&
                                                          !contact->GetAddress().empty();
                                               });
    }
    return !context.groupMode && IsContactId(context.Selected()) && !context.fields.address.empty();
}

// Carries out the command. Without a recipient, or when `askSender` returns nothing, it ends
// without a message and without a file.
void RunWriteLetter(const CommandContext& context,
                    const std::function<std::optional<LetterChoice>(bool group)>& askSender,
                    std::time_t now) {
    IDocumentUi& ui = context.ui;
    const CSettings& settings = context.settings;
    std::vector<FormFields> recipients = Recipients(context);
    if (recipients.empty()) {
        return;
    }
    // Each recipient's address as the post wants it: no kind marker, no empty line.
    for (FormFields& recipient : recipients) {
        std::string block;
        for (const std::string& line :
             PostalLines(StoredText(recipient.address).Utf8(), LocaleCountry())) {
            block += (block.empty() ? "" : "\r\n") + line;
        }
        // The address goes back to its stored form because the letter functions receive it like
        // the recipient's other fields, which are still in that form.
        recipient.address = StoredText::FromUtf8(block).Bytes();
    }
    const CGroup* group = context.doc.GetGroup(context.Selected());
    const std::optional<LetterChoice> choice = askSender(group != nullptr);
    if (!choice) {
        return;
    }
    const std::string* templatePath = &choice->templatePath;
    // One moment serves the whole run, so all letters and file names carry the same time.
    std::tm moment{};
    localtime_r(&now, &moment);
    const SenderInfo sender = SenderFromSettings(settings);
    std::vector<std::string> letters;
    // An empty template path stands for the default letter.
    if (templatePath->empty()) {
        for (const FormFields& recipient : recipients) {
            letters.push_back(DefaultLetter(sender, recipient, moment));
        }
    } else {
        try {
            // The template is read once for all recipients. If that fails, nothing has been
            // written yet.
            const std::string templateText = platform::ReadWholeFile(*templatePath);
            for (const FormFields& recipient : recipients) {
                letters.push_back(
                    FillTemplate(templateText, sender, recipient, moment, settings.UserTags));
            }
        } catch (const platform::FileError& error) {
            const bool missing = error.Cause() == platform::FileErrorCause::FileNotFound;
            ui.MessageBox(std::string(LoadString(missing ? StringId::LetterTemplateMissing
                                                         : StringId::LetterTemplateUnreadable)),
                          MsgIcon::Error, MsgButtons::Ok);
            return;
        }
    }
    const std::string folder = GetUserPathForDocs();
    std::string path;
    try {
        if (group != nullptr && choice->filePerLetter) {
            // A file for each letter, named after its recipient: the folder is said, not each
            // letter opened.
            for (std::size_t i = 0; i < letters.size(); ++i) {
                // `letters` and `recipients` run in parallel, one letter per recipient in the same
                // order. A failure here ends the loop, and the files written before it remain.
                WriteLetterFile(folder, LetterBaseName(recipients[i].name, moment), letters[i]);
            }
            ui.MessageBox(FormatString(StringId::LettersWritten,
                                       {std::to_string(letters.size()), text::ToUtf8(folder)}),
                          MsgIcon::Information, MsgButtons::Ok);
            return;
        }
        // A group's letters are one document named after the group.
        const std::string name = group != nullptr ? group->strName.Bytes() : recipients[0].name;
        path = WriteLetterFile(folder, LetterBaseName(name, moment), JoinLetters(letters));
    } catch (const platform::FileError& error) {
        ui.MessageBox(std::string(LoadString(StringId::LetterCannotCreate)) + "\n" +
                          FormatString(StringId::LetterWriteFailed, {error.Path(), error.what()}),
                      MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // A nonzero setting starts the word processor the user named; otherwise the desktop's
    // application for RTF opens the letter, looked up under both of its MIME types.
    if (settings.nWordProcessor != 0) {
        StartProgram(ui, {settings.strWordProcessorPath, path}, folder);
        return;
    }
    const auto result = platform::OpenWithApplicationFor({"application/rtf", "text/rtf"}, path);
    // Having no application for RTF gets its own message; other launch failures use the common
    // text.
    if (result.error == platform::LaunchError::NoApplication) {
        ui.MessageBox(std::string(LoadString(StringId::LetterNoWordProcessor)), MsgIcon::Error,
                      MsgButtons::Ok);
    } else if (const auto message = LaunchErrorMessage(result, path)) {
        ui.MessageBox(*message, MsgIcon::Error, MsgButtons::Ok);
    }
}

}  // namespace orbly::assist
