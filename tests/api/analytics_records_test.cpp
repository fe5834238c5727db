#include <gtest/gtest.h>

#include "api/records_analytics.h"
#include "record_forms.h"

#include <limits>

namespace pm {
namespace {

TEST(CrossBlockRecord, ObjectAndArrayFormsReadEveryField) {
    // Only the value reader exists for a block: it is read from the kept
    // crossings, never from reply text.
    const LaXBloc expected{.id = "x_ia",
                           .titre = "IA et pages",
                           .aide = "Quelles pages les IA envoient",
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
        {R"({"verrou": 1})", false},  // the lock flag is true or false, though nothing keeps it
        {R"({"Verrou": 1})", true},   // keys are compared case-sensitively: another key, skipped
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
        const std::vector<LaXBloc> blocks = read_la_x_blocs({.blocs = nlohmann::json::parse(container)});
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].id, "x_ia");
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
    EXPECT_EQ(read_la_x_blocs(stats.croisements).at(0).id, "x_ia");

    expect_reads(R"({"carte":null,"parcours":null})", LaStats{});
    expect_failures<LaStats>({
        {R"({"filtres":null})", "invalid type: null, expected a sequence"},
        {R"({"parcours":3})", "invalid type: integer `3`, expected struct LaParcours"},
        {R"({"carte":"x"})", "invalid type: string \"x\", expected struct LaCarte"},
    });
}

}  // namespace
}  // namespace pm

