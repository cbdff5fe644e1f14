/*
 * Tests reading and writing the program's input file through the real windows: SaveInputFile and
 * OpenInputFile on disk, and ParseInputFile on bytes alone. FreshFile builds the exact bytes a
 * freshly loaded program saves, under a comma or a point decimal separator. The fixture gives each
 * test a private folder, and Everything snapshots every stored value together with the status bar,
 * pictures and enabled states, so a failed open can be shown to change nothing. The cases cover
 * round trips, rules run while reading, an interrupted save, malformed, huge and random files,
 * encodings, and full, read-only or odd save targets.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sstream>

#include "app/InputFile.h"
#include "app/InputWindow.h"
#include "app/OptionsWindow.h"
#include "tests/CpuTime.h"
#include "tests/FileBytes.h"
#include "tests/SmallDisk.h"
#include "tests/app/AppFixture.h"

namespace kord::test {
namespace {

namespace fs = std::filesystem;

// The file of a freshly loaded program, written out by hand line by line.
std::string FreshFile(bool comma) {
    // Picks the comma or the point form of a decimal text, so one table serves both locales; for
    // example d("2,5", "2.5") gives "2,5" when comma is true.
    auto d = [comma](const char* c, const char* p) { return comma ? c : p; };
    // This text is used in three places in the table; one variable keeps the three copies the
    // same.
    const std::string fcm = d("20,20", "20.20");
    // One entry per file line: texts are quoted and yes/no values are #TRUE# or #FALSE#. The
    // "short" bad-file case counts on this number of lines.
    const std::vector<std::string> lines = {
        "\"\"", "\"\"", "\"\"", "#TRUE#", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "#TRUE#",
        "\" C 12/15 \"", "\"" + fcm + "\"", std::string("\"") + d("2,5", "2.5") + "\"", "\"0\"",
        std::string("\"") + d("0,008", "0.008") + "\"", "\"200\"", "\"500\"", "\"0\"", "\"0\"",
        "\"0\"", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "#TRUE#", "\"0\"",
        "\"0\"", "\"90\"", "#TRUE#", "\" C 12/15 \"", "\"" + fcm + "\"", "\"0\"", "\"0\"",
        std::string("\"") + d("0,006", "0.006") + "\"",
        // " Włókno węglowe   (CFRP) " in windows-1250: ł is 0xB3, ę is 0xEA.
        "\" W\xB3ókno w\xEAglowe   (CFRP) \"", "#TRUE#", "\"0\"", "\"0\"", "\"0\"", "#TRUE#",
        "\"0\"", "\"0\"", "\"0\"", "\"0\"", "#TRUE#", "\" C 12/15 \"", "\"" + fcm + "\"", "\"0\"",
        "\"0\"", std::string("\"") + d("0,9", "0.9") + "\"", "#TRUE#", "\"0\"", "\"0\"", "#TRUE#",
        "#TRUE#", "\"0\"", "\"0\"", std::string("\"") + d("0,8", "0.8") + "\"",
        std::string("\"") + d("1,30", "1.30") + "\"", std::string("\"") + d("1,25", "1.25") + "\"",
        std::string("\"") + d("1,20", "1.20") + "\"", std::string("\"") + d("1,25", "1.25") + "\"",
        std::string("\"") + d("1,30", "1.30") + "\"", "#TRUE#", "#FALSE#", "#FALSE#", "#TRUE#"};
    // Replace the "ó" of the fibre line, written above as UTF-8, by its code page byte 0xF3.
    std::string out;
    // Every line ends in CR LF, the last one included, because the golden test compares the saved
    // file byte for byte.
    for (const std::string& l : lines) out += l + "\r\n";
    // The literal is UTF-8, two bytes, so it is searched for as a string; the replacement byte can
    // never match it again, so the loop ends.
    const std::string o = "ó";
    for (std::size_t at; (at = out.find(o)) != std::string::npos;)
        out.replace(at, o.size(), "\xF3");
    return out;
}

// Each test gets the forms of AppTest plus a scratch folder that is removed when the test ends.
class InputFileTest : public AppTest {
  protected:
    InputFileTest() {
        // The process id keeps test processes that run in parallel out of each other's folders.
        dir = fs::temp_directory_path() / ("kordelan-inp-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~InputFileTest() override { fs::remove_all(dir); }

    // Every control the file holds, and the status bar, as the user sees them.
    std::vector<std::string> Everything() {
        std::vector<std::string> all;
        // Yes/no values become "yes" or "no" so that the snapshot compares as strings. The order
        // follows CollectInputValues, so the status panels start at index kInputValueCount.
        for (const InputValue& v : CollectInputValues())
            all.push_back(v.isYesNo ? (v.yes ? "yes" : "no") : v.text);
        // The three status panels; the round-trip test reads the project, author and firm texts at
        // these positions.
        for (int k = 1; k <= 3; ++k) all.push_back(frmData().StatusBar1.Panels(k).text);
        for (int k = 0; k < 3; ++k) {
            // Pictures and enabled states are not stored in the file but follow from it, so a
            // changed one shows that an open touched the forms.
            all.push_back(frmData().Picture1(k).Picture().Path());
            all.push_back(frmData().Text22(k).Enabled() ? "on" : "off");
        }
        all.push_back(frmData().Text18.Enabled() ? "on" : "off");
        all.push_back(frmData().Text27.Enabled() ? "on" : "off");
        return all;
    }

    fs::path dir;
};

TEST_F(InputFileTest, FreshWindowsWriteTheGoldenFileUnderBothSeparators) {
    // Between rounds both forms are unloaded and collected, so that the next frmData() builds
    // fresh windows under the new separator.
    for (bool comma : {true, false}) {
        UseLocale(comma);
        frmData();
        const fs::path file = dir / (comma ? "comma" : "point");
        ASSERT_TRUE(SaveInputFile(file.string()));
        EXPECT_EQ(ReadAll(file), FreshFile(comma)) << comma;
        // A name without an extension is saved as given: no ".inp" is added.
        EXPECT_FALSE(fs::exists(file.string() + ".inp"));
        frmData().Unload();
        frmOptions().Unload();
        Forms::Collect();
    }
}

TEST_F(InputFileTest, RoundTripRestoresAllValuesInAFreshProgram) {
    FrmData& w = frmData();
    FrmOptions& o = frmOptions();
    // Quotes in the author and Polish letters in the firm make the save escape quotes and encode
    // more than ASCII; the empty texts check that empty fields survive.
    o.Text1.SetText("Anna \"Nowak\"");
    o.Text2.SetText("Biuro Żółć");
    o.Text9.SetText("");
    o.Check2.SetValue(1);
    o.Check4.SetValue(0);
    o.Text6.SetText("1,4");
    w.Option5.SetValue(true);
    w.Text4(0).SetText("0,35");
    w.Option11(0).SetValue(true);
    w.Text22(0).SetText("31,5");
    w.Combo1(1).SetListIndex(6);
    w.Option2.SetValue(true);
    w.Option7.SetValue(true);
    w.Combo3.SetListIndex(2);
    w.Option9.SetValue(true);
    w.Option12.SetValue(true);
    w.Check1.SetValue(0);
    w.Text27.SetText("abc");
    w.Text31.SetText("");
    const auto before = CollectInputValues();
    const fs::path file = dir / "all.inp";
    ASSERT_TRUE(SaveInputFile(file.string()));
    const auto beforeAll = Everything();

    // Unloading and collecting both forms makes the open start from a fresh program, as after a
    // restart.
    w.Unload();
    o.Unload();
    Forms::Collect();
    host.messages.clear();
    ASSERT_TRUE(OpenInputFile(file.string()));
    EXPECT_EQ(CollectInputValues(), before);
    auto after = Everything();
    // The status bar shows the opened user data, which the saving program had not confirmed.
    EXPECT_EQ(after[kInputValueCount], "Projekt: ");
    EXPECT_EQ(after[kInputValueCount + 1], "Autor: Anna \"Nowak\"");
    EXPECT_EQ(after[kInputValueCount + 2], "Firma: Biuro Żółć");
    // From kInputValueCount + 3 on come the pictures and enabled states, which must be as they
    // were before the save.
    for (std::size_t i = kInputValueCount + 3; i < after.size(); ++i)
        EXPECT_EQ(after[i], beforeAll[i]) << i;
    // The options window was created for the file, not shown.
    EXPECT_FALSE(frmOptions().IsVisible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InputFileTest, ReadingRunsTheRulesAndTheFileTextsWin) {
    std::string file = FreshFile(true);
    // Value 9 "no" (mean strength), value 10 C 30/37, value 11 "41,7".
    auto replaceLine = [&](int n, const std::string& text) {
        std::size_t at = 0;
        for (int k = 1; k < n; ++k) at = file.find("\r\n", at) + 2;
        file.replace(at, file.find("\r\n", at) - at, text);
    };
    replaceLine(9, "#FALSE#");
    replaceLine(10, "\" C 30/37 \"");
    replaceLine(11, "\"41,7\"");
    replaceLine(42, "#TRUE#");
    replaceLine(53, "#FALSE#");
    WriteAll(dir / "rules.inp", file);
    ASSERT_TRUE(OpenInputFile((dir / "rules.inp").string()));
    FrmData& w = frmData();
    EXPECT_TRUE(w.Option11(0).Value());
    // The class text chose entry 4 of the first list, while Text22 kept the file's own text rather
    // than the value the class rule writes.
    EXPECT_EQ(w.Combo1(0).ListIndex(), 4);
    EXPECT_EQ(w.Text22(0).Text(), "41,7");
    EXPECT_TRUE(w.Text22(0).Enabled());
    EXPECT_TRUE(w.Text28.Enabled());
    // The class rule wrote fck for each list in turn: the confinement list came last.
    EXPECT_EQ(State().fck, 12);
    // Rectangular with strips: warned once, at the end.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("przy użyciu taśm"), std::string::npos);
}

// A save cut short while it wrote into the file leaves the copy of the old project beside it:
// opening or saving that file says so and names the copy, and changes nothing until it is gone.
TEST_F(InputFileTest, ASaveCutShortIsToldAndItsCopyNamedOnTheNextOpenAndSave) {
    const fs::path file = dir / "most.inp";
    // The copy sits beside the file under a dot, the file's name and a fixed suffix; its presence
    // alone makes open and save refuse.
    const fs::path copy = dir / ".most.inp.kordelan-kopia";
    std::string mixed = FreshFile(false);
    // Only the file being opened holds 210, so the successful open at the end proves the file
    // itself was read and the copy was not.
    mixed.replace(mixed.find("\"200\""), 5, "\"210\"");
    WriteAll(file, mixed);
    WriteAll(copy, FreshFile(false));
    const auto before = Everything();
    EXPECT_FALSE(OpenInputFile(file.string()));
    EXPECT_FALSE(SaveInputFile(file.string()));
    ASSERT_EQ(host.messages.size(), 2u);
    const std::string told =
        "Poprzedni zapis tego pliku został przerwany i plik może zawierać "
        "część starej i część nowej treści. Poprzednia zawartość jest "
        "zachowana w pliku „" +
        copy.string() + "”. Proszę sprawdzić oba pliki i usunąć kopię.";
    EXPECT_EQ(host.messages[0].text,
              "Nie można otworzyć pliku „most.inp”. " + told + " Dane nie zostały zmienione.");
    EXPECT_EQ(host.messages[1].text, "Nie można zapisać pliku „most.inp”. " + told);
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(ReadAll(file), mixed);
    // Once the copy is gone, the same file opens normally.
    fs::remove(copy);
    EXPECT_TRUE(OpenInputFile(file.string()));
    EXPECT_EQ(frmData().Text32.Text(), "210");
}

TEST_F(InputFileTest, BadFilesChangeNothingAndTheNextSaveAndOpenWork) {
    const std::string good = FreshFile(false);
    std::string upper = good;
    // Despite its name, upper holds the file with every #TRUE# written in lower case; it is used
    // for the accepted-variants check below.
    for (std::size_t at; (at = upper.find("#TRUE#")) != std::string::npos;)
        upper.replace(at, 6, "#true#");
    struct BadCase {
        const char* name;
        std::string bytes;
        const char* expected;  // part of the message
    };
    std::string noQuotes = good;
    // One text loses its quotes, which the reader refuses as not a data file.
    noQuotes.replace(noQuotes.find("\"500\""), 5, "500");
    std::string badList = good;
    // Dropping the trailing blank leaves a class text that matches no list entry; the message
    // quotes it back.
    badList.replace(badList.find("\" C 12/15 \""), 11, "\" C 12/15\"");
    // "short" ends just before the last #TRUE#, dropping the final line. The last two cases
    // replace the first line: one with a field holding a lone CR, one with a byte-order mark
    // followed by bytes that are not valid UTF-8. Both parse, but neither could be saved again.
    const BadCase cases[] = {
        {"empty", "", "nie jest plikiem danych"},
        {"short", good.substr(0, good.rfind("#TRUE#")), "zawiera 68 z 69"},
        {"binary", std::string("\x00\x01\x02\xff\xfe", 5), "nie jest plikiem danych"},
        {"text in yes/no", good.substr(0, good.find("#TRUE#")) + "\"x\"\r\n", "nie jest plikiem"},
        {"no quotes", noQuotes, "nie jest plikiem danych"},
        {"unknown class", badList, "„ C 12/15”"},
        // What opens must save again: a bare CR, invalid UTF-8 after the mark.
        {"bare CR", "\"a\rb\"\r\n" + good.substr(good.find('\n') + 1), "„Autor”"},
        {"bad UTF-8", "\xEF\xBB\xBF\"\xC1\x81\"\r\n" + good.substr(good.find('\n') + 1),
         "nie można zapisać"},
    };
    FrmData& w = frmData();
    // Non-default values in a text field and the author make any write by a failed open visible in
    // the snapshot.
    w.Text7.SetText("123");
    frmOptions().Text1.SetText("Ja");
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshot is taken per case, so each bad file is checked against the state just
        // before it.
        const auto before = Everything();
        WriteAll(dir / "bad.inp", c.bytes);
        host.messages.clear();
        EXPECT_FALSE(OpenInputFile((dir / "bad.inp").string()));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].text.find(c.expected), std::string::npos)
            << host.messages[0].text;
        EXPECT_EQ(Everything(), before);
    }
    // Lower-case yes/no, LF-only line ends and lines after the 69th are accepted.
    std::string lf = upper;
    // Turns every CR LF into a bare LF; together with the lower-case yes/no values and the two
    // lines appended after the last, this must still open.
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
    lf += "\"extra\"\nmore\n";
    WriteAll(dir / "lf.inp", lf);
    EXPECT_TRUE(OpenInputFile((dir / "lf.inp").string()));
    // The file's "0" replaced the "123" set above, proving that the LF file really loaded.
    EXPECT_EQ(w.Text7.Text(), "0");
    EXPECT_TRUE(SaveInputFile((dir / "again.inp").string()));
    // What was opened is saved back exactly, in the standard form.
    EXPECT_EQ(ReadAll(dir / "again.inp"), good);
}

TEST_F(InputFileTest, AMegabyteOfBlanksIsReadAtOnce) {
    std::string bytes = FreshFile(true);
    // Pads the file with about a megabyte of blanks before the first yes/no value. It is parsed
    // straight from memory, with no problem text requested.
    bytes.insert(bytes.find("#TRUE#"), 1'048'000, ' ');
    // Thread CPU time, unlike wall time, is not stretched by other work on the machine.
    const auto start = ThreadCpuTime();
    EXPECT_TRUE(ParseInputFile(bytes, nullptr).has_value());
    // Tens of milliseconds when linear, a few hundred under the sanitizers; a
    // character-by-character trim takes many seconds.
    EXPECT_LT(ThreadCpuTime() - start, std::chrono::seconds(1));
}

TEST_F(InputFileTest, CommaTextsStayUnderAPointLocaleAndUtf8WithMarkIsRead) {
    // A point locale with a file written with commas: texts are taken as written, not rewritten to
    // points.
    UseLocale(false);
    WriteAll(dir / "comma.inp", FreshFile(true));
    ASSERT_TRUE(OpenInputFile((dir / "comma.inp").string()));
    EXPECT_EQ(frmData().Text34.Text(), "2,5");
    EXPECT_EQ(frmOptions().Text4.Text(), "1,30");

    // A UTF-8 byte-order mark in front; the replacement at offset 3 overwrites the empty quoted
    // first field with a UTF-8 author.
    std::string utf8 = "\xEF\xBB\xBF" + FreshFile(true);
    utf8.replace(3, 2, "\"Łukasz Żak\"");
    // The fibre text is rewritten in UTF-8; list index 0 shows that it matched the same entry that
    // the code-page bytes name.
    utf8.replace(utf8.find("W\xB3"), std::string("W\xB3\xF3kno w\xEAglowe").size(),
                 "Włókno węglowe");
    WriteAll(dir / "utf8.inp", utf8);
    ASSERT_TRUE(OpenInputFile((dir / "utf8.inp").string()));
    EXPECT_EQ(frmOptions().Text1.Text(), "Łukasz Żak");
    EXPECT_EQ(frmData().Combo3.ListIndex(), 0);
}

TEST_F(InputFileTest, UnwritableCharactersAreRefusedAndTheOldFileStays) {
    const fs::path file = dir / "keep.inp";
    WriteAll(file, "old");
    // Characters the file's code page cannot hold: the save refuses, names the field and the
    // character, and leaves "old" in place.
    frmOptions().Text2.SetText("Firma 日本");
    EXPECT_FALSE(SaveInputFile(file.string()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("„Firma”"), std::string::npos);
    EXPECT_NE(host.messages[0].text.find("日"), std::string::npos);
    EXPECT_EQ(ReadAll(file), "old");

    frmOptions().Text2.SetText("Firma");
    // A folder that does not exist gives the general cannot-save message.
    const fs::path missing = dir / "no-such-folder" / "x.inp";
    EXPECT_FALSE(SaveInputFile(missing.string()));
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_NE(host.messages[1].text.find("Nie można zapisać"), std::string::npos);
}

// On a full disk or a read-only one, "Zapisz" fails with its message: an old file keeps every
// byte, a new one is not left behind empty, and no temporary file stays.
TEST_F(InputFileTest, AFullOrReadOnlyDiskKeepsTheOldFileAndLeavesNothing) {
    const std::string old = FreshFile(false);
    for (const bool readOnly : {false, true}) {
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(std::string(readOnly ? "read-only" : "full") +
                         (existed ? ", over a file" : ", a new file"));
            SmallDisk disk;
            // Without a mountable small disk the whole test is skipped, with SmallDisk's reason.
            if (!disk.Mounted()) GTEST_SKIP() << "No disk to fill: " << disk.Why();
            const fs::path file = disk.Path() / "dane.inp";
            if (existed) WriteAll(file, old);
            if (readOnly)
                ASSERT_TRUE(disk.MakeReadOnly());
            else
                disk.Fill();
            // The listing is taken before the save, so the comparison at the end catches a
            // leftover temporary file or an empty new file.
            std::vector<fs::path> before(fs::directory_iterator(disk.Path()), {});
            host.messages.clear();
            // A long author name: more than a full disk takes.
            frmOptions().Text1.SetText(std::string(8000, 'a'));
            EXPECT_FALSE(SaveInputFile(file.string()));
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_NE(host.messages[0].text.find("Nie można zapisać pliku „dane.inp”."),
                      std::string::npos);
            // The note that the old contents stayed unchanged appears only when a file was there
            // before.
            EXPECT_EQ(host.messages[0].text.find("pozostała bez zmian") != std::string::npos,
                      existed);
            EXPECT_EQ(fs::exists(file), existed);
            if (existed) {
                EXPECT_EQ(ReadAll(file), old);
            }
            std::vector<fs::path> after(fs::directory_iterator(disk.Path()), {});
            std::sort(before.begin(), before.end());
            std::sort(after.begin(), after.end());
            EXPECT_EQ(after, before);
        }
    }
}

// Whatever the path turns out to be, "Zapisz" ends in its message or in the saved file: never in
// an exception, and never over a read-only file.
TEST_F(InputFileTest, OddTargetsOfASaveFailWithTheirMessageAndKeepWhatWasThere) {
    const std::string old = "stare dane";
    // Two links that point at each other, so that resolving either one loops.
    fs::create_symlink("loop2.inp", dir / "loop1.inp");
    fs::create_symlink("loop1.inp", dir / "loop2.inp");
    WriteAll(dir / "tylko.inp", old);
    fs::permissions(dir / "tylko.inp",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A named pipe, reached through a link, and a link to /dev/null: neither is a regular file.
    ASSERT_EQ(::mkfifo((dir / "potok").c_str(), 0600), 0);
    fs::create_symlink(dir / "potok", dir / "do-potoku.inp");
    fs::create_symlink("/dev/null", dir / "null.inp");
    struct Case {
        const char* name;
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {
        {"link loop", dir / "loop1.inp", "Dowiązania symboliczne tworzą pętlę."},
        {"read-only file", dir / "tylko.inp", "Plik jest tylko do odczytu."},
        {"link to a pipe", dir / "do-potoku.inp", "To nie jest zwykły plik."},
        {"link to a device", dir / "null.inp", "To nie jest zwykły plik."},
        {"name too long", dir / (std::string(252, 'd') + ".inp"),
         "Nazwa pliku lub ścieżka jest dłuższa, niż system pozwala."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        EXPECT_FALSE(SaveInputFile(c.path.string()));
        ASSERT_EQ(host.messages.size(), 1u);
        std::error_code ec;
        // symlink_status counts the looping link as existing, while the too-long name fails and
        // counts as absent; that decides the message's closing sentence.
        const bool existed = fs::exists(fs::symlink_status(c.path, ec));
        EXPECT_EQ(host.messages[0].text,
                  "Nie można zapisać pliku „" + c.path.filename().string() + "”. " + c.reason +
                      (existed ? " Poprzednia zawartość pliku pozostała bez zmian." : ""));
    }
    // The save neither followed nor replaced the looping link.
    EXPECT_EQ(fs::read_symlink(dir / "loop1.inp"), "loop2.inp");
    EXPECT_EQ(ReadAll(dir / "tylko.inp"), old);

    // The longest name the file system takes is saved, with nothing left beside it.
    const fs::path longest = dir / (std::string(251, 'd') + ".inp");
    ASSERT_TRUE(SaveInputFile(longest.string()));
    EXPECT_EQ(ReadAll(longest), FreshFile(true));
    // Seven entries: the two loop links, tylko.inp, the pipe, its link, the null link and the
    // saved file, so no temporary file was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 7);
}

TEST_F(InputFileTest, AFolderThatCannotBeEnteredIsAFileThatCannotBeWritten) {
    // Root ignores folder permissions, so the refusal could not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "Root enters every folder: run as a user who is not root.";
    fs::create_directory(dir / "zamknięty");
    fs::permissions(dir / "zamknięty", fs::perms::none);
    EXPECT_FALSE(SaveInputFile((dir / "zamknięty" / "x.inp").string()));
    // Permissions are put back before the assertions, so the fixture can still remove the folder
    // even if an assertion ends the test.
    fs::permissions(dir / "zamknięty", fs::perms::owner_all);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Nie można zapisać pliku „x.inp”. Nie można wejść do folderu (brak uprawnień).");
}

// "Otwórz" refuses at once what is not a regular file, and calls a file too large what it cuts.
TEST_F(InputFileTest, PipesFoldersAndOversizedFilesAreRefusedWithTheirMessage) {
    const fs::path pipe = dir / "potok.inp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.inp");
    std::string large = FreshFile(true);
    // The first two bytes, the empty first field, become a field of 1,100,000 letters, taking the
    // file past the 1 MB limit.
    large.replace(0, 2, "\"" + std::string(1100000, 'a') + "\"");
    WriteAll(dir / "duży.inp", large);
    struct Case {
        fs::path path;
        const char* message;
    };
    const Case cases[] = {
        {pipe, "Nie można odczytać pliku „potok.inp”. To nie jest zwykły plik."},
        {dir / "folder.inp", "Nie można odczytać pliku „folder.inp”. To nie jest zwykły plik."},
        {dir / "duży.inp",
         "Plik jest zbyt duży, aby był plikiem danych programu Kordelan (ponad 1 MB). Plik: "
         "„duży.inp”. Dane nie zostały zmienione."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.filename());
        host.messages.clear();
        // The open runs on its own thread with a ten-second limit, so an open that blocks on the
        // pipe fails the test instead of hanging it.
        auto opening = std::async(std::launch::async, [&] { return OpenInputFile(c.path); });
        if (opening.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            // Let the blocked open go, so the test can end.
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the open blocked";
        }
        EXPECT_FALSE(opening.get());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
    }
}

TEST_F(InputFileTest, DialogsStartInTheDataFolderAndCancelDoesNothing) {
    // Without the installed flag, the Data folder lies inside the program folder.
    SetProgramFolder(dir.string());
    FrmData& w = frmData();
    w.Show();
    // A null answer cancels the dialog; the request is still recorded, and its folder is created.
    host.fileAnswers.push_back(std::nullopt);
    w.Command4.UserClick();
    ASSERT_EQ(host.fileRequests.size(), 1u);
    EXPECT_TRUE(host.fileRequests[0].save);
    EXPECT_EQ(host.fileRequests[0].initialDir, (dir / "Data").string());
    EXPECT_TRUE(fs::is_directory(dir / "Data"));
    EXPECT_EQ(host.fileRequests[0].filters[0].first, "Input Files (*.inp)");
    EXPECT_TRUE(host.messages.empty());

    // A name without an extension is saved exactly as answered.
    host.fileAnswers.push_back((dir / "Data" / "projekt").string());
    w.Command4.UserClick();
    EXPECT_TRUE(fs::exists(dir / "Data" / "projekt"));
    w.Text8.SetText("99");
    host.fileAnswers.push_back((dir / "Data" / "projekt").string());
    w.Command8.UserClick();
    EXPECT_FALSE(host.fileRequests.back().save);
    // The "Otwórz" dialog loads the file back, undoing the 99 typed into Text8.
    EXPECT_EQ(w.Text8.Text(), "0");
}

// Installed, the input files go to the user's documents folder as XDG names it; nothing is
// written into the installed tree.
TEST_F(InputFileTest, InstalledDialogsStartInDataOfTheDocumentsFolder) {
    const fs::path tree = dir / "share" / "kordelan";
    const fs::path home = dir / "home";
    fs::create_directories(tree);
    fs::create_directories(home / "config");
    // The XDG file names the documents folder relative to $HOME, which points into the scratch
    // folder below.
    std::ofstream(home / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
    // The true flag marks the program as installed, so its tree must stay untouched.
    SetProgramFolder(tree.string(), true);

    frmData().Show();
    host.fileAnswers.push_back(std::nullopt);
    frmData().Command8.UserClick();
    // The environment is restored before the assertions, so an ASSERT that returns early cannot
    // leave it changed.
    qputenv("HOME", oldHome);
    if (oldConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    ASSERT_EQ(host.fileRequests.size(), 1u);
    EXPECT_EQ(host.fileRequests[0].initialDir, (home / "Dokumenty" / "Data").string());
    EXPECT_TRUE(fs::is_directory(home / "Dokumenty" / "Data"));
    EXPECT_TRUE(fs::is_empty(tree));
}

TEST_F(InputFileTest, RandomAndMutatedFilesNeverCrashAndOnlyValidFilesChangeInputs) {
    const std::string good = FreshFile(true);
    // A fixed seed makes every run try the same files.
    std::mt19937 rng(20261208);
    frmData().Text7.SetText("marker");
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        // One round in three is pure random bytes, up to 2999 of them. The others make 1 to 8
        // edits to the good file: overwrite a byte, erase up to 20, or insert a quote, CR, LF or
        // #.
        const int kind = round % 3;
        if (kind == 0) {
            bytes.assign(static_cast<std::size_t>(rng() % 3000), '\0');
            for (char& ch : bytes) ch = static_cast<char>(rng() & 0xFF);
        } else {
            const int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits && !bytes.empty(); ++e) {
                const std::size_t at = rng() % bytes.size();
                switch (rng() % 3) {
                    case 0:
                        bytes[at] = static_cast<char>(rng() & 0xFF);
                        break;
                    case 1:
                        bytes.erase(at, 1 + rng() % 20);
                        break;
                    default:
                        bytes.insert(at, 1, "\"\r\n#"[rng() % 4]);
                        break;
                }
            }
        }
        std::string problem;
        // ParseInputFile serves as the reference: the open must succeed exactly when the parse
        // does, and a failed parse must explain itself.
        const auto parsed = ParseInputFile(bytes, &problem);
        const auto before = CollectInputValues();
        WriteAll(dir / "fuzz.inp", bytes);
        host.messages.clear();
        const bool opened = OpenInputFile((dir / "fuzz.inp").string());
        EXPECT_EQ(opened, parsed.has_value());
        if (!opened) {
            EXPECT_EQ(CollectInputValues(), before);
            EXPECT_FALSE(problem.empty());
        } else {
            // A successful open overwrote Text7 with the file's value; the marker goes back so the
            // next rounds start from the same inputs.
            frmData().Text7.SetText("marker");
        }
    }
}

}  // namespace
}  // namespace kord::test
