#include "cli/cmd_kv.h"

#include <ostream>

#include "tables/kv_database.h"

namespace ravelo {

namespace {

// One line on standard error, redrawn in place while the download runs.
TProgressNotify ProgressBar(std::ostream& err) {
    return [&err, shown = std::string()](THttpClient&, const std::string& stage, bool&, uint64_t total,
                                         uint64_t position) mutable {
        if (stage != "Receiving" && stage != "Done") return;
        std::string line;
        if (total > 0) {
            constexpr int kWidth = 30;
            const uint64_t done = std::min(position, total);
            const int filled = int(done * kWidth / total);
            line = "[" + std::string(size_t(filled), '#') + std::string(size_t(kWidth - filled), '.') + "] " +
                   std::to_string(done * 100 / total) + "% " + std::to_string(position / 1024) + "/" +
                   std::to_string(total / 1024) + " kB";
        } else {
            line = std::to_string(position / 1024) + " kB ontvangen";
        }
        if (line != shown) err << '\r' << line << std::flush;
        shown = line;
        if (stage == "Done") err << '\n';
    };
}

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

}  // namespace

CLI::App* AddKvCommand(CLI::App& app, TKvArguments& arguments) {
    CLI::App* kv = app.add_subcommand(
        "kv", "De database van kwaliteitsverklaringen. De map is $XDG_DATA_HOME/ravelo/kv (standaard "
              "~/.local/share/ravelo/kv), of RAVELO_KV_DIR; de updateserver is RAVELO_KV_SERVER (een basis-URL).");
    kv->require_subcommand(1);
    kv->add_subcommand("status", "Toont de map, het aantal kwaliteitsverklaringen en de opgeslagen Last-Modified.")
        ->callback([&arguments] { arguments.action = "status"; });
    kv->add_subcommand("check", "Vraagt de updateserver of er een nieuwere database is.")
        ->callback([&arguments] { arguments.action = "check"; });
    kv->add_subcommand("update", "Downloadt de nieuwste database; de vorige blijft bewaard als kvdb.bak.xml.")
        ->callback([&arguments] { arguments.action = "update"; });
    CLI::App* document = kv->add_subcommand(
        "document", "Haalt het document van de kwaliteitsverklaring CODE naar de map en toont het pad.");
    document->add_option("CODE", arguments.code, "De Code van de kwaliteitsverklaring")->required();
    document->callback([&arguments] { arguments.action = "document"; });
    return kv;
}

int RunKv(const TKvArguments& arguments, std::ostream& out, std::ostream& err) {
    TKVDatabase db(TKVSettings::FromEnvironment());
    const auto load = [&] { db.Load([&](const std::string& text) { Warn(err, text); }); };

    if (arguments.action == "status") {
        load();
        const std::string stored = db.StoredLastModified();
        out << "Map: " << db.Settings().Folder.string() << '\n'
            << "Bestand: " << (db.Lijst().Filename.empty() ? "(meegeleverde lijst)" : db.Lijst().Filename.string())
            << '\n'
            << "Kwaliteitsverklaringen: " << db.Lijst().Count() - 1 << '\n'
            << "Last-Modified: " << (stored.empty() ? "(geen)" : stored) << '\n'
            << "Updateserver: " << (db.Settings().Server.empty() ? "(niet ingesteld)" : db.Settings().Server) << '\n';
        return 0;
    }
    if (arguments.action == "check") {
        out << (db.CheckUpdateAvailable() ? "Er is een nieuwere database beschikbaar.\n" : "De database is actueel.\n");
        return 0;
    }
    if (arguments.action == "update") {
        db.Lijst().OnDownloadProgress = ProgressBar(err);
        if (!db.DownloadUpdate()) {
            err << "ravelo: het archief van de server bevat geen kvdb.xml; er is niets gewijzigd.\n";
            return 1;
        }
        out << "De database is bijgewerkt: " << (db.Settings().Folder / "kvdb.xml").string() << '\n';
        return 0;
    }
    // document
    load();
    const TKwalVerklaringsdata* kv = db.Lijst().FindByCode(arguments.code);
    if (!kv || arguments.code.empty())
        throw EKwalVerklaringError("Er is geen kwaliteitsverklaring met de code \"" + arguments.code + "\".");
    out << db.GetDocumentFile(*kv).string() << '\n';
    return 0;
}

}  // namespace ravelo