namespace pm {
namespace {

// The same record through both readers when it is too long: the value
// reader names the length, the text reader stops at the extra element.
template <class T>
void expect_too_long(const std::string& array_json) {
    SCOPED_TRACE(array_json);
    const std::size_t length = nlohmann::json::parse(array_json).size();
    expect_fails<T>(array_json, "trailing characters", Forms::text_only);
    EXPECT_EQ(read_json_value<T>(nlohmann::json::parse(array_json)).error().message,
              "invalid length " + std::to_string(length) + ", expected fewer elements in array");
}

TEST(AnalyticsRecords, EveryFieldReadsInObjectAndArrayForm) {
    expect_full_record<AnalyticsSiteDto>(R"({"slug":"boulangerie","url":"https://b.fr","title":"Boulangerie"})",
                                         AnalyticsSiteDto{.slug = "boulangerie", .title = "Boulangerie", .url = "https://b.fr"});
    expect_full_record<AnalyticsRankDto>(R"({"code":"FR","url":"/contact","total":-3})",
                                         AnalyticsRankDto{.code = "FR", .url = "/contact", .total = -3});
    expect_full_record<AnalyticsRowDto>(
        R"({"row":42,"date":"12/03/2025 14:05","ip":"1.2.3.4","ville":"Lyon","cp":"69001","region":"Rhône",
            "pays":"FR","device":"Mobile","url":"/tarifs"})",
        AnalyticsRowDto{.row = 42, .date = "12/03/2025 14:05", .ip = "1.2.3.4", .ville = "Lyon", .cp = "69001",
                        .region = "Rhône", .pays = "FR", .device = "Mobile", .url = "/tarifs"});
    expect_full_record<AnalyticsStatusSite>(
        R"({"url":"https://b.fr","title":"B","slug":"b","script":"<s>","total":40,"visits_7d":-1,
            "last_visit_label":"hier","state":"stale"})",
        AnalyticsStatusSite{"https://b.fr", "B", "b", "<s>", 40, -1, "hier", "stale"});
    expect_full_record<LaItem>(R"({"cle":"google","label":"Google","total":-2})",
                               LaItem{.cle = "google", .label = "Google", .total = -2});
    expect_full_record<LaPoint>(R"({"date":"2025-03-12","label":"mer. 12","court":"12/03","vues":9,"visiteurs":4})",
                                LaPoint{.date = "2025-03-12", .label = "mer. 12", .court = "12/03", .vues = 9, .visiteurs = 4});
    expect_full_record<LaResume>(
        R"({"vues":120,"visiteurs":80,"vues_24h":7,"en_direct":1,"duree_moyenne":65.5,"pages_par_visite":1.5,
            "conversions":3,"taux_conversion":2.5})",
        LaResume{120, 80, 7, 1, 65.5, 1.5, 3, 2.5});
    expect_full_record<LaVitesse>(R"({"mesures":1,"lcp":2,"inp":3,"cls":4,"ttfb":5,"lcp_bon":6})",
                                  LaVitesse{1, 2, 3, 4, 5, 6});
    expect_full_record<LaPrecedent>(
        R"({"jours":7,"du":"2025-03-01","au":"2025-03-07","resume":{"vues":5},"vitesse":[1],"serie":[["d"]]})",
        LaPrecedent{.jours = 7, .du = "2025-03-01", .au = "2025-03-07", .resume = {.vues = 5},
                    .vitesse = {.mesures = 1}, .serie = {{.date = "d"}}});
    expect_full_record<LaCartePoint>(R"({"ville":"Lyon","pays":"FR","x":184.8,"y":-3,"visiteurs":4,"actifs":2,"ia":1})",
                                     LaCartePoint{"Lyon", "FR", 184.8f, -3, 4, 2, 1});
    expect_full_record<LaCarte>(
        R"({"ok":true,"ia":true,"minutes":-5,"visiteurs":6,"actifs":2,"sans_position":1,"points":[["Lyon"]],
            "maj":"14:05"})",
        LaCarte{true, true, -5, 6, 2, 1, {{.ville = "Lyon"}}, "14:05"});
    expect_full_record<LaCroisements>(R"({"blocs":{"a":[1]}})",
                                      LaCroisements{.blocs = nlohmann::json::parse(R"({"a":[1]})")});
    // The array form's sixth element is filled by the service and not kept.
    expect_full_record<LaAlerte>(R"({"cle":"baisse","libelle":"Baisse","aide":"Moins de visites","actif":true})",
                                 LaAlerte{.cle = "baisse", .libelle = "Baisse", .aide = "Moins de visites",
                                          .actif = true});
    AnalyticsInfo info{.sites = {{.slug = "b"}}, .site = "b", .site_url = "https://b.fr",
                       .script = "<s>", .total = 2147483648, .page = 2, .pages = 3, .limit = 25, .total_24h = -1,
                       .devices = {{"1", 3}}, .countries = {{.code = "FR"}}, .top_pages = {{.url = "/"}},
                       .series = {{.count = 1}}, .rows = {{.row = 1}}, .la = LaStats{}, .la_resume = "Résumé",
                       .script_ancien = "<img>"};
    expect_full_record<AnalyticsInfo>(
        R"({"sites":[["b"]],"site":"b","site_url":"https://b.fr","locked":true,"script":"<s>","total":2147483648,
            "page":2,"pages":3,"limit":25,"total_24h":-1,"devices":{"1":3},"countries":[["FR"]],"top_pages":[{"url":"/"}],
            "series":[{"count":1}],"rows":[[1]],"la":{},"la_resume":"Résumé","script_ancien":"<img>",
            "la_options":{"filtres":true}})",
        info);
}

