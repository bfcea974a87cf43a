// ravelo kv status|check|update|document CODE: the quality-declarations database.

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "tables/kv_database.h"

namespace ravelo {

namespace {

// One line on standard error, redrawn in place while the download runs; `open` tells whether
// the line still waits for its end.
TProgressNotify ProgressBar(std::ostream& err, bool& open) {
    // The lambda keeps the last drawn line in `shown`, so a progress call that would draw the same
    // text writes nothing. It holds err and open by reference, so both must outlive the download
    // that calls it.
    return [&err, &open, shown = std::string()](THttpClient&, const std::string& stage, bool&, uint64_t total,
                                                uint64_t position) mutable {
        // Only the receiving and final stages draw. Any other stage returns at once and leaves
        // `open` as it was.
        if (stage != "Receiving" && stage != "Done") return;
        std::string line;
        if (total > 0) {
            constexpr int kWidth = 30;
            // The position is clamped to the total so the bar never overfills. For example, total
            // 4096 and position 1024 give 1024 * 30 / 4096 = 7 hashes and 23 dots, then "25% 1/4
            // kB".
            const uint64_t done = std::min(position, total);
            const int filled = int(done * kWidth / total);
            line = "[" + std::string(size_t(filled), '#') + std::string(size_t(kWidth - filled), '.') + "] " +
                   std::to_string(done * 100 / total) + "% " + std::to_string(position / 1024) + "/" +
                   std::to_string(total / 1024) + " kB";
        } else {
            // With no known total (0) there is no bar, only the amount received so far in kB.
            line = std::to_string(position / 1024) + " kB ontvangen";
        }
        // The carriage return puts the cursor back at the start of the line, so the new text is
        // drawn over the old one.
        if (line != shown) err << '\r' << line << std::flush;
        shown = line;
        // After "Done" the line gets its newline and `open` turns false, which tells the caller
        // that no newline is still owed.
        open = stage != "Done";
        if (!open) err << '\n';
    };
}

// Folds the warning into one line. Carriage returns are dropped and each run of newlines becomes
// at most one space, so "a\n\nb" prints as "a b".
void Warn(std::ostream& err, const std::string& text) {
    // The warning is written for a message box; on a terminal its blank lines are noise.
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            if (!line.empty() && line.back() != ' ') line += ' ';
            continue;
        }
        line += c;
    }
    err << "ravelo: waarschuwing: " << line << '\n';
}

const char* const kActions[] = {"status", "check", "update", "document"};

// Returns an empty string for one of the four known actions, and otherwise a message that names
// them.
std::string CheckAction(const std::string& action) {
    for (const char* known : kActions)
        if (action == known) return {};
    return "Onbekende opdracht " + action + ": gebruik status, check, update of document CODE.";
}

int Kv(const TArguments& args, TCommandIO& io) {
    const std::string& action = args.Value("ACTION");
    const std::string& code = args.Value("CODE");
    // CODE is required for document and refused for status, check and update. The condition picks
    // which of the two cases is the wrong one.
    if (action == "document" ? !args.Has("CODE") : args.Has("CODE"))
        throw TUsageError(action == "document" ? "kv document vraagt de CODE van een kwaliteitsverklaring."
                                               : "kv " + action + " neemt geen CODE.");
    std::ostream& out = io.out;
    std::ostream& err = io.err;
    TKVDatabase db(TKVSettings::FromEnvironment());
    // Only status and document call `load`. Check and update work on the database without reading
    // the list first.
    const auto load = [&] { db.Load([&](const std::string& text) { Warn(err, text); }); };

    if (action == "status") {
        load();
        const std::string stored = db.StoredLastModified();
        out << "Map: " << db.Settings().Folder.string() << '\n'
            << "Bestand: " << (db.Lijst().Filename.empty() ? "(meegeleverde lijst)" : db.Lijst().Filename.string())
            << '\n'
            << "Kwaliteitsverklaringen: " << db.Lijst().Count() - 1 << '\n'
            << "Last-Modified: " << (stored.empty() ? "(geen)" : stored) << '\n'
            << "Updateserver: " << (db.Settings().Server.empty() ? "(niet ingesteld)" : db.Settings().Server) << '\n';
        return kExitDone;
    }
    if (action == "check") {
        out << (db.CheckUpdateAvailable() ? "Er is een nieuwere database beschikbaar.\n" : "De database is actueel.\n");
        return kExitDone;
    }
    if (action == "update") {
        bool progressShown = false;
        // A bar redrawn with carriage returns belongs on a terminal; in a file or a pipe it is
        // only noise before the message.
        if (&err == &std::cerr && isatty(STDERR_FILENO)) db.Lijst().OnDownloadProgress = ProgressBar(err, progressShown);
        bool updated;
        try {
            updated = db.DownloadUpdate();
        } catch (...) {
            // If the bar left its line open, it is ended before the exception travels on, so the
            // caller's error text starts on a clean line.
            if (progressShown) err << '\n';  // the message gets a line of its own
            throw;
        }
        // A false result means the server's archive had no kvdb.xml. This is reported and the exit
        // status is kExitFailed, without raising.
        if (!updated) {
            err << "ravelo: het archief van de server bevat geen kvdb.xml; er is niets gewijzigd.\n";
            return kExitFailed;
        }
        out << "De database is bijgewerkt: " << (db.Settings().Folder / "kvdb.xml").string() << '\n';
        return kExitDone;
    }
    // document
    load();
    const TKwalVerklaringsdata* kv = db.Lijst().FindByCode(code);
    // An empty CODE is refused here even if FindByCode returned a record for it.
    if (!kv || code.empty())
        throw EKwalVerklaringError("Er is geen kwaliteitsverklaring met de code \"" + code + "\".");
    out << db.GetDocumentFile(*kv).string() << '\n';
    return kExitDone;
}

const TCommandRegistration registration{{
    .name = "kv",
    .description = "De database van kwaliteitsverklaringen. De map is $XDG_DATA_HOME/ravelo/kv (standaard "
                   "~/.local/share/ravelo/kv), of RAVELO_KV_DIR; de updateserver is RAVELO_KV_SERVER (een "
                   "basis-URL).",
    .parameters = {Checked(Positional("ACTION",
                                      "status: de map, het aantal kwaliteitsverklaringen en de opgeslagen "
                                      "Last-Modified; check: vraagt de updateserver of er een nieuwere database "
                                      "is; update: downloadt de nieuwste database, de vorige blijft bewaard als "
                                      "kvdb.bak.xml; document: haalt het document van de kwaliteitsverklaring CODE "
                                      "naar de map en toont het pad"),
                           CheckAction),
                   OptionalPositional("CODE", "De Code van de kwaliteitsverklaring (bij document)")},
    .run = Kv,
}};

}  // namespace
}  // namespace ravelo
