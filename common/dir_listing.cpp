// Remembered folder listings, one per folder (by device and inode, so "." and its full path
// share one), keyed by the lower-case name.
#include "dir_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dir_listing {

namespace {

using Key = std::pair<dev_t, ino_t>;
using Listing = std::unordered_map<std::string, std::vector<std::string>>;  // lower-case name -> entries

bool on = false;
std::map<Key, Listing> listings;

// Folds ASCII letters only, as same_ci in files.cpp does; if the two differed, a name could count
// as absent here yet match in a scan of the folder.
std::string lower(std::string_view s) {
    std::string o(s);
    for (char& c : o)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return o;
}

// stat follows symbolic links, so a link to a folder shares that folder's listing. k is left unset
// on false.
bool key_of(const std::filesystem::path& dir, Key& k) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    k = {st.st_dev, st.st_ino};
    return true;
}

// The listing of dir, read when there is none; null when the folder cannot be read.
Listing* listing(const std::filesystem::path& dir) {
    Key k;
    if (!key_of(dir, k)) return nullptr;
    auto it = listings.find(k);
    if (it != listings.end()) return &it->second;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return nullptr;
    Listing l;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n == "." || n == "..") continue;
        l[lower(n)].emplace_back(n);
    }
    ::closedir(d);
    // A map never moves its elements, so the pointer holds until forget or remember drops the
    // listing.
    return &listings.emplace(k, std::move(l)).first->second;
}

}  // namespace

void remember(bool yes) {
    on = yes;
    listings.clear();
}

bool remembering() { return on; }

Found lookup(const std::filesystem::path& dir, std::string_view name, std::string& entry) {
    Listing* l = listing(dir);
    if (!l) return Found::unsure;
    auto it = l->find(lower(name));
    // An empty vector is what removed leaves behind once the last spelling of a name is gone.
    if (it == l->end() || it->second.empty()) return Found::none;
    // "A.txt" and "a.TXT" both stand under "a.txt", and memory cannot choose between them.
    if (it->second.size() > 1) return Found::unsure;
    entry = it->second.front();
    return Found::one;
}

// With no listing held there is nothing to update: the next lookup reads the folder as it then is.
void added(const std::filesystem::path& dir, std::string_view entry) {
    Key k;
    if (!key_of(dir, k)) return;
    auto it = listings.find(k);
    if (it == listings.end()) return;
    std::vector<std::string>& names = it->second[lower(entry)];
    // A spelling entered twice would make lookup answer unsure for a single file.
    for (const std::string& n : names)
        if (n == entry) return;
    names.emplace_back(entry);
}

void removed(const std::filesystem::path& dir, std::string_view entry) {
    Key k;
    if (!key_of(dir, k)) return;
    auto it = listings.find(k);
    if (it == listings.end()) return;
    auto names = it->second.find(lower(entry));
    if (names == it->second.end()) return;
    // Only the exact spelling goes; one that differs in case is another file and stays.
    std::erase(names->second, std::string(entry));
}

void forget(const std::filesystem::path& dir) {
    Key k;
    if (key_of(dir, k)) listings.erase(k);
}

}  // namespace dir_listing