TEST(AnalyticsRecords, ShortArraysAndKeysOfNoFieldKeepTheDefaults) {
    expect_reads(R"([true,false,30])", LaCarte{.ok = true, .minutes = 30});
    expect_reads(R"({"zoom":{"a":[{}]},"points":[{"x":12,"y":-3,"zoom":[1]}],"Minutes":4})",
                 LaCarte{.points = {{.x = 12, .y = -3}}});
    expect_reads(R"({"points":[{"x":2.5},{"x":7},{"x":1e40}]})",
                 LaCarte{.points = {{.x = 2.5f}, {.x = 7}, {.x = std::numeric_limits<float>::infinity()}}});
    expect_reads(R"(["baisse","Baisse","",true,true,"réservé"])",
                 LaAlerte{.cle = "baisse", .libelle = "Baisse", .actif = true});
    expect_reads(R"({"cle":"baisse","libelle":"Baisse","":3})", LaAlerte{.cle = "baisse", .libelle = "Baisse"});
    expect_reads(R"([true,true,7])", LaParcours{.ok = true, .ia = true, .jours = 7});
    expect_reads(R"({"recents":[{"duree":95},["hier",-1,"Google",true,"Mobile","Lyon",["/"],2,true]]})",
                 LaParcours{.recents = {{.duree = 95},
                                        {"hier", -1, "Google", true, "Mobile", "Lyon", {"/"}, 2, true}}});
    expect_reads(R"({"precedent":{},"carte":[],"parcours":{}})",
                 LaStats{.precedent = LaPrecedent{}, .carte = LaCarte{}, .parcours = LaParcours{}});
    expect_reads(R"({"jours":-7,"Jours":5,"visiteurs":{"x":null},"croisements":{}})", LaStats{.jours = -7});
    expect_reads(R"({"la":null,"serie":[1,"x"],"rows":[[42,"12/03/2025"]]})",
                 AnalyticsInfo{.rows = {{.row = 42, .date = "12/03/2025"}}});
    expect_reads("{}\n\n", AnalyticsInfo{}, Forms::text_only);
    // Flags of the service that no screen uses have no key: skipped whatever they hold.
    expect_reads(R"({"droit":1,"cle":"baisse"})", LaAlerte{.cle = "baisse"});
    expect_reads(R"({"ok":1,"ia":"oui","blocs":7})", LaCroisements{.blocs = 7});
    // Within one object of the text, a map's key given twice keeps its later value.
    expect_reads(R"({"devices":{"1":3,"2":1,"1":4}})", AnalyticsInfo{.devices = {{"1", 4}, {"2", 1}}}, Forms::text_only);
}

