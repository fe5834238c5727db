#include <gtest/gtest.h>

#include "api/records_analytics.h"
#include "record_forms.h"

namespace pm {
namespace {

TEST(CrossBlockRecord, ObjectAndArrayFormsReadEveryField) {
    // Only the value reader exists for a block: it is read from the kept
    // crossings, never from reply text.
    const LaXBloc expected{.id = "x_ia",
                           .titre = "IA et pages",
                           .aide = "Quelles pages les IA envoient",
                           .verrou = true,
                           .colonnes = {"Page", "Visites"},
                           .lignes = {{.l = "/", .v = "12", .r = 1}},
                           .phrases = {"ChatGPT envoie le plus."}};
    const nlohmann::json object = nlohmann::json::parse(R"({
        "id": "x_ia", "titre": "IA et pages", "aide": "Quelles pages les IA envoient", "verrou": true,
        "colonnes": ["Page", "Visites"], "lignes": [{"l": "/", "v": "12", "r": 1}],
        "phrases": ["ChatGPT envoie le plus."], "autre": {"x": [1]}})");
    const nlohmann::json array = nlohmann::json::parse(R"(
        ["x_ia", "IA et pages", "Quelles pages les IA envoient", true, ["Page", "Visites"],
         [{"l": "/", "v": "12", "r": 1}], ["ChatGPT envoie le plus."]])");
    for (const nlohmann::json& value : {object, array}) {
        SCOPED_TRACE(value.dump());
        const ReadResult<LaXBloc> read = read_la_x_bloc_value(value);
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(*read, expected);
    }
}

TEST(CrossBlockRecord, ShortArraysAndBadValues) {
    struct Case {
        const char* json;
        bool reads;
    };
    const Case cases[] = {
        {R"(["x_villes", "Villes", "", false])", true},
        {R"([])", true},
        {R"({})", true},
        {R"(["a", "b", "c", false, [], [], [], "de trop"])", false},
        {R"(["a", "b", "c", ["Page"]])", false},  // a list where the lock flag stands
        {R"({"verrou": 1})", false},
        {R"({"titre": null})", false},
        {R"({"colonnes": ["Page", 2]})", false},
        {R"("x_ia")", false},
        {R"(null)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read_la_x_bloc_value(nlohmann::json::parse(c.json)).ok(), c.reads);
    }
    const ReadResult<LaXBloc> wrong = read_la_x_bloc_value(nlohmann::json(3));
    ASSERT_FALSE(wrong.ok());
    EXPECT_NE(wrong.error().message.find("struct LaXBloc"), std::string::npos);
}

TEST(CrossBlockRecord, EveryBlockThatReadsIsKeptInEitherContainer) {
    const char* good = R"(["x_ia", "IA", "", true, ["Page"], [], []])";
    const char* bad = R"({"id": "x_bad", "colonnes": "Page"})";
    for (const std::string& container :
         {std::string("[") + good + "," + bad + "]", std::string(R"({"a":)") + good + R"(,"b":)" + bad + "}"}) {
        SCOPED_TRACE(container);
        const std::vector<LaXBloc> blocks = read_la_x_blocs({.ok = true, .blocs = nlohmann::json::parse(container)});
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].id, "x_ia");
        EXPECT_TRUE(blocks[0].verrou);
        EXPECT_EQ(blocks[0].colonnes, std::vector<std::string>{"Page"});
    }
    EXPECT_TRUE(read_la_x_blocs({.blocs = nlohmann::json()}).empty());
}

}  // namespace
}  // namespace pm

namespace pm {
namespace {

TEST(VisitorPathRecords, EveryFieldReadsInObjectAndArrayForm) {
    expect_full_record<LaPuce>(R"({"cle":"pays","valeur":"FR","label":"Pays","texte":"France"})",
                               LaPuce{.cle = "pays", .valeur = "FR", .label = "Pays", .texte = "France"});
    expect_full_record<LaPcSuite>(R"({"etapes":["/","/contact"],"visites":4,"part":33.3})",
                                  LaPcSuite{.etapes = {"/", "/contact"}, .visites = 4, .part = 33.3});
    expect_full_record<LaPcObjectif>(
        R"({"mode":"clics","visites":-1,"taux":7,"suites":[[["/devis"],2,50]]})",
        LaPcObjectif{.mode = "clics", .visites = -1, .taux = 7, .suites = {{.etapes = {"/devis"}, .visites = 2, .part = 50}}});
    expect_full_record<LaPcRecent>(
        R"({"quand":"il y a 3 min","duree":95,"source":"Google","ia":true,"appareil":"Mobile","ville":"Lyon",
            "etapes":["/","/tarifs"],"plus":2,"contact":true})",
        LaPcRecent{.quand = "il y a 3 min", .duree = 95, .source = "Google", .ia = true, .appareil = "Mobile",
                   .ville = "Lyon", .etapes = {"/", "/tarifs"}, .plus = 2, .contact = true});
    expect_full_record<LaParcours>(
        R"({"ok":true,"ia":true,"jours":30,"limite":true,"visites":120,"une_page":40,
            "suites":[{"etapes":["/"],"visites":9,"part":7.5}],"objectif":{"mode":"pages","visites":3},
            "recents":[{"quand":"hier","etapes":["/a"]}],"note":"Données partielles"})",
        LaParcours{.ok = true, .ia = true, .jours = 30, .limite = true, .visites = 120, .une_page = 40,
                   .suites = {{.etapes = {"/"}, .visites = 9, .part = 7.5}},
                   .objectif = {.mode = "pages", .visites = 3},
                   .recents = {{.quand = "hier", .etapes = {"/a"}}},
                   .note = "Données partielles"});
}

