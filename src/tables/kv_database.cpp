#include "tables/kv_database.h"

#include <curl/curl.h>
#include <pwd.h>
#include <sys/time.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/message_text.h"
#include "core/xml_form.h"
#include "files/envelope.h"

namespace ravelo {

RAVELO_DEFINE_CLASS(TKwalVerklaringenlijst, TEpgCollection)

const char* const kKVLoadWarning =
    "Er is een fout opgetreden bij het inlezen van de geüpdatete kwaliteitsverklaringen.\r\n\r\n"
    "Korva zal nu de oorspronkelijk meegeleverde kwaliteitsverklaringen gebruiken.\r\n\r\n\r\n";
const char* const kKVEigenVerklaring = "(eigen verklaring)";

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseFile = "kvdb.xml";
constexpr const char* kListElement = "TKwalVerklaringenlijst";
constexpr const char* kDatabasePath = "/korva/kv/kvdb.zip";
constexpr const char* kDocumentsPath = "/korva/kv/";
constexpr const char* kIniFile = "update.ini";
constexpr const char* kIniSection = "Kwaliteitsverklaringen";
constexpr const char* kIniKey = "Last-Modified";

// The list bundled with the program, used when kvdb.xml is missing, empty or unreadable.
constexpr std::string_view kBundledList = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TKwalVerklaringenlijst/>\n";

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw EKwalVerklaringError("Kan " + file.string() + " niet lezen: " + std::strerror(errno));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    WriteFileSafely(file, [&](std::ostream& out) { out.write(bytes.data(), std::streamsize(bytes.size())); });
}

// "name.ext" -> "name<infix>.ext"
fs::path WithInfix(const fs::path& file, const std::string& infix) {
    return file.parent_path() / (file.stem().string() + infix + file.extension().string());
}

// Lines of update.ini; one key of one section is read or replaced, the rest is kept.
std::string IniValue(const fs::path& file, const std::string& section, const std::string& key) {
    std::ifstream in(file);
    std::string line, current;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t eq = line.find('=');
        if (current == section && eq != std::string::npos && Trim(line.substr(0, eq)) == key)
            return Trim(line.substr(eq + 1));
    }
    return {};
}

// The text of the ini file with the key set; the file itself is not changed.
std::string IniWithValue(const fs::path& file, const std::string& section, const std::string& key,
                         const std::string& value) {
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    const std::string entry = key + "=" + value;
    std::string current;
    bool sectionSeen = false, written = false;
    size_t sectionEnd = 0;
    for (size_t i = 0; i < lines.size() && !written; ++i) {
        const std::string t = Trim(lines[i]);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            current = t.substr(1, t.size() - 2);
            if (current == section) sectionSeen = true;
            continue;
        }
        if (current != section) continue;
        sectionEnd = i + 1;
        const size_t eq = t.find('=');
        if (eq != std::string::npos && Trim(t.substr(0, eq)) == key) {
            lines[i] = entry;
            written = true;
        }
    }
    if (!written) {
        if (!sectionSeen) {
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        } else {
            if (sectionEnd == 0) {  // an empty section: right after its heading
                for (size_t i = 0; i < lines.size(); ++i)
                    if (Trim(lines[i]) == "[" + section + "]") sectionEnd = i + 1;
            }
            lines.insert(lines.begin() + std::ptrdiff_t(sectionEnd), entry);
        }
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A zip archive held in memory.
class TMemoryZip {
public:
    TMemoryZip(std::string bytes, uint64_t limit) : FBytes(std::move(bytes)), FLimit(limit) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(FBytes.data(), FBytes.size(), 0, &error);
        if (source) {
            FZip = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!FZip) zip_source_free(source);
        }
        if (!FZip) {
            const std::string why = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw EKwalVerklaringError("Het gedownloade bestand is geen leesbaar zip-archief: " + why);
        }
        zip_error_fini(&error);
    }
    TMemoryZip(const TMemoryZip&) = delete;
    TMemoryZip& operator=(const TMemoryZip&) = delete;
    ~TMemoryZip() { zip_discard(FZip); }

    int64_t Count() const { return zip_get_num_entries(FZip, 0); }
    // Index of the entry with this name (case ignored), or -1.
    int64_t Locate(const std::string& name) const { return zip_name_locate(FZip, name.c_str(), ZIP_FL_NOCASE); }

    // The entry's content; refused when it would exceed the limit, whatever its header claims.
    std::string Extract(int64_t index) const {
        const char* name = zip_get_name(FZip, zip_uint64_t(index), 0);
        const std::string label = name ? name : "?";
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(FZip, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size > FLimit)
            throw TooLarge(label);
        zip_file_t* file = zip_fopen_index(FZip, zip_uint64_t(index), 0);
        if (!file) throw EKwalVerklaringError("Kan " + label + " niet uitpakken: " + zip_strerror(FZip));
        std::string content;
        char buffer[16384];
        for (;;) {
            const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
            if (n < 0) {
                const std::string why = zip_file_strerror(file);
                zip_fclose(file);
                throw EKwalVerklaringError("Kan " + label + " niet uitpakken: " + why);
            }
            if (n == 0) break;
            if (content.size() + uint64_t(n) > FLimit) {
                zip_fclose(file);
                throw TooLarge(label);
            }
            content.append(buffer, size_t(n));
        }
        zip_fclose(file);
        return content;
    }

