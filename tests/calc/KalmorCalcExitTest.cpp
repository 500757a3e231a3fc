#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/calc/CalcBinary.h"
#include "tests/calc/CalcRun.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WorkedExample.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
const std::string smallAddressSpace;
#else
const std::string smallAddressSpace = "prlimit --as=134217728 -- ";
#endif

struct ExitCase {
    const char* arguments;
    int status;
    const char* message;  // expected on stderr (stdout for the help and the version)
};

TEST(KalmorCalcExit, EachOutcomeHasItsStatusAndMessage) {
    const ExitCase cases[] = {
        {"--version", 0, "3.40"},
        {"--help", 0, "kalmor-calc taper FICHIER.klr"},
        {"", 2, "commande manquante"},
        {"taper", 2, "fichier de canne manquant"},
        {"taper exemple.klr --units feet", 2, "unités inconnues : feet"},
        {"taper exemple.klr --step 0", 2, "--step doit être au moins 1"},
        {"stress exemple.klr", 2, "stress demande --profile"},
        {"plot exemple.klr --scale 3 --stress-png a.png", 2, "--scale vaut 1 ou 2"},
        {"taper absent.klr", 3, "Fichier non trouvé : absent.klr\n"},
        {"taper tronque.klr", 3, "Entrée hors des limites du fichier : tronque.klr\n"},
        // Every error of reading a design file is a file error, whatever its number.
        {"taper lettres.klr", 3, "Types incompatibles : lettres.klr\n"},
        {"taper hors-canne.klr", 3, "Indice en dehors des limites : hors-canne.klr\n"},
        {"taper enorme.klr", 3, "Dépassement de capacité : enorme.klr\n"},
        {"taper dossier.klr", 3, "Erreur de chemin d'accès/d'accès au fichier : dossier.klr\n"},
        {"stress exemple.klr --profile absent.csv", 3, "Fichier non trouvé : absent.csv\n"},
        {"taper sans-talon.klr", 1, "La contrainte au talon ne peut pas être nulle : sans-talon.klr\n"},
        {"taper sans-longueur.klr", 1, "La longueur de la canne est égale à zéro : sans-longueur.klr\n"},
        {"stress exemple.klr --profile mauvais.csv", 3, "kalmor-calc : mauvais.csv : ligne 3 : deux nombres attendus\n"},
        // A number too large for a measure is the file's fault, as in a design file.
        {"stress exemple.klr --profile enorme.csv", 3, "kalmor-calc : enorme.csv : ligne 3 : diamètre trop grand\n"},
        {"stress exemple.klr --profile sans-pointe.csv", 1, "Le diamètre de la canne au scion ne peut pas être nul : exemple.klr\n"},
        {"plot exemple.klr autre.klr --stress-png a.png", 2, "argument en trop : autre.klr"},
        {"compare exemple.klr", 2, "compare demande au moins deux fichiers de canne"},
        {"stress exemple.klr exemple.klr --profile p.csv --write n.klr", 2, "--write ne prend qu'un fichier de canne"},
        {"report exemple.klr", 2, "report demande -o FICHE.pdf, .svg ou .png"},
        {"report exemple.klr -o fiche.doc", 2, "extension inconnue pour -o (.pdf, .svg ou .png) : fiche.doc"},
        {"report exemple.klr -o fiche", 2, "extension inconnue"},
        {"report exemple.klr -o fiche.pdf --paper a5", 2, "format de papier inconnu : a5"},
        {"report a a a a a a a -o fiche.pdf", 2, "report prend au plus 6 fichiers de canne"},
        {"report exemple.klr -o /sys/fiche.pdf", 3, "Accès refusé : /sys/fiche.pdf\n"},
        {"report exemple.klr -o sans-dossier/fiche.svg", 3, "Chemin d'accès introuvable : sans-dossier/fiche.svg\n"},
        {"report exemple.klr absent.klr -o fiche.png", 3, "Fichier non trouvé : absent.klr\n"},
        {"compare exemple.klr sans-talon.klr", 1, "La contrainte au talon ne peut pas être nulle : sans-talon.klr\n"},
        {"convert exemple.klr --length 4", 2, "convert demande --write"},
        {"convert exemple.klr --write n.klr --length 0", 2, "--length doit être entre 1 et 600 cm"},
        {"convert exemple.klr --write n.klr --length 601", 2, "--length doit être entre 1 et 600 cm"},
        {"convert exemple.klr --write n.klr --length 2,5", 2, "valeur incorrecte pour --length : 2,5"},
        {"convert exemple.klr --write n.klr --line-weight 0", 2, "--line-weight doit être un poids positif (g/cm) : 0"},
        {"convert exemple.klr --write n.klr --line-weight -.01", 2, "--line-weight doit être un poids positif"},
        {"convert exemple.klr --write n.klr --line-weight 1e-60", 2, "--line-weight doit être un poids positif"},
        {"convert exemple.klr --write n.klr --line-weight 1e60", 2, "--line-weight doit être un poids positif"},
        {"convert exemple.klr --write n.klr --line-weight dix", 2, "valeur incorrecte pour --line-weight : dix"},
        {"convert exemple.klr --write n.klr --line-length -1", 2, "valeur incorrecte pour --line-length : -1"},
        {"convert exemple.klr --write n.klr --line-length 40000", 2, "--line-length doit être entre 0 et 32767 cm"},
        {"convert exemple.klr --write n.klr --length 4 --ferrule-position 5", 2,
         "--ferrule-position doit être entre 0 et 4 cm"},
        {"convert exemple.klr --write EXEMPLE.KLR --length 4", 2, "--write nomme un fichier que la commande lit : EXEMPLE.KLR"},
        {"convert exemple.klr --write n.klr --sort name", 2, "convert ne prend pas l'option --sort"},
        {"convert sans-talon.klr --write n.klr --length 4", 1, "La contrainte au talon ne peut pas être nulle : sans-talon.klr\n"},
        {"convert sans-pointe.klr --write n.klr --length 4", 1, "La contrainte au scion ne peut pas être nulle : sans-pointe.klr\n"},
        {"convert sans-longueur.klr --write n.klr --length 4", 1, "La longueur de la canne est égale à zéro : sans-longueur.klr\n"},
        {"convert absent.klr --write n.klr", 3, "Fichier non trouvé : absent.klr\n"},
        {"convert exemple.klr --write n.klr --profile mauvais.csv", 3, "deux nombres attendus"},
        {"convert exemple.klr --write absent/n.klr --length 4", 3, "Chemin d'accès introuvable : absent/n.klr\n"},
        {"summary", 2, "fichier de canne manquant"},
        {"summary exemple.klr --sort poids", 2, "colonne inconnue pour --sort : poids (file, name, length_cm,"},
        {"summary exemple.klr sans-talon.klr", 3, "fichiers sans résumé : 1 sur 2"},
    };
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    s.writeFile("tronque.klr", workedExampleFile.substr(0, 30));
    std::string noButt = workedExampleFile;
    noButt.replace(noButt.find("3,100"), 5, "2,100");
    s.writeFile("sans-talon.klr", noButt);
    std::string noTip = workedExampleFile;
    noTip.replace(noTip.find("0,100"), 5, "1,100");
    s.writeFile("sans-pointe.klr", noTip);
    std::string noLength = workedExampleFile;
    noLength.replace(noLength.find("\r\n3\r\n"), 5, "\r\n0\r\n");
    noLength = noLength.substr(0, noLength.find("0,0\r\n0,100"));
    s.writeFile("sans-longueur.klr", noLength + "0,0\r\n0,0\r\n");
    s.writeFile("mauvais.csv", "cm,mm\n0,1.6\nvingt,3\n");
    s.writeFile("enorme.csv", "cm,mm\n0,1.6\n3,1e40\n");
    std::string letters = workedExampleFile;
    letters.replace(letters.find("1.15"), 4, "dense");
    s.writeFile("lettres.klr", letters);
    std::string offRod = workedExampleFile;
    offRod.replace(offRod.find("3,100"), 5, "9,100");
    s.writeFile("hors-canne.klr", offRod);
    std::string huge = workedExampleFile;
    huge.replace(huge.find("\r\n1000\r\n"), 8, "\r\n99999\r\n");
    s.writeFile("enorme.klr", huge);
    std::filesystem::create_directory(s.directory() / "dossier.klr");
    s.writeFile("sans-pointe.csv", "cm,mm\n1,1.6\n3,3\n");
    for (const ExitCase& c : cases) {
        const Outcome outcome = runBinary(s, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.err;
        const std::string& text = c.status == 0 ? outcome.out : outcome.err;
        EXPECT_NE(text.find(c.message), std::string::npos) << c.arguments << "\n" << text;
    }
    // No report or design was left behind, not even in part.
    EXPECT_NE(std::system(("ls -A '" + s.directory().string() + "' | grep -q 'fiche\\|kalmor'").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(s.directory() / "n.klr"));
    EXPECT_EQ(s.readFile("exemple.klr"), workedExampleFile);
}

TEST(KalmorCalcExit, ATaperInInchesFromADesignFile) {
    Scenario s;
    s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
    const Outcome outcome = runBinary(s, "taper essai.klr --units in --step 30");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("    pos cm    pos in   diam in  forme in    kg/cm2         O\n"), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("\n         0      0.00    0.0630    0.0315       861       196\n"), std::string::npos);
    EXPECT_NE(outcome.out.find("\n       210     82.68"), std::string::npos);
}

TEST(KalmorCalcExit, ASummaryOfADirectoryNamesTheBrokenFileAndListsTheOthers) {
    Scenario s;
    std::filesystem::create_directory(s.directory() / "cannes");
    s.writeFile("cannes/essai.klr", fixture("ESSAI.KLR"));
    s.writeFile("cannes/sept.klr", fixture("SEPT4.KLR"));
    s.writeFile("cannes/exemple.klr", workedExampleFile);
    s.writeFile("cannes/casse.klr", workedExampleFile.substr(0, 30));

    // The figures are the core's, checked against the taper table in DesignFiguresTest;
    // here the layout, the order, the units and the failure line are checked.
    const std::pair<const char*, const char*> listings[] = {
        {"summary cannes/*.klr",
         "fichier             nom                 cm         ft-in  soie      g    oz  scion mm  scion in  talon mm  talon in  virole  tiers g  pointe %  milieu %  talon %    ERN  AA °     PR  f1 c/min  inertie g.cm2\n"
         "cannes/casse.klr    Erreur BASIC n° 62 : Entrée hors des limites du fichier.\n"
         "cannes/essai.klr    Essai              210  6 ft 10.7 in   >12  189.6  6.69      1.60    0.0630     11.44    0.4504   20/64   467.82        54        29       18   19.7  63.9   45.4       230        1583839\n"
         "cannes/exemple.klr  Exemple              3   0 ft 1.2 in     5    0.2  0.01      0.10    0.0039      2.16    0.0850       -  3877.24        75        13       12  101.1  89.7  221.4    132086              0\n"
         "cannes/sept.klr     Sept pieds soie 4  213  6 ft 11.9 in     4   80.5  2.84      1.60    0.0630      7.08    0.2788   11/64    34.29        55        30       15    1.7  65.7    8.3       111         677827\n"},
        {"summary cannes/*.klr --format csv --units mm --sort weight_g",
         "file,name,length_cm,length_ft_in,line_class,weight_g,weight_oz,tip_mm,butt_mm,ferrule,third_load_g,action_tip_pct,action_middle_pct,action_butt_pct,ern,aa_deg,pr,f1_cpm,swing_weight_g_cm2,error\n"
         "cannes/exemple.klr,Exemple,3,0 ft 1.2 in,5,0.2,0.01,0.10,2.16,,3877.24,75,13,12,101.1,89.7,221.4,132086,0,\n"
         "cannes/sept.klr,Sept pieds soie 4,213,6 ft 11.9 in,4,80.5,2.84,1.60,7.08,11/64,34.29,55,30,15,1.7,65.7,8.3,111,677827,\n"
         "cannes/essai.klr,Essai,210,6 ft 10.7 in,>12,189.6,6.69,1.60,11.44,20/64,467.82,54,29,18,19.7,63.9,45.4,230,1583839,\n"
         "cannes/casse.klr,,,,,,,,,,,,,,,,,,,Erreur BASIC n° 62 : Entrée hors des limites du fichier.\n"},
    };
    for (const auto& [arguments, listing] : listings) {
        const Outcome outcome = runBinary(s, arguments);
        EXPECT_EQ(outcome.status, 3) << arguments;
        EXPECT_EQ(outcome.out, listing) << arguments;
    }
    const Outcome json = runBinary(s, "summary cannes/sept.klr cannes/casse.klr --format json --units in --sort line_class");
    EXPECT_EQ(json.status, 3);
    EXPECT_EQ(parsedJson(json.out), nlohmann::json::parse(R"([
        {"format": 2, "file": "cannes/sept.klr", "rodName": "Sept pieds soie 4", "rodLengthCm": 213,
         "lengthFtIn": "6 ft 11.9 in", "lineClass": 4, "blankWeightG": 80.5, "blankWeightOz": 2.84, "tipIn": 0.063,
         "buttIn": 0.2788, "ferruleSizeIn": "11/64", "thirdLoadG": 34.29, "actionTipPct": 55, "actionMiddlePct": 30,
         "actionButtPct": 15, "ern": 1.7, "aaDeg": 65.7, "pr": 8.3, "f1Cpm": 111, "swingWeightGcm2": 677827},
        {"format": 2, "file": "cannes/casse.klr", "error": "Erreur BASIC n° 62 : Entrée hors des limites du fichier."}
    ])"));
    // The broken file is also named on the error stream, as every command names a file it cannot read.
    EXPECT_EQ(runBinary(s, "summary cannes/*.klr").err,
              "Erreur BASIC n° : 62\nEntrée hors des limites du fichier : cannes/casse.klr\n"
              "kalmor-calc : fichiers sans résumé : 1 sur 4\n");

    // A rod without ferrule (its ferrule weighs nothing) comes last when sorted on the ferrule.
    const Outcome whole = runBinary(s, "summary cannes/exemple.klr cannes/essai.klr cannes/sept.klr --sort ferrule --format csv --units in");
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.err, "");
    EXPECT_EQ(whole.out,
              "file,name,length_cm,length_ft_in,line_class,weight_g,weight_oz,tip_in,butt_in,ferrule,third_load_g,action_tip_pct,action_middle_pct,action_butt_pct,ern,aa_deg,pr,f1_cpm,swing_weight_g_cm2,error\n"
              "cannes/sept.klr,Sept pieds soie 4,213,6 ft 11.9 in,4,80.5,2.84,0.0630,0.2788,11/64,34.29,55,30,15,1.7,65.7,8.3,111,677827,\n"
              "cannes/essai.klr,Essai,210,6 ft 10.7 in,>12,189.6,6.69,0.0630,0.4504,20/64,467.82,54,29,18,19.7,63.9,45.4,230,1583839,\n"
              "cannes/exemple.klr,Exemple,3,0 ft 1.2 in,5,0.2,0.01,0.0039,0.0850,,3877.24,75,13,12,101.1,89.7,221.4,132086,0,\n");

    // A design the taper refuses is a line saying why, as a file that cannot be read.
    std::string noButt = workedExampleFile;
    noButt.replace(noButt.find("3,100"), 5, "2,100");
    s.writeFile("sans-talon.klr", noButt);
    const Outcome refused = runBinary(s, "summary sans-talon.klr cannes/sept.klr --format csv --units mm");
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.out.find("\nsans-talon.klr,,,,,,,,,,,,,,,,,,,Erreur PROGRAMME n° 3 : La contrainte au talon ne peut pas être nulle.\n"),
              std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find("\ncannes/sept.klr,Sept pieds soie 4,"), std::string::npos);

    // The third load and the action are those of deflect's static test.
    const Outcome deflect = runBinary(s, "deflect cannes/sept.klr --third");
    EXPECT_EQ(deflect.status, 0) << deflect.err;
    EXPECT_NE(deflect.out.find("Charge du tiers : 34.29 g"), std::string::npos) << deflect.out;
    EXPECT_NE(deflect.out.find("flexion par tiers : pointe 55 %, milieu 30 %, talon 15 %"), std::string::npos) << deflect.out;
}