TEST(VisitorPathRecords, BadValuesFailTheWholeRecord) {
    expect_failures<LaPcSuite>({
        {R"({"visites":12.0})", "invalid type: floating point `12.0`, expected i32"},
        {R"({"visites":"12"})", "invalid type: string \"12\", expected i32"},
        {R"({"visites":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"etapes":["/",3]})", "invalid type: integer `3`, expected a string"},
    });
    EXPECT_EQ(read_json_value<LaPcSuite>(nlohmann::json::parse(R"([["/"],1,2,3])")).error().message,
              "invalid length 4, expected fewer elements in array");
    expect_failures<LaParcours>({
        {R"({"objectif":null})", "invalid type: null, expected struct LaPcObjectif"},
        {R"({"recents":[3]})", "invalid type: integer `3`, expected struct LaPcRecent"},
        {R"({"recents":[{"duree":1.5}]})", "invalid type: floating point `1.5`, expected i64"},
        {R"({"note":null})", "invalid type: null, expected a string"},
    });
    expect_failures<LaPuce>({{R"({"valeur":null})", "invalid type: null, expected a string"}});
}

// The statistics of a period, with every field given, read alike from the
// object and from the array of the same values in declared order.
TEST(VisitorStatisticsRecord, ArrayFormWithEveryFieldReadsWhole) {
    const nlohmann::json object = nlohmann::json::parse(R"({
        "colonnes": true, "evenements": true, "jours": 7, "mode": "ancien",
        "serie": [{"vues": 3}], "appareils": [["1", "Ordinateur", 5]], "pays": [["FR", "", 3]],
        "villes": [["Lyon", "", 2]], "pages": [["/", "", 9]], "origines": [["google", "Google", 4]],
        "ia": [["chatgpt", "ChatGPT", 1]], "moteurs": [["google", "", 4]], "reseaux": [["fb", "", 1]],
        "referents": [["a.fr", "", 1]], "campagnes": [["ete", "", 1]], "navigateurs": [["ff", "", 1]],
        "systemes": [["linux", "", 1]], "ecrans": [["1920", "", 1]], "langues": [["fr", "", 1]],
        "entrees": [["/", "", 1]], "sorties": [["/", "", 1]], "conversions": [["tel", "", 1]],
        "liens_sortants": [["b.fr", "", 1]], "vitesse": {}, "resume": {"vues": 12},
        "precedent": {}, "croisements": {"ok": true, "blocs": [["x_ia", "IA", "", true]]},
        "carte": {"ok": true, "minutes": 5, "points": [{"ville": "Lyon", "x": 1.5}]},
        "parcours": {"ok": true, "jours": 7, "recents": [["hier", 30]]},
        "filtres": [["pays", "FR", "Pays", "France"]]})");
    nlohmann::json array = nlohmann::json::array();
    for (std::string_view key : field_keys_v<LaStats>) {
        ASSERT_TRUE(object.contains(std::string(key))) << key;
        array.push_back(object[std::string(key)]);
    }
    EXPECT_EQ(array.size(), object.size());
    const ReadResult<LaStats> from_object = read_json_text<LaStats>(object.dump());
    ASSERT_TRUE(from_object.ok()) << from_object.error().message;
    expect_reads(array.dump(), *from_object);
    const LaStats& stats = *from_object;
    ASSERT_TRUE(stats.carte && stats.parcours);
    EXPECT_EQ(stats.carte->points.at(0).ville, "Lyon");
    EXPECT_EQ(stats.parcours->recents.at(0).duree, 30);
    EXPECT_EQ(stats.filtres, (std::vector<LaPuce>{{"pays", "FR", "Pays", "France"}}));
    EXPECT_TRUE(read_la_x_blocs(stats.croisements).at(0).verrou);

    expect_reads(R"({"carte":null,"parcours":null})", LaStats{});
    expect_failures<LaStats>({
        {R"({"filtres":null})", "invalid type: null, expected a sequence"},
        {R"({"parcours":3})", "invalid type: integer `3`, expected struct LaParcours"},
        {R"({"carte":"x"})", "invalid type: string \"x\", expected struct LaCarte"},
    });
}

}  // namespace
}  // namespace pm