private:
    EKwalVerklaringError TooLarge(const std::string& label) const {
        return EKwalVerklaringError("Het bestand " + label + " in het archief is groter dan " + std::to_string(FLimit) +
                                    " bytes en wordt geweigerd.");
    }
    std::string FBytes;
    uint64_t FLimit;
    zip_t* FZip = nullptr;
};

// The status text is the server's: quoted short and visible.
[[noreturn]] void ThrowStatus(const THttpClient& client) {
    throw EHttpError(client.URL + ": " + std::to_string(client.ResponseStatus) + " " +
                     TextExcerpt(client.ResponseStatusText, 80));
}

// Why the text is not a database of declarations; empty when it is one.
std::string DatabaseFault(std::string_view xml) {
    pugi::xml_document document;
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto);
    if (!parsed || !document.document_element())
        return "het is geen geldig XML-document (fout bij byte " + std::to_string(parsed.offset) + ")";
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kListElement)
        return "het is geen lijst van kwaliteitsverklaringen maar een document <" + TextExcerpt(root.name()) + ">";
    TKwalVerklaringenlijst list;
    try {
        ReadObject(list, root);
    } catch (const std::exception&) {
        // The reader's own message may quote the file's bytes.
        return "het bevat een onleesbare of ongeldige waarde";
    }
    if (list.Count() == 0) return "het bevat geen kwaliteitsverklaringen";
    return {};
}

bool HoldsDeclarations(const fs::path& file) {
    try {
        return DatabaseFault(ReadFile(file)).empty();
    } catch (const std::exception&) {
        return false;
    }
}

// The names ReplaceDatabase works with, beside the database and its update.ini.
struct TUpdateFiles {
    explicit TUpdateFiles(const fs::path& folder)
        : target(folder / kDatabaseFile), part(WithInfix(target, ".part")), keep(WithInfix(target, ".old")),
          backup(WithInfix(target, ".bak")), iniFile(folder / kIniFile), iniPart(WithInfix(iniFile, ".part")),
          iniKeep(WithInfix(iniFile, ".old")) {}
    fs::path target, part, keep, backup, iniFile, iniPart, iniKeep;
};

// An update killed between its steps leaves its files beside the database, and the database and
// update.ini may disagree (the new database with the old date). This puts the pair in order:
// before the new database moved into place the update is undone (the old pair still stands),
// after it the update is finished (its update.ini follows, the old database becomes the backup
// as the update would have made it). Best effort: what cannot be moved now stays for the next use.
void FinishInterruptedUpdate(const fs::path& folder) {
    const TUpdateFiles f(folder);
    std::error_code ec;
    if (fs::exists(f.part, ec)) {
        // The .old names are second names of the files still in place.
        for (const fs::path& leftover : {f.part, f.iniPart, f.keep, f.iniKeep}) fs::remove(leftover, ec);
        return;
    }
    if (fs::exists(f.iniPart, ec) && std::rename(f.iniPart.c_str(), f.iniFile.c_str()) != 0) return;
    if (fs::exists(f.keep, ec)) {
        if (!HoldsDeclarations(f.keep) || std::rename(f.keep.c_str(), f.backup.c_str()) != 0) fs::remove(f.keep, ec);
    }
    fs::remove(f.iniKeep, ec);
}