// Files that never end or never open are refused at once, before a byte is
// read: within a second, in a small address space (not under the sanitizers,
// whose shadow memory needs far more).
TEST(KalmorCalcExit, ADeviceAPipeOrAHugeFileIsRefusedAtOnce) {
    Scenario s;
    std::filesystem::create_symlink("/dev/zero", s.directory() / "ZERO.klr");
    ASSERT_EQ(mkfifo((s.directory() / "FIFO.klr").c_str(), 0600), 0);
    s.writeFile("CREUX.klr", "");
    std::filesystem::resize_file(s.directory() / "CREUX.klr", std::uintmax_t{20} << 30);
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{"ZERO.klr", "Erreur BASIC n° : 75"}, Case{"FIFO.klr", "Erreur BASIC n° : 75"},
                          Case{"CREUX.klr", "Erreur BASIC n° : 7\nMémoire insuffisante : CREUX.klr\n"}}) {
        const auto started = std::chrono::steady_clock::now();
        const Outcome outcome = runBinary(s, std::string("taper ") + c.name, smallAddressSpace);
        const auto elapsed = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(outcome.status, 3) << c.name << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.name << "\n" << outcome.err;
        EXPECT_LT(elapsed, std::chrono::seconds(1)) << c.name;
    }
}

// The lines of a file.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// A save lasts through a power cut: after the rename that gives the file its
// name, the directory that holds the name is synced, as strace shows.
TEST(KalmorCalcExit, ASaveSyncsTheDirectoryAfterItsRename) {
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    s.writeFile("profil.csv", "cm,mm\n0,1\n3,2\n");
    const Outcome outcome = runBinary(s, "stress exemple.klr --profile profil.csv --write NOUVEAU.klr",
                                      // The leak check of a sanitizer build cannot run under ptrace.
                                      "ASAN_OPTIONS=detect_leaks=0 strace -f -o trace.txt -e trace=openat,rename,renameat2,fsync ");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_FALSE(s.readFile("NOUVEAU.klr").empty());
    const std::vector<std::string> trace = linesOf(s.readFile("trace.txt"));
    // A new design takes a name no file has: renameat2 without replacing.
    const std::regex rename(R"(renameat2\(AT_FDCWD, "\./\.kalmor-\w+", AT_FDCWD, "\./NOUVEAU\.klr", RENAME_NOREPLACE\) += 0)");
    const std::regex openDirectory(R"(openat\(AT_FDCWD, "\.", [A-Z_|]*O_DIRECTORY[A-Z_|]*\) += (\d+))");
    std::size_t renamed = trace.size();
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (std::regex_search(trace[i], rename)) renamed = i;
    ASSERT_LT(renamed, trace.size()) << s.readFile("trace.txt");
    std::string directoryFd;
    bool synced = false;
    for (std::size_t i = renamed + 1; i < trace.size(); ++i) {
        std::smatch opened;
        if (std::regex_search(trace[i], opened, openDirectory)) directoryFd = opened[1];
        if (!directoryFd.empty() && std::regex_search(trace[i], std::regex("fsync\\(" + directoryFd + "\\) += 0")))
            synced = true;
    }
    EXPECT_TRUE(synced) << s.readFile("trace.txt");
}

}  // namespace
}  // namespace kalmor::test
