// Speed of translate: parsing a table of the shipped size, uncached lookups
// (exact entries, patterns, the fallbacks) and cached calls.
// Targets: a cached call under 200 ns, an uncached pattern lookup under
// 5 µs, one table parsed in under 20 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "text/i18n.h"
#include "text/translate.h"

namespace {

const std::vector<std::string> WORDS = {
    "site",     "référencement", "moteurs",   "recherche", "mise",     "à",         "jour",     "automatique",
    "analyse",  "visiteurs",     "pages",     "rapport",   "compte",   "facture",   "paiement", "adresse",
    "courriel", "mot",           "de",        "passe",     "sécurité", "statistiques", "période", "semaine",
    "mois",     "traitement",    "terminé",   "en",        "cours",    "erreur",    "réseau",   "serveur",
    "réessayez", "plus",         "tard",      "votre",     "nouveau",  "ancien",    "envoyé",   "reçu",
    "mots-clés", "titre",        "description", "aide",    "centre",   "assistant", "message",  "support",
    "sauvegarde", "export",      "tableau",   "bord",      "gardien",  "audit",     "score",    "conseils",
};

// A catalogue of about 3,200 rows like the shipped one (read for English): ~2,900 exact entries
// and ~300 patterns, about 75 of which start with their placeholder.
struct Corpus {
    std::string table;
    std::vector<std::string> exact_texts;
    std::vector<std::string> pattern_texts;
    std::vector<std::string> unknown_texts;
};

Corpus make_corpus() {
    std::mt19937 rng(42);
    auto word = [&] { return WORDS[rng() % WORDS.size()]; };
    auto sentence = [&](int min, int max) {
        int n = min + static_cast<int>(rng() % static_cast<unsigned>(max - min + 1));
        std::string s = word();
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        for (int k = 1; k < n; ++k) s += " " + word();
        return s;
    };
    Corpus c;
    c.table = "fr\tde\ten\tes\the\tit\tja\tpt\n";
    for (int k = 0; k < 2900; ++k) {
        std::string fr = sentence(2, 12) + (k % 3 == 0 ? "." : "") + " " + std::to_string(k);
        c.table += fr + "\tDeutscher Text\tEnglish text number " + std::to_string(k) + "\tTexto\tטקסט\tTesto\tテキスト\tTexto\n";
        if (k % 29 == 0) c.exact_texts.push_back(fr);
    }
    for (int k = 0; k < 300; ++k) {
        // Patterns that start with their placeholder mostly end with a
        // literal ("{0} jours"); the others have two placeholders.
        std::string fr, text;
        std::string tail = " " + sentence(1, 3) + " " + std::to_string(k);
        if (k % 4 == 0 && k % 3 != 0) {
            fr = "{0}" + tail;
            text = "12" + tail;
        } else {
            std::string head = k % 4 == 0 ? "" : sentence(1, 4) + " ";
            fr = head + "{0}" + tail + " {1}";
            text = head + "12" + tail + " Tableau de bord";
        }
        c.table += fr + "\tMuster {0} {1}\tpattern " + std::to_string(k) + " {0} / {1}\tpatrón {0} {1}\tתבנית {0} {1}\tmodello {0} {1}\tパターン {0} {1}\tpadrão {0} {1}\n";
        if (k % 10 == 0 || k % 25 == 4) c.pattern_texts.push_back(text);
    }
    for (int k = 0; k < 10; ++k) c.unknown_texts.push_back(sentence(4, 10) + " inconnu");
    return c;
}

const Corpus& corpus() {
    static const Corpus c = make_corpus();
    return c;
}

const pm::TranslationTable& big_table() {
    static const pm::TranslationTable t = pm::parse_translation_table(corpus().table, "en");
    return t;
}

void BM_ParseTable(benchmark::State& state) {
    const std::string& text = corpus().table;
    for (auto _ : state) benchmark::DoNotOptimize(pm::parse_translation_table(text, "en"));
    state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_ParseTable)->Unit(benchmark::kMillisecond);

void run_lookups(benchmark::State& state, const std::vector<std::string>& texts) {
    const pm::TranslationTable& table = big_table();
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pm::lookup_in_table(table, texts[k++ % texts.size()]));
}

void BM_LookupExactUncached(benchmark::State& state) { run_lookups(state, corpus().exact_texts); }
BENCHMARK(BM_LookupExactUncached);

void BM_LookupPatternUncached(benchmark::State& state) { run_lookups(state, corpus().pattern_texts); }
BENCHMARK(BM_LookupPatternUncached);

void BM_LookupMissUncached(benchmark::State& state) { run_lookups(state, corpus().unknown_texts); }
BENCHMARK(BM_LookupMissUncached);

// A realistic mix against the embedded catalogue's English: entries, patterns,
// marks, " · " parts, sentences and texts that only the brand fallback
// touches (which reads brand.json each time).
const std::vector<std::string> MIX = {
    "Tableau de bord",
    "page 3 sur 10",
    "Ligne 4 : URL invalide",
    "\u2713 Tous les 3 jours",
    "Tableau de bord · Sites",
    "Action annulée. Accès retiré.",
    "Nouvelle version 14.1.0 disponible.",
    "12 jours",
    "Merci d'utiliser Pivomark",
    "Le 12/03/2026 à 14:32",
};

void BM_TranslateUncachedMix(benchmark::State& state) {
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pm::translate_for_language(MIX[k++ % MIX.size()], "en"));
}
BENCHMARK(BM_TranslateUncachedMix);

void BM_TranslateCachedMix(benchmark::State& state) {
    pm::set_current_lang("en");
    for (const auto& text : MIX) pm::translate(text);
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pm::translate(MIX[k++ % MIX.size()]));
}
BENCHMARK(BM_TranslateCachedMix);

void BM_TranslateFrench(benchmark::State& state) {
    pm::set_current_lang("fr");
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pm::translate(MIX[k++ % MIX.size()]));
}
BENCHMARK(BM_TranslateFrench);

}  // namespace

BENCHMARK_MAIN();