// Puts a new database and its update.ini in place together. Both are written beside the old
// ones first; a failure while swapping puts the old pair back, so the database and the date of
// its download never disagree. The database in use becomes the backup only when it holds
// declarations: a bad one never replaces a good backup.
void ReplaceDatabase(const fs::path& folder, const std::string& database, const std::string& ini) {
    const TUpdateFiles f(folder);
    const fs::path &target = f.target, &part = f.part, &keep = f.keep, &backup = f.backup;
    const fs::path &iniFile = f.iniFile, &iniPart = f.iniPart, &iniKeep = f.iniKeep;

    std::vector<std::function<bool()>> undo;  // each returns whether it succeeded
    const auto remove = [](const fs::path& file) {
        return [file] {
            std::error_code ec;
            fs::remove(file, ec);
            return !ec;
        };
    };
    const auto fail = [&](const std::string& why) {
        // Stops at a step that fails: what comes after it would remove the copies still needed.
        bool restored = true;
        for (auto step = undo.rbegin(); restored && step != undo.rend(); ++step) restored = (*step)();
        throw EKwalVerklaringError("Kan " + target.string() + " niet vervangen: " + why +
                                   (restored ? " De database en update.ini zijn ongewijzigd."
                                             : " Het terugzetten van de vorige database is ook mislukt."));
    };
    const auto write = [&](const fs::path& file, const std::string& bytes) {
        try {
            WriteBytes(file, bytes);  // leaves nothing behind when it fails
        } catch (const std::exception& e) {
            fail(e.what());
        }
        undo.push_back(remove(file));
    };
    // A second name for the file in use, to put it back or keep it as backup.
    const auto hold = [&](const fs::path& file, const fs::path& second) {
        std::error_code ec;
        if (!fs::exists(file, ec)) return false;
        fs::remove(second, ec);  // left by an update that was killed
        if (::link(file.c_str(), second.c_str()) != 0) {
            fs::copy_file(file, second, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                remove(second)();
                fail(ec.message());
            }
        }
        undo.push_back(remove(second));
        return true;
    };
    const auto swap = [&](const fs::path& from, const fs::path& to, const fs::path& held, bool wasHeld) {
        if (std::rename(from.c_str(), to.c_str()) != 0) fail(std::strerror(errno));
        const auto putBack = [held, to] { return std::rename(held.c_str(), to.c_str()) == 0; };
        undo.push_back(wasHeld ? std::function<bool()>(putBack) : remove(to));
    };

    const bool keepBackup = HoldsDeclarations(target);
    write(part, database);
    write(iniPart, ini);
    const bool held = hold(target, keep);
    const bool iniHeld = hold(iniFile, iniKeep);
    swap(part, target, keep, held);
    swap(iniPart, iniFile, iniKeep, iniHeld);
    if (held && keepBackup && std::rename(keep.c_str(), backup.c_str()) != 0) fail(std::strerror(errno));
    std::error_code ec;
    fs::remove(keep, ec);
    fs::remove(iniKeep, ec);
    try {
        SyncFolder(folder);
    } catch (const std::exception& e) {
        throw EKwalVerklaringError("De database is vervangen, maar " + std::string(e.what()));
    }
}

void SetModificationTime(const fs::path& file, const std::string& httpDate) {
    const time_t when = curl_getdate(httpDate.c_str(), nullptr);
    if (when <= 0) return;
    const struct timeval times[2] = {{when, 0}, {when, 0}};
    (void)::utimes(file.c_str(), times);  // a missing date is no reason to fail the download
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void TKwalVerklaringenlijst::LoadFromFile(const fs::path& file) {
    const fs::path name = file.empty() ? Folder / kDatabaseFile : file;
    Clear();
    LoadFromText(ReadFile(name));
    Filename = name;
}

void TKwalVerklaringenlijst::LoadFromText(std::string_view xml) {
    Clear();
    ObjectFromXml(*this, xml);
}

void TKwalVerklaringenlijst::SaveToFile(const fs::path& file) {
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->Code.empty()) Item(i)->Code = std::to_string(i);
    WriteBytes(file, ObjectToXml(*this));
}

