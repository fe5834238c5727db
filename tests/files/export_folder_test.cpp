#include "files/export_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <regex>

#include "app/fileio.h"
#include "pdf_check.h"
#include "test_support.h"
#include "text/translate.h"

namespace pm {
namespace {

namespace fs = std::filesystem;

// A home folder of its own with a configuration folder beside it.
class ExportFolderTest : public ::testing::Test {
protected:
    test::TempDir root;
    std::string home = root.file("home");
    std::string config = root.file("config");
    test::ScopedEnv home_env{"HOME", home};
    test::ScopedEnv config_env{"XDG_CONFIG_HOME", config};

    void write_user_dirs(const std::string& text) {
        ASSERT_FALSE(write_file_atomic(config + "/user-dirs.dirs", text).has_value());
    }
};

TEST_F(ExportFolderTest, FollowsDownloadsThenDocumentsThenHome) {
    EXPECT_EQ(sitemaps_dir(), home + "/Pivomark/Sitemaps");
    write_user_dirs("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    EXPECT_EQ(sitemaps_dir(), home + "/Documents/Pivomark/Sitemaps");
    write_user_dirs("# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
                    "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n");
    EXPECT_EQ(sitemaps_dir(), home + "/Téléchargements/Pivomark/Sitemaps");
    EXPECT_EQ(downloads_folder(), home + "/Téléchargements/Pivomark");
    EXPECT_EQ(get_analytics_export_dir(), home + "/Téléchargements/Pivomark/Analytics");
    EXPECT_EQ(seo_stats_export_folder(), home + "/Téléchargements/Pivomark/DIR Uviro");
}

TEST_F(ExportFolderTest, ReadsUserDirsAsTheConventionSays) {
    using namespace std::string_literals;
    const struct {
        std::string file;
        std::optional<std::string> download;
    } cases[] = {
        {"XDG_DOWNLOAD_DIR=\"/data/dl\"\n", "/data/dl"},
        // A NUL, escaped or not, would cut the path short: the line is refused.
        {"XDG_DOWNLOAD_DIR=\"/data/d\\\0l\"\n"s, std::nullopt},
        {"XDG_DOWNLOAD_DIR=\"/data/d\0l\"\n"s, std::nullopt},
        {"XDG_DOWNLOAD_DIR=\"/data/a\"\nXDG_DOWNLOAD_DIR=\"/data/b\\\0\"\n"s, "/data/a"},
        {"  XDG_DOWNLOAD_DIR=\"$HOME/Mes \\\"fichiers\\\"/\"  \r\n", "HOME/Mes \"fichiers\""},
        {"XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"$HOME/b\"\n", "HOME/b"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"relatif\"\n", "HOME/a"},
        {"XDG_DOWNLOAD_DIR=\"$HOME\"\n", std::nullopt},   // pointed at home: switched off
        {"XDG_DOWNLOAD_DIR=\"$HOME/\"\n", std::nullopt},
        {"XDG_DOWNLOAD_DIR=$HOME/nu\n", std::nullopt},    // not quoted
        {"XDG_DOWNLOAD_DIR=\"$HOMEx\"\n", std::nullopt},
        {"#XDG_DOWNLOAD_DIR=\"/data/dl\"\n", std::nullopt},
        {"XDG_DOWNLOAD_DIRS=\"/data/dl\"\n", std::nullopt},
        {"XDG_DOWNLOAD_DIR=\"/data/dl\" extra\n", std::nullopt},
        {"XDG_DOWNLOAD_DIR=\"/data/dl", std::nullopt},
    };
    for (const auto& c : cases) {
        write_user_dirs(c.file);
        std::optional<std::string> expected = c.download;
        if (expected && expected->starts_with("HOME")) expected = home + expected->substr(4);
        EXPECT_EQ(xdg_user_dir("XDG_DOWNLOAD_DIR"), expected) << c.file;
    }
}

// user-dirs.dirs as a FIFO without a writer, a link to an endless device
// or a file past its cap: the export folder is found at once without it,
// and the desktop's file stays where it is.
TEST_F(ExportFolderTest, AUserDirsFileThatIsNotOneIsLeftUnread) {
    const std::string path = config + "/user-dirs.dirs";
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
        {"past the cap", [&] {
             write_user_dirs("XDG_DOWNLOAD_DIR=\"/data/dl\"\n" + std::string(MAX_USER_DIRS_FILE_BYTES, '#'));
         }},
    };
    ASSERT_TRUE(make_dirs(config));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(path.c_str());
        c.make();
        EXPECT_EQ(downloads_folder(), home + "/Pivomark");
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
    }
}

// The start-up sweep removes the temporaries that killed saves left in the
// export folders, down to a site's sitemap folder, and nothing else: a
// user's own ".part" file, a save in progress, a folder reached through a
// link.
TEST_F(ExportFolderTest, TheSweepRemovesOnlyOldTemporariesOfOurSaves) {
    const timespec old = {std::time(nullptr) - 3600, 0};
    const timespec aged[2] = {old, old};
    const std::string top = downloads_folder();
    const std::string outside = root.file("ailleurs");
    for (const std::string& name :
         {top + "/.Facture 12.pdf.tmp-a1B2c3", top + "/Facture 12.pdf.part", top + "/Analytics/.export.csv.tmp-Q9w8E7",
          top + "/Sitemaps/boulangerie.fr/.sitemap.xml.tmp-z1X2c3", top + "/Sitemaps/boulangerie.fr/x.part",
          outside + "/.autre.csv.tmp-a1B2c3"}) {
        ASSERT_TRUE(make_dirs(fs::path(name).parent_path().string()));
        ASSERT_FALSE(write_file_atomic(name, "x"));
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), aged, 0), 0);
    }
    ASSERT_FALSE(write_file_atomic(top + "/Historique/.historique.csv.tmp-r5T6y7", "a save in progress"));
    ASSERT_EQ(::symlink(outside.c_str(), (top + "/lien").c_str()), 0);
    EXPECT_EQ(remove_stale_export_temporaries(), 3);
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(root.path()))
        if (e.is_regular_file() && !e.is_symlink()) left.push_back(e.path().lexically_relative(root.path()).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"ailleurs/.autre.csv.tmp-a1B2c3", "home/Pivomark/Facture 12.pdf.part",
                                              "home/Pivomark/Historique/.historique.csv.tmp-r5T6y7",
                                              "home/Pivomark/Sitemaps/boulangerie.fr/x.part"}));
}

