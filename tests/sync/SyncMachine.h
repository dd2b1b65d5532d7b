// One machine of a shared address book in the sync tests: a book and its sync state, synced as
// orbly-cli syncs it, and the book as its user sees it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/OBDoc.h"
#include "support/DavServer.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "sync/CardDav.h"
#include "sync/CardSync.h"
#include "sync/SyncState.h"

namespace orbly::test {

inline constexpr const char* kUser = "ann";
inline constexpr const char* kPassword = "Radicale-Pass-7f3k";

// A book with its sync state, as one machine keeps them.
struct Machine {
    Machine(const TempDir& dir, const std::string& name, const std::string& source = {})
        : path(dir.File(name + ".adr")) {
        if (!source.empty()) {
            std::filesystem::copy_file(source, path);
            EXPECT_TRUE(doc.OnOpenDocument(path));
        } else {
            EXPECT_TRUE(doc.OnSaveDocument(path));
        }
    }
    // One sync as orbly-cli runs it: the book saved, then the state.
    sync::SyncReport Sync(const DavServer& server, std::size_t* requests = nullptr,
                          const sync::SyncOptions& options = {}) {
        sync::SyncStateData state = sync::LoadSyncState(sync::SyncStatePath(path));
        if (state.bookId.empty()) {
            state.bookId = sync::NewBookId();
            sync::SaveSyncState(sync::SyncStatePath(path), state);
        }
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        sync::CCardDav dav(http);
        const sync::SyncReport report =
            sync::Synchronize(doc, dav, server.home + "book/", state, options);
        if (doc.IsModified()) {
            EXPECT_TRUE(doc.OnSaveDocument(path));
        }
        sync::SaveSyncState(sync::SyncStatePath(path), state);
        if (requests != nullptr) {
            *requests = http.RequestCount();
        }
        return report;
    }
    std::uint32_t Named(const std::string& name) const {
        for (const std::uint32_t id : doc.Contacts().Ids()) {
            if (doc.GetEntry(id)->GetName() == name) {
                return id;
            }
        }
        ADD_FAILURE() << name << " is not in " << path;
        return 0;
    }
    CData& Contact(const std::string& name) { return *doc.GetEntry(Named(name)); }

    // The book as a user sees it: each contact's values and groups, by name.
    std::map<std::string, std::string> Seen() const {
        std::map<std::string, std::string> seen;
        doc.Contacts().Walk([&](std::uint32_t id, const CData& c) {
            std::string text;
            for (const auto* list : {&c.GetPhoneArr(), &c.GetFaxArr(), &c.GetEmailArr(),
                                     &c.GetURLArr(), &c.GetAddressArr()}) {
                for (const auto& value : *list) {
                    text += value.Utf8() + "|";
                }
                text += "/";
            }
            text += c.GetNotes().Utf8() + "/";
            std::set<std::string> groups;
            doc.Groups().Walk([&](std::uint32_t, const CGroup& g) {
                if (std::count(g.arrMembers.begin(), g.arrMembers.end(), id) != 0) {
                    groups.insert(g.strName.Utf8());
                }
            });
            for (const auto& g : groups) {
                text += g + ",";
            }
            EXPECT_TRUE(seen.emplace(c.GetName().Utf8(), text).second)
                << "doubled: " << c.GetName().Utf8();
        });
        return seen;
    }

    std::string path;
    CSettings settings;
    ScriptedUi ui;
    COBDoc doc{settings, ui};
};

}  // namespace orbly::test
