#include "banner/AdsUpdate.h"

#include <algorithm>
#include <cstdio>

#include "platform/File.h"

namespace orbly::banner {
namespace {

constexpr const char* kListName = "obads.lst";
// The files of the list already fetched and judged, one name a line: not fetched again.
constexpr const char* kJudgedName = "obads.got";

// How long a file's advertisements all run: the earliest end day among them (the banner shows
// the expired state as soon as one has ended; an impossible date has ended already). Nothing for
// a file that does not read whole.
std::optional<std::tuple<int, int, int>> RunsUntil(const std::string& path) {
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
    std::optional<std::tuple<int, int, int>> until;
    for (const Advertisement& ad : *ads) {
        const auto end = IsExpired(ad.end, Day{1, 1, 1})
                             ? std::make_tuple(0, 0, 0)
                             : std::make_tuple(ad.end.year, ad.end.month, ad.end.day);
        until = until ? std::min(*until, end) : end;
    }
    return until.value_or(std::make_tuple(0, 0, 0));
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    try {
        const std::string text = platform::ReadWholeFile(path);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
    } catch (const platform::FileError&) {
    }
    return lines;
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
    const FtpSource source{m_settings.server, m_settings.port, m_settings.directory,
                           m_settings.plainFtpPassword};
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
        const std::vector<std::string> files = ParseAdsList(list);
        // What was judged before and is still listed is not fetched again; the record forgets
        // the rest, so it stays as short as the list.
        std::string judged;
        for (const std::string& file : Lines(m_folder + kJudgedName)) {
            if (std::find(files.begin(), files.end(), file) != files.end()) {
                judged += file + "\n";
                m_judged.insert(file);
            }
        }
        try {
            platform::WriteWholeFile(m_folder + kJudgedName, judged);
        } catch (const platform::FileError&) {
        }
        for (const std::string& file : files) {
            if (!platform::FileExists(m_folder + file) && !m_judged.count(file)) {
                Fetch(file, kLargestPicture + (64u << 10));
            }
        }
        return;
    }
    // A new advertisement file: one that reads whole and runs at least as long as the current
    // one becomes it (atomically; the current file stays until then). Any other is removed:
    // the program folder keeps one advertisement file.
    const std::string path = m_folder + name;
    const auto fresh = RunsUntil(path);
    const auto current = RunsUntil(m_folder + "OBAds.vad");
    const bool wins = fresh && !(current && *current > *fresh);
    if (!wins || std::rename(path.c_str(), (m_folder + "OBAds.vad").c_str()) != 0) {
        try {
            platform::RemoveFile(path);
        } catch (const platform::FileError&) {
        }
    }
    m_judged.insert(name);
    try {
        std::string judged;
        for (const std::string& file : m_judged) {
            judged += file + "\n";
        }
        platform::WriteWholeFile(m_folder + kJudgedName, judged);
    } catch (const platform::FileError&) {
    }
}

}  // namespace orbly::banner
