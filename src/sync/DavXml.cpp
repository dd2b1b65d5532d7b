/*
 * Builds request bodies by joining strings and reads multi-status answers with pugixml. The
 * builders share kNamespaces, which declares on each root element the D:, C: and CS: prefixes used
 * inside it. Tokens, hrefs and display names pass through XmlEscape on the way in; property names
 * do not. ParseMultiStatus walks the answer once and copies what it needs into strings, so its
 * result does not depend on the parsed document. No state is kept between calls.
 */
#include "sync/DavXml.h"

#include <pugixml.hpp>

#include "sync/HttpClient.h"

namespace orbly::sync {
namespace {

constexpr const char* kNamespaces =
    " xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\""
    " xmlns:CS=\"http://calendarserver.org/ns/\"";

// Both "D:href" and "href" give "href". The namespace behind the prefix is not looked at.
std::string LocalName(const pugi::xml_node& node) {
    const std::string name = node.name();
    const auto colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Looks at direct children only and takes the first match. Without one it returns a null node,
// whose text is "" and whose child list is empty, so callers can chain lookups without a check.
pugi::xml_node Child(const pugi::xml_node& node, const std::string& local) {
    for (const pugi::xml_node child : node.children()) {
        if (LocalName(child) == local) {
            return child;
        }
    }
    return {};
}

// Gives 0 when the status element is absent or holds no blank. strtol stops at the first
// non-digit, so "HTTP/1.1 404 Not Found" gives 404.
long StatusOf(const pugi::xml_node& node) {
    const std::string text = Child(node, "status").text().get();
    // "HTTP/1.1 200 OK"
    const auto blank = text.find(' ');
    return blank == std::string::npos ? 0 : std::strtol(text.c_str() + blank + 1, nullptr, 10);
}

}  // namespace

// Works character by character, so the & of an entity just written is not escaped again: "a<b&c"
// becomes "a&lt;b&amp;c".
std::string XmlEscape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

MultiStatus ParseMultiStatus(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        throw SyncError("The address book server answered with something that is not WebDAV.");
    }
    MultiStatus result;
    const pugi::xml_node root = doc.document_element();
    if (LocalName(root) != "multistatus") {
        throw SyncError("The address book server answered with something that is not WebDAV.");
    }
    for (const pugi::xml_node node : root.children()) {
        if (LocalName(node) == "sync-token") {
            result.syncToken = node.text().get();
            continue;
        }
        if (LocalName(node) != "response") {
            continue;
        }
        DavResource resource;
        resource.href = Child(node, "href").text().get();
        // A status directly under the response speaks for the whole resource, such as 404 for a
        // card that is gone.
        if (Child(node, "status")) {
            resource.status = StatusOf(node);
        }
        bool found = false;
        for (const pugi::xml_node propstat : node.children()) {
            if (LocalName(propstat) != "propstat") {
                continue;
            }
            const long status = StatusOf(propstat);
            // A server groups properties by outcome, one propstat each. Those it does not have
            // come under 404 and are left out here, so Prop() gives "" for them.
            if (status != 200) {
                continue;
            }
            found = true;
            for (const pugi::xml_node prop : Child(propstat, "prop").children()) {
                std::string value;
                if (const pugi::xml_node href = Child(prop, "href")) {
                    value = href.text().get();
                } else if (LocalName(prop) == "resourcetype") {
                    // An address book typically gives "collection addressbook", in the order the
                    // server lists the types.
                    for (const pugi::xml_node type : prop.children()) {
                        value += (value.empty() ? "" : " ") + LocalName(type);
                    }
                } else {
                    value = prop.text().get();
                }
                resource.props[LocalName(prop)] = value;
            }
        }
        if (found && !Child(node, "status")) {
            resource.status = 200;
        }
        result.responses.push_back(std::move(resource));
    }
    return result;
}

// Names go in as they are, so each needs a prefix that kNamespaces declares.
std::string PropfindBody(const std::vector<std::string>& props) {
    std::string body = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><D:propfind") +
                       kNamespaces + "><D:prop>";
    for (const std::string& prop : props) {
        body += "<" + prop + "/>";
    }
    return body + "</D:prop></D:propfind>";
}

// An empty token asks for the full listing, as on a first sync; a stored one asks for the changes
// since it was issued.
std::string SyncCollectionBody(const std::string& token) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><D:sync-collection") +
           kNamespaces + "><D:sync-token>" + XmlEscape(token) +
           "</D:sync-token><D:sync-level>1</D:sync-level><D:prop><D:getetag/></D:prop>"
           "</D:sync-collection>";
}

std::string MultigetBody(const std::vector<std::string>& hrefs) {
    std::string body = std::string(
                           "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                           "<C:addressbook-multiget") +
                       kNamespaces + "><D:prop><D:getetag/><C:address-data/></D:prop>";
    for (const std::string& href : hrefs) {
        body += "<D:href>" + XmlEscape(href) + "</D:href>";
    }
    return body + "</C:addressbook-multiget>";
}

std::string MkcolAddressBookBody(const std::string& displayName) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><D:mkcol") + kNamespaces +
           "><D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype>"
           "<D:displayname>" +
           XmlEscape(displayName) + "</D:displayname></D:prop></D:set></D:mkcol>";
}

}  // namespace orbly::sync
