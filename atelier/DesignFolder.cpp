#include "atelier/DesignFolder.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "atelier/DesignNames.h"
#include "atelier/Refusal.h"
#include "core/errors/ErrorMessages.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"

namespace kalmor::atelier {
namespace {

std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return {};
    return resolved;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The refusal of a run-time error of the files, in the error screen's words.
Refusal refusalOf(const RuntimeError& error, const std::string& name) {
    const int status = error.code() == runtime_error_code::fileNotFound     ? http_status::notFound
                       : error.code() == runtime_error_code::fileAlreadyExists ? http_status::conflict
                                                                              : http_status::serverError;
    return Refusal(status, name + " : " + runtimeErrorMessage(error.code()));
}

}  // namespace

std::string versionOf(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw Refusal(http_status::serverError, "Empreinte du fichier impossible.");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 15];
    }
    return text;
}

DesignFolder::DesignFolder(const std::string& directory)
    : directory_(realPath(directory)), files_(directory_) {}

std::string DesignFolder::pathOf(const std::string& name) const {
    // The file the program would open under that name: the exact name, or the one differing by case.
    return files_.resolve(cp850(name));
}

std::string DesignFolder::readChecked(const std::string& name) {
    checkNameToOpen(name);
    const std::string path = pathOf(name);
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) throw Refusal(http_status::notFound, name + " : " + runtimeErrorMessage(53));
    const std::string target = realPath(path);
    if (target.empty() || folderOf(target) != directory_)
        throw Refusal(http_status::forbidden, name + " : ce lien mène hors du dossier des cannes.");
    if (stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw Refusal(http_status::forbidden, name + " : ce n'est pas un fichier ordinaire.");
    try {
        return files_.read(cp850(name));
    } catch (const RuntimeError& error) {
        throw refusalOf(error, name);
    }
}

std::vector<ListedFile> DesignFolder::list() {
    std::vector<ListedFile> listed;
    DirectoryListing listing;
    try {
        listing = files_.list("*." + std::string("klr"));
    } catch (const RuntimeError&) {
        return listed;  // no design file
    }
    for (const DirectoryEntry& entry : listing.entries) {
        if (entry.isDirectory) continue;
        ListedFile file{utf8FromCp850(entry.name), {}, {}};
        try {
            file.bytes = readChecked(file.name);
        } catch (const Refusal& refusal) {
            file.problem = refusal.what();
        }
        listed.push_back(std::move(file));
    }
    return listed;
}

DesignFile DesignFolder::open(const std::string& name) {
    std::string bytes = readChecked(name);
    const std::string path = pathOf(name);
    return {path.substr(path.rfind('/') + 1), bytes, versionOf(bytes)};
}

std::string DesignFolder::save(const std::string& name, const std::string& bytes, const std::string& version) {
    const std::scoped_lock lock(saving_);
    const std::string current = readChecked(name);
    if (versionOf(current) != version)
        throw Refusal(http_status::conflict,
                      name + " a changé sur le disque depuis son ouverture : il n'est pas remplacé. "
                             "Enregistrez sous un autre nom.");
    try {
        const auto writer = files_.create(cp850(name));
        writer->write(bytes);
        writer->commit();
    } catch (const RuntimeError& error) {
        throw refusalOf(error, name);
    }
    return versionOf(bytes);
}

DesignFile DesignFolder::saveAs(const std::string& typed, const std::string& bytes) {
    const std::string name = nameToSaveAs(typed);
    const std::scoped_lock lock(saving_);
    try {
        const auto writer = files_.createNew(cp850(name));
        writer->write(bytes);
        writer->commit();
    } catch (const RuntimeError& error) {
        if (error.code() == runtime_error_code::fileAlreadyExists)
            throw Refusal(http_status::conflict, "Un fichier " + name + " existe déjà : choisissez un autre nom.");
        throw refusalOf(error, name);
    }
    return {name, bytes, versionOf(bytes)};
}

}  // namespace kalmor::atelier