TEST(AnalyticsRecords, AWrongValueFailsTheWholeReply) {
    expect_failures<LaCarte>({
        {R"({"ia":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"points":[{"ia":true}]})", "invalid type: boolean `true`, expected i32"},
        {R"({"minutes":30.0})", "invalid type: floating point `30.0`, expected i32"},
        {R"({"visiteurs":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"maj":null})", "invalid type: null, expected a string"},
        {R"({"points":null})", "invalid type: null, expected a sequence"},
        {R"({"points":["Lyon"]})", "invalid type: string \"Lyon\", expected struct LaCartePoint"},
        {R"({"points":[null]})", "invalid type: null, expected struct LaCartePoint"},
        {R"({"points":[{"x":"1"}]})", "invalid type: string \"1\", expected f32"},
        {"null", "invalid type: null, expected struct LaCarte"},
    });
    expect_failures<LaStats>({
        {R"({"jours":30.0})", "invalid type: floating point `30.0`, expected i32"},
        {R"({"jours":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"mode":3})", "invalid type: integer `3`, expected a string"},
        {R"({"pays":null})", "invalid type: null, expected a sequence"},
        {R"({"pays":{}})", "invalid type: map, expected a sequence"},
        {R"({"pays":["FR"]})", "invalid type: string \"FR\", expected struct LaItem"},
        {R"({"pays":[{"total":12.0}]})", "invalid type: floating point `12.0`, expected i64"},
        {R"({"serie":[{"vues":12.5}]})", "invalid type: floating point `12.5`, expected i64"},
        {R"({"resume":{"vues":"120"}})", "invalid type: string \"120\", expected f64"},
        {R"({"vitesse":null})", "invalid type: null, expected struct LaVitesse"},
        {R"({"croisements":null})", "invalid type: null, expected struct LaCroisements"},
        {R"({"precedent":"x"})", "invalid type: string \"x\", expected struct LaPrecedent"},
        {R"({"precedent":{"jours":7.5}})", "invalid type: floating point `7.5`, expected i32"},
        {R"({"precedent":{"jours":"7"}})", "invalid type: string \"7\", expected i32"},
        {R"({"precedent":{"du":null}})", "invalid type: null, expected a string"},
        {R"({"precedent":{"resume":null}})", "invalid type: null, expected struct LaResume"},
        {R"({"jours":1,"jours":2})", "duplicate field `jours`", Forms::text_only},
        {R"({"precedent":{"au":"a","au":"b"}})", "duplicate field `au`", Forms::text_only},
    });
    expect_failures<LaParcours>({
        {R"({"recents":{}})", "invalid type: map, expected a sequence"},
        {R"({"recents":["hier"]})", "invalid type: string \"hier\", expected struct LaPcRecent"},
        {R"({"recents":[null]})", "invalid type: null, expected struct LaPcRecent"},
        {R"({"recents":[{"duree":9223372036854775808}]})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"recents":[{"etapes":["/",3]}]})", "invalid type: integer `3`, expected a string"},
        {"3", "invalid type: integer `3`, expected struct LaParcours"},
    });
    expect_failures<LaAlerte>({
        {R"(["baisse","Baisse","",1,true,""])", "invalid type: integer `1`, expected a boolean"},
        {R"(["baisse","Baisse","",true,true,3])", "invalid type: integer `3`, expected a string"},
    });
    expect_failures<AnalyticsInfo>({
        {R"({"la":false})", "invalid type: boolean `false`, expected struct LaStats"},
        {R"({"la":null,"la":{}})", "duplicate field `la`", Forms::text_only},
        {R"({"rows":[],"rows":[]})", "duplicate field `rows`", Forms::text_only},
        {R"({"sites":[{"slug":"a","slug":"b"}]})", "duplicate field `slug`", Forms::text_only},
        {R"({"devices":[1]})", "invalid type: sequence, expected a map"},
        // The lock flag and the named options are checked by kind though nothing keeps them.
        {R"({"locked":"x"})", "invalid type: string \"x\", expected a boolean"},
        {R"({"locked":true,"locked":true})", "duplicate field `locked`", Forms::text_only},
        {R"({"la_options":{"filtres":1}})", "invalid type: integer `1`, expected a boolean"},
        {R"({"la_options":[]})", "invalid type: sequence, expected a map"},
        {R"({"devices":null})", "invalid type: null, expected a map"},
        {R"({"devices":{"1":1.5}})", "invalid type: floating point `1.5`, expected i64"},
        {R"({"page":"2"})", "invalid type: string \"2\", expected i32"},
        {R"({"page":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"site":null})", "invalid type: null, expected a string"},
        {R"({"series":[{"count":12.0}]})", "invalid type: floating point `12.0`, expected i32"},
        {R"({"top_pages":[{"total":9223372036854775808}]})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"rows":[null]})", "invalid type: null, expected struct AnalyticsRowDto"},
        {R"({"countries":null})", "invalid type: null, expected a sequence"},
        {R"([[],"b","",1])", "invalid type: integer `1`, expected a boolean"},
        {R"([[],"b","",true,1])", "invalid type: integer `1`, expected a boolean"},
        {"null", "invalid type: null, expected struct AnalyticsInfo"},
        {R"("x")", "invalid type: string \"x\", expected struct AnalyticsInfo"},
        {"true", "invalid type: boolean `true`, expected struct AnalyticsInfo"},
        {"", "EOF while parsing a value", Forms::text_only},
        {" \n ", "EOF while parsing a value", Forms::text_only},
        {"{} {}", "trailing characters", Forms::text_only},
    });
    expect_too_long<LaCarte>(R"([true,false,30,0,0,0,[],"",1])");
    expect_too_long<LaCartePoint>(R"(["Lyon","FR",1,2,3,4,5,6])");
    expect_too_long<LaPrecedent>(R"([7,"","",{},{},[],1])");
    expect_too_long<LaParcours>(R"([true,true,7,false,0,0,[],{},[],"",1])");
    expect_too_long<LaPcRecent>(R"(["hier",1,"",false,"","",[],0,false,1])");
    expect_too_long<LaAlerte>(R"(["a","b","c",true,true,"d","e"])");
    expect_too_long<AnalyticsRowDto>(R"([1,"","","","","","","","",""])");
    expect_too_long<LaVitesse>(R"([1,2,3,4,5,6,7])");
    const nlohmann::json stats = nlohmann::json::parse(R"([false,false,0,"",[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],
                                      {},{},null,{},null,null,[],1])");
    expect_too_long<LaStats>(stats.dump());
    nlohmann::json reply = nlohmann::json::parse(R"([[],"","",false,false,"",0,0,0,0,0,{},[],[],[],[],null,"","",{}])");
    expect_reads(reply.dump(), AnalyticsInfo{});
    reply.push_back(1);
    expect_too_long<AnalyticsInfo>(reply.dump());
}

}  // namespace
}  // namespace pm