TKwalVerklaringsdata* TKwalVerklaringenlijst::FindByCode(const std::string& code) const {
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->Code == code) return Item(i);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

fs::path DefaultKVFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored.
    if (xdg && *xdg == '/') return fs::path(xdg) / "ravelo" / "kv";
    const char* home = std::getenv("HOME");
    std::string base = home && *home ? home : "";
    if (base.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) base = pw->pw_dir;
    return fs::path(base) / ".local" / "share" / "ravelo" / "kv";
}

std::string KVUserAgent() {
    int parts[4] = {0, 0, 0, 0};
    std::istringstream version(RAVELO_VERSION_TEXT);
    for (int i = 0; i < 4 && version >> parts[i]; ++i) version.ignore(1);
    char text[64];
    std::snprintf(text, sizeof text, "Ravelo/%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    return text;
}

TKVSettings TKVSettings::FromEnvironment() {
    TKVSettings settings;
    const char* dir = std::getenv("RAVELO_KV_DIR");
    settings.Folder = dir && *dir ? fs::path(dir) : DefaultKVFolder();
    if (const char* server = std::getenv("RAVELO_KV_SERVER")) settings.Server = Trim(server);
    settings.UserAgent = KVUserAgent();
    return settings;
}

void CheckDocumentName(const std::string& name) {
    if (name.empty()) throw EKwalVerklaringError("De kwaliteitsverklaring heeft geen documentnaam.");
    const bool plain = name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
                       name.find('\0') == std::string::npos;
    if (!plain)
        throw EKwalVerklaringError("Ongeldige documentnaam \"" + name +
                                   "\": alleen een bestandsnaam zonder map is toegestaan.");
}

// ---------------------------------------------------------------------------------------------

TKVDatabase::TKVDatabase(TKVSettings settings) : FSettings(std::move(settings)) {
    FLijst.Folder = FSettings.Folder;
    // Every kv command and the program's start make one: an interrupted update is settled
    // before anything reads the database or its date.
    FinishInterruptedUpdate(FSettings.Folder);
}

void TKVDatabase::Load(const std::function<void(const std::string&)>& warn) {
    std::error_code ec;
    fs::create_directories(FSettings.Folder, ec);
    FLijst.Clear();
    FLijst.Filename.clear();
    const fs::path file = FSettings.Folder / kDatabaseFile;
    if (fs::exists(file, ec)) {
        std::string text;
        bool read = false;
        try {
            text = ReadFile(file);
            read = true;
            FLijst.LoadFromText(text);
            FLijst.Filename = file;
        } catch (const std::exception& e) {
            FLijst.Clear();
            FLijst.Filename.clear();
            // The file came from the server: said in Dutch, without its bytes.
            std::string why = read ? DatabaseFault(text) : std::string();
            if (read && why.empty()) why = "het bevat een onleesbare of ongeldige waarde";
            if (warn) warn(kKVLoadWarning + (read ? file.string() + " is onbruikbaar: " + why + "." : e.what()));
        }
    }
    if (FLijst.Count() == 0) FLijst.LoadFromText(kBundledList);
    TKwalVerklaringsdata* own = FLijst.Insert(0);
    own->SetID(0);
    own->Code.clear();
    own->TypeKV = tkvGeen;
    own->Merk = kKVEigenVerklaring;
}

TKVDatabase& ProgramKVDatabase() {
    static TKVDatabase database(TKVSettings::FromEnvironment());
    return database;
}

std::string TKVDatabase::StoredLastModified() const {
    return IniValue(FSettings.Folder / kIniFile, kIniSection, kIniKey);
}

std::unique_ptr<THttpClient> TKVDatabase::ServerClient(const std::string& path) const {
    std::string base = FSettings.Server;
    if (base.empty())
        throw EKwalVerklaringError(
            "Er is geen updateserver voor kwaliteitsverklaringen ingesteld (omgevingsvariabele RAVELO_KV_SERVER).");
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.find("://") == std::string::npos) base = "https://" + base;
    auto client = std::make_unique<THttpClient>(base + path);
    client->UserAgent = FSettings.UserAgent;
    client->MaxResponseSize = FSettings.MaxDownloadSize;
    client->ConnectTimeout = FSettings.ConnectTimeout;
    client->SendTimeout = FSettings.SendTimeout;
    client->ReceiveTimeout = FSettings.ReceiveTimeout;
    client->TotalTimeout = FSettings.TotalTimeout;
    client->LowSpeedLimit = FSettings.LowSpeedLimit;
    client->LowSpeedTime = FSettings.LowSpeedTime;
    return client;
}

