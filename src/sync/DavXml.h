// The WebDAV and CardDAV XML Orbly sends and reads: request bodies, and the multi-status answers
// read into plain values. Elements are matched by their local names, whatever prefixes the
// server chose.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace orbly::sync {

struct DavResource {
    std::string href;
    long status = 200;  // of the response, or of its found properties
    // Found properties by local name: text content, or the href inside (principal, home set),
    // or for resourcetype the local names of its children joined by blanks.
    std::map<std::string, std::string> props;
    std::string Prop(const std::string& name) const {
        const auto it = props.find(name);
        return it == props.end() ? std::string() : it->second;
    }
};

struct MultiStatus {
    std::vector<DavResource> responses;
    std::string syncToken;  // of a sync-collection answer
};

// Reads a 207 answer; throws SyncError when it is not XML.
MultiStatus ParseMultiStatus(const std::string& xml);

std::string PropfindBody(const std::vector<std::string>& props);  // "D:getetag", "C:..."
std::string SyncCollectionBody(const std::string& token);
std::string MultigetBody(const std::vector<std::string>& hrefs);
std::string MkcolAddressBookBody(const std::string& displayName);

// Text made safe inside an XML element.
std::string XmlEscape(const std::string& text);

}  // namespace orbly::sync
