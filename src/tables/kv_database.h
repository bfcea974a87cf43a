#pragma once
// The database of known quality declarations (kvdb.xml in the kv folder), its fallback, and the
// update and certificate documents from the quality-declarations server.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/base.h"
#include "core/errors.h"
#include "model/quality_declarations.h"
#include "tables/http_client.h"

namespace ravelo {

class EKwalVerklaringError : public EEpgError {
public:
    using EEpgError::EEpgError;
    const char* className() const override { return "EKwalVerklaringError"; }
};

class TKwalVerklaringenlijst : public TEpgBaseList<TKwalVerklaringsdata> {
    RAVELO_CLASS(TKwalVerklaringenlijst)
public:
    explicit TKwalVerklaringenlijst(TEpgBaseData* parent = nullptr) : TEpgBaseList(parent) {}

    std::filesystem::path Folder;  // where LoadFromFile looks without a name
    std::filesystem::path Filename;
    TProgressNotify OnDownloadProgress;

    // Clears and reads the list; an empty name means kvdb.xml in Folder.
    void LoadFromFile(const std::filesystem::path& file = {});
    void LoadFromText(std::string_view xml);
    // Items without a Code get their position first.
    void SaveToFile(const std::filesystem::path& file);
    TKwalVerklaringsdata* FindByCode(const std::string& code) const;

    // The codes are the declarations' own.
    void RenumberCodes() override {}
};

struct TKVSettings {
    std::filesystem::path Folder;
    // Base URL of the quality-declarations server (https:// when no scheme is given); empty: none.
    std::string Server;
    std::string UserAgent;
    // Largest response, archive and extracted entry accepted.
    uint64_t MaxDownloadSize = 64ull << 20;
    unsigned ConnectTimeout = 15000, SendTimeout = 60000, ReceiveTimeout = 60000;  // ms
    // A download ends within 5 minutes and never runs slower than 1 kB/s for a minute.
    unsigned TotalTimeout = 300000;                // ms
    unsigned LowSpeedLimit = 1024, LowSpeedTime = 60;  // bytes per second, s

    // The user's data folder (or RAVELO_KV_DIR), the server of RAVELO_KV_SERVER, KVUserAgent().
    static TKVSettings FromEnvironment();
};

// $XDG_DATA_HOME/ravelo/kv, by default ~/.local/share/ravelo/kv.
std::filesystem::path DefaultKVFolder();
// Product name, "/", and the four-part program version.
std::string KVUserAgent();

// Refuses anything but a plain file name: a Documentnaam from the database must stay in the folder.
void CheckDocumentName(const std::string& name);

extern const char* const kKVLoadWarning;
extern const char* const kKVEigenVerklaring;

class TKVDatabase {
public:
    // Finishes or undoes an update of the folder that was killed between its steps.
    explicit TKVDatabase(TKVSettings settings);
    TKVDatabase(const TKVDatabase&) = delete;
    TKVDatabase& operator=(const TKVDatabase&) = delete;

    const TKVSettings& Settings() const { return FSettings; }
    TKwalVerklaringenlijst& Lijst() { return FLijst; }
    const TKwalVerklaringenlijst& Lijst() const { return FLijst; }

    // kvdb.xml, else the bundled list; an unreadable kvdb.xml is reported through warn (once) and
    // the bundled list is used. The own-declaration entry is always first.
    void Load(const std::function<void(const std::string&)>& warn);
    // The Last-Modified of the last downloaded database; empty when none is stored.
    std::string StoredLastModified() const;

    // True when the server has a newer database: a 304, or a Last-Modified not newer than the
    // stored one, means up to date; any other answer than 200 raises EHttpError.
    bool CheckUpdateAvailable();
    // False when the archive holds no kvdb.xml; the new list takes effect at the next Load. A
    // download that is no list of declarations, or holds none, is refused and changes nothing.
    bool DownloadUpdate();
    // The local copy of the declaration's certificate document, fetched when missing.
    std::filesystem::path GetDocumentFile(const TKwalVerklaringsdata& kv);

private:
    std::unique_ptr<THttpClient> ServerClient(const std::string& path) const;
    void Fetch(THttpClient& client, const std::string& path);

    TKVSettings FSettings;
    TEpgBaseDataRoot FRoot{nullptr};  // keeps the IDs of the list's items
    TKwalVerklaringenlijst FLijst{&FRoot};
};

// The program's one database, made on first use with the environment's settings (so after the
// program's name and version are set) and kept for the program's lifetime.
TKVDatabase& ProgramKVDatabase();

}  // namespace ravelo