// GET; a stop asked by the progress handler is an error here, not an answer.
void TKVDatabase::Fetch(THttpClient& client, const std::string& path) {
    if (client.Get(path) == 0) throw EHttpError("De download is afgebroken.");
}

bool TKVDatabase::CheckUpdateAvailable() {
    const std::unique_ptr<THttpClient> client = ServerClient(kDatabasePath);
    const std::string stored = StoredLastModified();
    if (!stored.empty()) client->RequestHeaders.SetValue("If-Modified-Since", stored);
    const unsigned status = client->Head();
    if (status == 304) return false;
    // A redirect or an error says nothing about the database: reporting it up to date would hide it.
    if (status != 200) ThrowStatus(*client);
    // A server that ignores If-Modified-Since still tells the date of what it has.
    const time_t offered = curl_getdate(Trim(client->ResponseHeaders.Value(kIniKey)).c_str(), nullptr);
    const time_t have = curl_getdate(stored.c_str(), nullptr);
    return !(offered > 0 && have > 0 && offered <= have);
}

bool TKVDatabase::DownloadUpdate() {
    const std::unique_ptr<THttpClient> client = ServerClient(kDatabasePath);
    client->OnProgress = FLijst.OnDownloadProgress;
    Fetch(*client, {});
    if (client->ResponseStatus != 200) ThrowStatus(*client);

    const TMemoryZip zip(client->ResponseBytes(), FSettings.MaxDownloadSize);
    const int64_t entry = zip.Locate(kDatabaseFile);
    if (entry < 0) return false;
    const std::string content = zip.Extract(entry);
    // A database that would not load, or would leave no declarations, is no update: the one in
    // use and its backup stay.
    if (const std::string fault = DatabaseFault(content); !fault.empty())
        throw EKwalVerklaringError("Het gedownloade kvdb.xml is onbruikbaar: " + fault +
                                   ". De database in gebruik blijft.");

    std::error_code ec;
    fs::create_directories(FSettings.Folder, ec);
    ReplaceDatabase(FSettings.Folder, content,
                    IniWithValue(FSettings.Folder / kIniFile, kIniSection, kIniKey,
                                 Trim(client->ResponseHeaders.Value(kIniKey))));
    return true;
}

fs::path TKVDatabase::GetDocumentFile(const TKwalVerklaringsdata& kv) {
    CheckDocumentName(kv.Documentnaam);
    const fs::path local = FSettings.Folder / kv.Documentnaam;
    std::error_code ec;
    if (fs::exists(local, ec)) return local;
    fs::create_directories(FSettings.Folder, ec);

    const std::unique_ptr<THttpClient> client = ServerClient(kDocumentsPath);
    if (kv.OnDownloadProgress) {
        client->OnProgress = [&kv](THttpClient&, const std::string&, bool&, uint64_t total, uint64_t position) {
            kv.OnDownloadProgress(int64_t(position), int64_t(total));
        };
    }
    const std::string base = client->Path;

    const std::string zipName = fs::path(kv.Documentnaam).replace_extension(".zip").string();
    Fetch(*client, base + UrlEncodePathSegment(zipName));
    if (client->ResponseStatus == 200) {
        const TMemoryZip zip(client->ResponseBytes(), FSettings.MaxDownloadSize);
        int64_t entry = zip.Locate(kv.Documentnaam);
        if (entry < 0 && zip.Count() == 1) entry = 0;
        if (entry < 0)
            throw EKwalVerklaringError("Het archief " + zipName + " bevat het document " + kv.Documentnaam +
                                       " niet.");
        // The entry's own name is never used as a path: the document goes to the checked local name.
        WriteBytes(local, zip.Extract(entry));
        return local;
    }

    Fetch(*client, base + UrlEncodePathSegment(kv.Documentnaam));
    if (client->ResponseStatus != 200) ThrowStatus(*client);
    WriteBytes(local, client->ResponseBytes());
    SetModificationTime(local, Trim(client->ResponseHeaders.Value("Last-Modified")));
    return local;
}

}  // namespace ravelo