TEST(ExportFolder, ConfigurationFolderDefaultsToDotConfig) {
    test::TempDir root;
    test::ScopedEnv home("HOME", root.path());
    test::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    ASSERT_FALSE(write_file_atomic(root.file(".config/user-dirs.dirs"), "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"));
    EXPECT_EQ(export_folder("Historique"), root.path() + "/Downloads/Pivomark/Historique");
}

TEST(SafeFileName, NamesNeverLeaveTheirFolder) {
    const struct {
        std::string input;
        std::string expected;
    } cases[] = {
        {"zezavevivozar_rapport_boulangerie_20260313_101500.pdf", "zezavevivozar_rapport_boulangerie_20260313_101500.pdf"},
        {"Café crème.csv", "Café crème.csv"},
        {"../../.bashrc", "_.._.bashrc"},
        {"..", "document"},
        {".", "document"},
        {"", "document"},
        {" .cache ", "cache"},
        {"a/b\\c", "a_b_c"},
        {"ligne\nsuite\t\x7F.pdf", "ligne_suite__.pdf"},
        {std::string("nul\0.pdf", 8), "nul_.pdf"},
        {"bad\xFF.zip", "bad_.zip"},
        {"facture\u202Efdp.exe", "facturefdp.exe"},
        {"\u202A\u202B\u202C\u202Da\u2066\u2067\u2068\u2069.pdf", "a.pdf"},
        {"\u2069.pdf", "pdf"},
        {"\u200Fhebrew \u05D0.pdf", "\u200Fhebrew \u05D0.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(safe_file_name(c.input), c.expected) << c.input;

    const std::string long_name = std::string(300, 'x') + ".pdf";
    EXPECT_EQ(safe_file_name(long_name), std::string(196, 'x') + ".pdf");
    std::string accents;
    for (int i = 0; i < 150; ++i) accents += "é";
    const std::string cut = safe_file_name(accents + ".csv");
    EXPECT_LE(cut.size(), 200u);
    EXPECT_TRUE(cut.ends_with("é.csv"));
}

TEST(DownloadedBytes, OnlyTheExpectedKindOfFileIsKept) {
    const std::optional<std::string> refused = std::string("réponse inattendue");
    EXPECT_EQ(check_downloaded_pdf("%PDF-1.4\n..."), std::nullopt);
    EXPECT_EQ(check_downloaded_pdf("%PDF"), std::nullopt);
    EXPECT_EQ(check_downloaded_pdf("%PD"), refused);
    EXPECT_EQ(check_downloaded_pdf(""), refused);
    EXPECT_EQ(check_downloaded_pdf("<html>Erreur</html>"), refused);
    EXPECT_EQ(check_downloaded_zip("PK\x03\x04"), std::nullopt);
    EXPECT_EQ(check_downloaded_zip("PK"), std::nullopt);
    EXPECT_EQ(check_downloaded_zip("P"), refused);
    EXPECT_EQ(check_downloaded_zip(""), refused);
    EXPECT_EQ(check_downloaded_zip("{\"error\":\"x\"}"), refused);
}

TEST_F(ExportFolderTest, SavesThroughATemporaryNameInsideTheFolder) {
    const std::string folder = get_analytics_export_dir();
    const SaveResult saved = save_document(folder, "../rapport/../../évasion.pdf", "%PDF-1.4");
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(fs::path(saved.path).parent_path(), fs::path(folder));
    EXPECT_EQ(read_file(saved.path), "%PDF-1.4");
    const SaveResult again = save_document(folder, "../rapport/../../évasion.pdf", "%PDF-1.5");
    EXPECT_EQ(again.path, saved.path);
    EXPECT_EQ(read_file(saved.path), "%PDF-1.5");
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(ExportFolderTest, ReportsWhatCouldNotBeSaved) {
    ASSERT_FALSE(write_file_atomic(home + "/fichier", "x"));
    const SaveResult no_folder = save_document(home + "/fichier/Pivomark", "a.pdf", "%PDF");
    EXPECT_FALSE(no_folder.ok());
    EXPECT_TRUE(no_folder.error.starts_with("Impossible de créer le dossier : ")) << no_folder.error;
    EXPECT_EQ(no_folder.error, "Impossible de créer le dossier : " + no_folder.cause);
    ASSERT_TRUE(make_dirs(home + "/plein/a.pdf"));
    const SaveResult no_file = save_document(home + "/plein", "a.pdf", "%PDF");
    EXPECT_TRUE(no_file.error.starts_with("Impossible d'enregistrer le fichier : ")) << no_file.error;
    EXPECT_EQ(no_file.error, "Impossible d'enregistrer le fichier : " + no_file.cause);
    EXPECT_FALSE(no_file.cause.empty());
    EXPECT_TRUE(no_file.path.empty());
    // A document that could not be drawn is refused, not saved empty.
    const SaveResult nothing = save_document(home + "/vide", "a.pdf", "");
    EXPECT_EQ(nothing.error, "Le document n'a pas pu être créé.");
    EXPECT_FALSE(std::filesystem::exists(home + "/vide/a.pdf"));
}

TEST_F(ExportFolderTest, MessagesNameTheFolderReallyUsed) {
    EXPECT_EQ(pdf_report_saved_text(get_analytics_export_dir()),
              "Rapport PDF enregistré dans ~/Pivomark/Analytics.");
    write_user_dirs("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    EXPECT_EQ(csv_export_saved_text(get_analytics_export_dir()),
              "Export CSV enregistré dans ~/Documents/Pivomark/Analytics.");
    write_user_dirs("XDG_DOWNLOAD_DIR=\"/srv/partage\"\n");
    EXPECT_EQ(pdf_report_saved_text(get_analytics_export_dir()),
              "Rapport PDF enregistré dans /srv/partage/Pivomark/Analytics.");
    EXPECT_EQ(folder_for_message(home + "x/Pivomark"), home + "x/Pivomark");
    write_user_dirs("");
    EXPECT_EQ(csv_export_saved_text(seo_stats_export_folder()), "Export CSV enregistré dans ~/Pivomark/DIR Uviro.");

    // The toast translates the texts; the folder comes through untouched.
    test::ScopedLang en("en");
    EXPECT_EQ(translate(pdf_report_saved_text("/srv/Rapport PDF/Pivomark")),
              "PDF report saved in /srv/Rapport PDF/Pivomark.");
    EXPECT_EQ(translate(csv_export_saved_text("/srv/partage/Pivomark/DIR Uviro")),
              "CSV export saved in /srv/partage/Pivomark/DIR Uviro.");
    ASSERT_FALSE(write_file_atomic(home + "/fichier", "x"));
    EXPECT_EQ(translate(save_document(home + "/fichier/Pivomark", "a.pdf", "x").error).substr(0, 29),
              "Could not create the folder: ");
}

// The baselines of the summary's lines, in mm from the top.
std::vector<float> baselines(const PdfDocument& doc) {
    std::vector<float> out;
    for (const PdfMark& mark : doc.current)
        if (const auto* text = std::get_if<PdfText>(&mark); text && text->font == PdfFont::Regular) {
            EXPECT_EQ(text->x, 15.0f);
            EXPECT_EQ(text->colour, (Rgb{0x1E, 0x29, 0x3B}));
            out.push_back(text->y);
        }
    return out;
}

TEST(DemoAnalyticsReport, DrawsOnePageOfWrappedLines) {
    const PdfDocument five = draw_demo_analytics_report("Conversions\r\nProvenance\nPages\nIA\nFin");
    ASSERT_GE(five.current.size(), 2u);
    EXPECT_EQ(five.current[0], PdfMark(PdfRect{{0x4F, 0x46, 0xE5}, 0, 0, 210, 28}));
    EXPECT_EQ(five.current[1], PdfMark(PdfText{"Zeza Vevivozar", PdfFont::Bold, {0xFF, 0xFF, 0xFF}, 15, 17, 18}));
    EXPECT_EQ(baselines(five), (std::vector<float>{42, 50, 58, 66, 74}));
    EXPECT_EQ(test::drawn_texts(five), "Zeza Vevivozar\nConversions\nProvenance\nPages\nIA\nFin\n");  // the carriage return is dropped

    std::string long_line;
    for (int i = 0; i < 20; ++i) long_line += "visites ";
    EXPECT_EQ(baselines(draw_demo_analytics_report(long_line + "\nSuite")), (std::vector<float>{42, 48, 56}));

    std::string many;
    for (int i = 0; i < 60; ++i) many += "Ligne " + std::to_string(i) + "\n";
    PdfDocument one_page = draw_demo_analytics_report(many);
    EXPECT_TRUE(one_page.pages.empty());
    const std::string text = test::checked_pdf_text(pdf_finish_document(std::move(one_page)));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
    EXPECT_NE(text.find("Ligne 30"), std::string::npos) << text;
}

}  // namespace
}  // namespace pm
