#include "banner/AdsUpdate.h"

#include <algorithm>

#include "platform/File.h"

namespace orbly::banner {
namespace {

constexpr const char* kListName = "obads.lst";

// The last day any advertisement of a file runs; nothing for a file that does not read whole.
std::optional<std::tuple<int, int, int>> LastDay(const std::string& path) {
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
    const auto ads = ReadAdsFile(bytes);
    if (!ads) {
        return std::nullopt;
    }
    std::tuple<int, int, int> last{0, 0, 0};
    for (const Advertisement& ad : *ads) {
        last = std::max(last, std::make_tuple(ad.end.year, ad.end.month, ad.end.day));
    }
    return last;
}

}  // namespace

CAdsUpdate::CAdsUpdate(AdsSettings settings, std::string programDirectory,
                       std::function<void(std::function<void()>)> runLater)
    : m_settings(std::move(settings)),
      m_folder(std::move(programDirectory)),
      m_runLater(std::move(runLater)),
      m_self(std::make_shared<CAdsUpdate*>(this)) {}

CAdsUpdate::~CAdsUpdate() {
    m_cancel = true;
    m_self.reset();
    m_loaders.clear();  // each thread is joined as its loader goes
}

void CAdsUpdate::Start() {
    if (m_settings.server.empty()) {
        return;
    }
    m_runLater([weak = std::weak_ptr<CAdsUpdate*>(m_self)] {
        if (const auto self = weak.lock()) {
            (*self)->Fetch(kListName, kLargestAdsList);
        }
    });
}

void CAdsUpdate::Fetch(const std::string& name, std::size_t maxBytes) {
    const bool busy = std::any_of(m_loaders.begin(), m_loaders.end(),
                                  [&name](const auto& loader) { return loader->name == name; });
    if (busy || m_loaders.size() >= kMostLoaders) {
        return;
    }
    auto loader = std::make_unique<Loader>();
    loader->name = name;
    const FtpSource source{m_settings.server, m_settings.port, m_settings.directory};
    const std::string target = m_folder + name;
    loader->thread = std::jthread([this, source, name, target, maxBytes,
                                   weak = std::weak_ptr<CAdsUpdate*>(m_self)] {
        const bool done = FetchFile(source, name, target, maxBytes, m_cancel) == FetchResult::Done;
        if (m_cancel) {
            return;
        }
        m_runLater([weak, name, done] {
            if (const auto self = weak.lock()) {
                (*self)->Finished(name, done);
            }
        });
    });
    m_loaders.push_back(std::move(loader));
}

void CAdsUpdate::Finished(const std::string& name, bool done) {
    // The loader's thread has ended (it reported last thing): it is joined here.
    const auto it = std::find_if(m_loaders.begin(), m_loaders.end(),
                                 [&name](const auto& loader) { return loader->name == name; });
    if (it != m_loaders.end()) {
        m_loaders.erase(it);
    }
    if (!done) {
        return;
    }
    if (name == kListName) {
        std::string list;
        try {
            list = platform::ReadWholeFile(m_folder + kListName);
        } catch (const platform::FileError&) {
            return;
        }
        for (const std::string& file : ParseAdsList(list)) {
            if (!platform::FileExists(m_folder + file)) {
                Fetch(file, kLargestPicture + (64u << 10));
            }
        }
        return;
    }
    // A new advertisement file: only one that reads whole, and runs at least as long as the
    // current one, replaces it (atomically; the current file stays until then).
    const std::string path = m_folder + name;
    const auto fresh = LastDay(path);
    if (!fresh) {
        try {
            platform::RemoveFile(path);
        } catch (const platform::FileError&) {
        }
        return;
    }
    const auto current = LastDay(m_folder + "OBAds.vad");
    if (current && *current > *fresh) {
        return;
    }
    try {
        platform::WriteWholeFile(m_folder + "OBAds.vad", platform::ReadWholeFile(path));
    } catch (const platform::FileError&) {
    }
}

}  // namespace orbly::banner
