// The report through a real print server: a private cupsd of the tests' own (scripts/cups.sh)
// with queues that need no hardware, each job's document kept in its spool.

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/InputWindow.h"
#include "app/OptionsWindow.h"
#include "app/ReportSnapshot.h"
#include "platform/FileIO.h"
#include "qt/BoundedWait.h"
#include "qt/PrintSetUpDialog.h"
#include "qt/QtHost.h"
#include "qt/QtPrinterSurface.h"
#include "review/ResultsWindow.h"
#include "tests/CpuTime.h"
#include "tests/app/AppFixture.h"

namespace kord::test {
namespace {

using std::chrono::milliseconds;

// Timing limits stretch under the sanitizers, which slow drawing several times.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlow = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlow = 5;
#else
constexpr int kSlow = 1;
#endif
#else
constexpr int kSlow = 1;
#endif

int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), len) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

std::string Tool(const QString& program, const QStringList& args, int* code = nullptr) {
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(30000);
    if (code) *code = done && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
}

// Runs `step` every 10 ms in the event loop (also inside dialogs) until it returns true, for at
// most 10 s; then a dialog still open is closed, so that the test fails instead of waiting.
void Poll(std::function<bool()> step) {
    auto* timer = new QTimer;
    auto* elapsed = new QElapsedTimer;
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, step = std::move(step)] {
        const bool done = step();
        if (!done && elapsed->elapsed() <= 10000) return;
        if (QWidget* modal = QApplication::activeModalWidget(); !done && modal) modal->close();
        timer->stop();
        timer->deleteLater();
        delete elapsed;
    });
    timer->start(10);
}

// Answers the next message box with OK, keeping its text.
void AnswerMessage(QString& text) {
    Poll([&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        text = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
}

PrintSetUpDialog* OpenForm() {
    return qobject_cast<PrintSetUpDialog*>(QApplication::activeModalWidget());
}

// A question to the print server that throws ends nothing but itself: it is left unanswered.
TEST(BoundedWaitTest, AQuestionThatThrowsIsLeftWithoutAnAnswer) {
    EXPECT_EQ(AskBounded<int>([]() -> int { throw std::runtime_error("brak pamięci"); }, 1),
              std::nullopt);
}

class PrintQueueTest : public AppTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        int code = -1;
        std::string said;
        // Exit 3: the port was taken by another test's server meanwhile.
        for (int attempt = 0; attempt < 5 && code != 0 && code != 2; ++attempt)
            said = Tool(QStringLiteral("bash"),
                        {QStringLiteral(KORDELAN_SOURCE_DIR "/scripts/cups.sh"),
                         QStringLiteral("start"), dir.path(), QString::number(FreePort())},
                        &code);
        if (code == 2) GTEST_SKIP() << "No print server could be started here: " << said;
        ASSERT_EQ(code, 0) << said;
        qputenv("CUPS_SERVER", ServerAddress());
        UseQtPrinterSurfaces();
        // A beam strengthened in flexure, designed through the input window.
        FrmData& w = frmData();
        w.Show();
        FillFlexure(w);
        w.TabStrip1.Select(0);
        w.Command1.UserClick();
        for (const MsgBoxCall& m : host.messages) ADD_FAILURE() << m.text;
        ASSERT_TRUE(frmResult.Exists());
    }
    void TearDown() override {
        if (stopped) ::kill(ServerPid(), SIGCONT);
        SetPrintServerWait(5);
        SetPrinterSurfaceFactory(nullptr);
        Tool(QStringLiteral("bash"), {QStringLiteral(KORDELAN_SOURCE_DIR "/scripts/cups.sh"),
                                      QStringLiteral("stop"), dir.path()});
        qunsetenv("CUPS_SERVER");
    }

    QByteArray ServerAddress() const {
        QFile conf(dir.filePath("etc/cupsd.conf"));
        conf.open(QIODevice::ReadOnly);
        return conf.readLine().trimmed().split(' ').value(1);
    }
    pid_t ServerPid() const {
        QFile pid(dir.filePath("cupsd.pid"));
        pid.open(QIODevice::ReadOnly);
        return static_cast<pid_t>(pid.readAll().trimmed().toInt());
    }
    void StopServer() {
        ASSERT_EQ(::kill(ServerPid(), SIGSTOP), 0);
        stopped = true;
    }

    // Prints the report on the target as "Drukowanie" does; the time it took, and the processor
    // time of the window's thread (what it costs whatever else the machine runs).
    struct Took {
        milliseconds wall, cpu;
    };
    Took Print(const PrinterChoice& target) {
        frmOptions().Printer = target;
        QElapsedTimer t;
        t.start();
        const auto cpu = ThreadCpuTime();
        frmResult().Command4.UserClick();
        return {milliseconds(t.elapsed()),
                std::chrono::duration_cast<milliseconds>(ThreadCpuTime() - cpu)};
    }

    // The document of the newest job the server took, empty when it took none.
    QString LastJob() const {
        const QStringList jobs =
            QDir(dir.filePath("spool"))
                .entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name | QDir::Reversed);
        return jobs.isEmpty() ? QString() : dir.filePath("spool/" + jobs.first());
    }

    QTemporaryDir dir;
    bool stopped = false;
};

// A page rasterised in grey at `dpi`: its width, height and bytes.
struct Page {
    int width = 0, height = 0;
    QByteArray pixels;
    bool Ink(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]) < 200; }
};

std::vector<Page> Pages(const QString& pdf, int dpi, int last = 0) {
    QTemporaryDir out;
    QStringList args{QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi)};
    if (last) args << QStringLiteral("-l") << QString::number(last);
    Tool(QStringLiteral("pdftoppm"), args << pdf << out.filePath(QStringLiteral("p")));
    std::vector<Page> pages;
    for (const QString& name :
         QDir(out.path()).entryList({QStringLiteral("p-*.pgm")}, QDir::Files, QDir::Name)) {
        QFile f(out.filePath(name));
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        // "P5\n<width> <height>\n255\n" then the pixels.
        const QList<QByteArray> head = all.left(64).split('\n');
        const QList<QByteArray> size = head.value(1).split(' ');
        Page p{size.value(0).toInt(), size.value(1).toInt(), {}};
        p.pixels = all.right(qsizetype(p.width) * p.height);
        pages.push_back(std::move(p));
    }
    return pages;
}

// The thickness in pixels of the thickest rule across the page (a row inked over half its width).
int RuleThickness(const Page& p) {
    int best = 0, run = 0;
    for (int y = 0; y < p.height; ++y) {
        int ink = 0;
        for (int x = 0; x < p.width; ++x) ink += p.Ink(x, y);
        run = ink > p.width / 2 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// The inked box of a page in points: left, top, right, bottom.
QRectF InkBox(const Page& p, int dpi) {
    int left = p.width, top = p.height, right = -1, bottom = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.Ink(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double k = 72.0 / dpi;
    return QRectF(QPointF(left * k, top * k), QPointF((right + 1) * k, (bottom + 1) * k));
}

// The words of a PDF in reading order, one a line, without the page numbers, whose place a page
// break moves, and the time of printing.
std::string Words(const QString& pdf) {
    QStringList words =
        QString::fromStdString(
            Tool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}))
            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (qsizetype i = words.size() - 1; i > 0; --i)
        if (words[i - 1] == QStringLiteral("Strona")) words.remove(i - 1, 2);
    words.removeIf([](const QString& w) {
        return QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(w).hasMatch();
    });
    return words.join('\n').toStdString();
}

TEST_F(PrintQueueTest, OnEachQueueTheReportIsThePdfReportOnThePrintersPaper) {
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    EXPECT_LT(Print({.outputFile = pdf.toStdString()}).cpu, milliseconds(100 * kSlow));
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    const std::vector<Page> filePage = Pages(pdf, 600, 1);
    ASSERT_EQ(filePage.size(), 1u);
    ASSERT_GT(Words(pdf).size(), 2000u);

    struct Queue {
        const char* name;
        const char* paper;  // as pdfinfo names it
    };
    for (const Queue q : {Queue{"Kordelan-Letter", "(letter)"}, Queue{"Kordelan-A4", "(A4)"}}) {
        SCOPED_TRACE(q.name);
        const QString before = LastJob();
        EXPECT_LT(Print({.printerName = q.name}).wall, milliseconds(500 * kSlow));
        ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
        const QString job = LastJob();
        ASSERT_NE(job, before);
        const std::string info = Tool(QStringLiteral("pdfinfo"), {job});
        const size_t size = info.find("Page size:");
        EXPECT_NE(info.substr(size, info.find('\n', size) - size).find(q.paper), std::string::npos)
            << info;
        EXPECT_EQ(Words(job), Words(pdf));
        // Rules as thin on paper as in the PDF file (a DrawWidth of 10 is 1.2 points).
        const std::vector<Page> first = Pages(job, 600, 1);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_NEAR(RuleThickness(first[0]), RuleThickness(filePage[0]), 1);
        EXPECT_NEAR(RuleThickness(first[0]), 10, 1);
        // Nothing outside the printable area the queue gives (18 points at the sides, 36 above
        // and below).
        for (const Page& page : Pages(job, 100)) {
            const QRectF ink = InkBox(page, 100);
            const double width = page.width * 0.72, height = page.height * 0.72;
            EXPECT_GE(ink.left(), 18 - 1);
            EXPECT_GE(ink.top(), 36 - 1);
            EXPECT_LE(ink.right(), width - 18 + 1);
            EXPECT_LE(ink.bottom(), height - 36 + 1);
        }
    }
}

TEST_F(PrintQueueTest, AJobThePrinterRefusesIsToldWithItsReason) {
    // A queue that refuses jobs from the start, with the reason its administrator gave.
    const QString before = LastJob();
    Print({.printerName = "Kordelan-Odmowa"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Drukowanie zostało przerwane. Drukarka Kordelan-Odmowa nie przyjmuje zadań: "
              "Przegląd techniczny do poniedziałku.");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);

    // One that starts refusing while the report is being laid out.
    QtPrinterSurface surface({.printerName = "Kordelan-A4"});
    surface.Print("Strona 1");
    int code = -1;
    Tool(QStringLiteral("cupsreject"),
         {QStringLiteral("-r"), QStringLiteral("Brak papieru"), QStringLiteral("Kordelan-A4")},
         &code);
    ASSERT_EQ(code, 0);
    EXPECT_THROW(surface.EndDoc(), PrintError);
    EXPECT_EQ(surface.LastError(), "Drukarka Kordelan-A4 nie przyjmuje zadań: Brak papieru.");
    EXPECT_EQ(LastJob(), before);
}

// A second server started on a port that the first holds does not count as started: it would
// never answer, and a test stopping it would stop nothing.
TEST_F(PrintQueueTest, AServerOnAPortAlreadyTakenIsRefused) {
    QTemporaryDir other;
    const QString script = QStringLiteral(KORDELAN_SOURCE_DIR "/scripts/cups.sh");
    int code = -1;
    Tool(QStringLiteral("bash"),
         {script, QStringLiteral("start"), other.path(), ServerAddress().split(':').value(1)},
         &code);
    EXPECT_EQ(code, 3);
    Tool(QStringLiteral("bash"), {script, QStringLiteral("stop"), other.path()});
}

TEST_F(PrintQueueTest, APrintServerThatDoesNotAnswerNeverFreezesTheWindow) {
    SetPrintServerWait(1);
    StopServer();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    // A click made while the window waits, on a button of another window.
    QPushButton other(QStringLiteral("Pomoc"));
    other.show();
    int clicked = 0;
    QObject::connect(&other, &QPushButton::clicked, [&clicked] { ++clicked; });
    QTimer::singleShot(300, [&other] {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(5, 5), other.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(&other, &e);
        }
    });

    // "Drukowanie": told after the bounded wait, the event loop running meanwhile; the click
    // made meanwhile is dropped, not fired once the wait is over.
    EXPECT_LT(Print({.printerName = "Kordelan-A4"}).wall, milliseconds(2500));
    EXPECT_GT(ticks, 20);
    QApplication::processEvents();
    EXPECT_EQ(clicked, 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Drukowanie zostało przerwane. Drukarka Kordelan-A4 nie odpowiada: serwer wydruku "
              "nie dał odpowiedzi w ciągu 1 s.");

    // A PDF file does not ask the print server at all.
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    const Took file = Print({.outputFile = pdf.toStdString()});
    EXPECT_LT(file.wall, milliseconds(500 * kSlow));
    EXPECT_LT(file.cpu, milliseconds(100 * kSlow));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(host.messages.size(), 1u);

    // "Ustawienia drukarki" opens at once and says that the server does not answer.
    QtHost qt;
    QElapsedTimer t;
    t.start();
    qint64 opened = -1;
    QString status;
    Poll([&] {
        PrintSetUpDialog* d = OpenForm();
        if (!d) return false;
        if (opened < 0) opened = t.elapsed();
        status = d->findChild<QLabel*>(QStringLiteral("status"))->text();
        if (!status.contains(QStringLiteral("nie odpowiada"))) return false;
        d->reject();
        return true;
    });
    PrinterChoice choice{.printerName = "Kordelan-A4"};
    EXPECT_FALSE(qt.ChoosePrinter(choice));
    EXPECT_LT(opened, 500 * kSlow);
    EXPECT_EQ(status, "Serwer wydruku nie odpowiada.");
    EXPECT_LT(t.elapsed(), 2500);
}

// A server that stops answering once the report is laid out: the job it takes after the user was
// told that nothing was printed is cancelled, so nothing comes out of the printer later.
TEST_F(PrintQueueTest, AJobTakenAfterTheWaitWasGivenUpIsCancelled) {
    SetPrintServerWait(1);
    // The queue holds its jobs, as a printer busy with others does, so that one can be cancelled.
    int code = -1;
    Tool(QStringLiteral("cupsdisable"), {QStringLiteral("Kordelan-A4")}, &code);
    ASSERT_EQ(code, 0);
    QtPrinterSurface surface({.printerName = "Kordelan-A4"});
    surface.Print("Strona 1");
    StopServer();
    EXPECT_THROW(surface.EndDoc(), PrintError);
    EXPECT_EQ(surface.LastError(),
              "Drukarka Kordelan-A4 nie odpowiada: serwer wydruku nie dał odpowiedzi w ciągu 1 s.");
    ASSERT_EQ(::kill(ServerPid(), SIGCONT), 0);
    stopped = false;
    // The server now takes the job and the thread that sent it cancels it.
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    QElapsedTimer t;
    t.start();
    while (state != IPP_JSTATE_CANCELED && t.elapsed() < 10000) {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Kordelan-A4", 0, CUPS_WHICHJOBS_ALL);
        if (n > 0) state = jobs[n - 1].state;
        cupsFreeJobs(n, jobs);
        QThread::msleep(50);
    }
    EXPECT_EQ(state, IPP_JSTATE_CANCELED);
}

TEST_F(PrintQueueTest, TheSetUpFormTellsAGonePrinterAndRefusesAPipe) {
    QtHost qt;
    const auto answer = [](std::function<bool(PrintSetUpDialog&)> step) {
        Poll([step = std::move(step)] {
            PrintSetUpDialog* d = OpenForm();
            // The printers have come.
            return d && d->findChild<QComboBox*>(QStringLiteral("printers"))->isEnabled() &&
                   step(*d);
        });
    };
    const auto click = [](PrintSetUpDialog& d, QDialogButtonBox::StandardButton b) {
        d.findChild<QDialogButtonBox*>()->button(b)->click();
    };

    // Nothing chosen yet: the server's default printer on its default paper; another paper
    // chosen there is the paper of the report.
    PrinterChoice choice;
    QStringList papers;
    QString paper;
    answer([&](PrintSetUpDialog& d) {
        auto* list = d.findChild<QComboBox*>(QStringLiteral("papers"));
        if (!list->isEnabled()) return false;
        for (int i = 0; i < list->count(); ++i) papers << list->itemText(i);
        paper = list->currentText();
        list->setCurrentIndex(list->findText(QStringLiteral("A4 (210 × 297 mm)")));
        click(d, QDialogButtonBox::Ok);
        return true;
    });
    ASSERT_TRUE(qt.ChoosePrinter(choice));
    EXPECT_EQ(choice.printerName, "Kordelan-Letter");
    EXPECT_EQ(papers, (QStringList{"A4 (210 × 297 mm)", "Letter / ANSI A (216 × 279 mm)"}));
    EXPECT_EQ(paper, "Letter / ANSI A (216 × 279 mm)");
    EXPECT_EQ(choice.paper, "iso_a4_210x297mm");
    Print(choice);
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    EXPECT_NE(Tool(QStringLiteral("pdfinfo"), {LastJob()}).find("(A4)"), std::string::npos);

    // A printer that has gone is said to be gone; OK does not put another in its place.
    choice = {.printerName = "Kordelan-Usunieta"};
    QString status, refusal;
    bool stayed = false;
    answer([&](PrintSetUpDialog& d) {
        status = d.findChild<QLabel*>(QStringLiteral("status"))->text();
        AnswerMessage(refusal);
        click(d, QDialogButtonBox::Ok);
        stayed = d.isVisible();
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(QStringLiteral("Kordelan-A4")));
        click(d, QDialogButtonBox::Ok);
        return true;
    });
    ASSERT_TRUE(qt.ChoosePrinter(choice));
    EXPECT_EQ(status, "Wybranej drukarki Kordelan-Usunieta już nie ma. Proszę wybrać inną.");
    EXPECT_EQ(refusal, status);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(choice.printerName, "Kordelan-A4");

    // A PDF file that has become a pipe is refused without opening it.
    const QString pipe = dir.filePath(QStringLiteral("potok.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    choice = {.printerName = "Kordelan-A4", .outputFile = pipe.toStdString()};
    refusal.clear();
    answer([&](PrintSetUpDialog& d) {
        AnswerMessage(refusal);
        click(d, QDialogButtonBox::Ok);
        stayed = d.isVisible();
        click(d, QDialogButtonBox::Cancel);
        return true;
    });
    EXPECT_FALSE(qt.ChoosePrinter(choice));
    EXPECT_EQ(refusal, "potok.pdf\n" + QString::fromStdString(RefusalText(SaveRefusal::NotAFile)) +
                           "\nProszę podać inną nazwę pliku.");
    EXPECT_TRUE(stayed);
}

}  // namespace
}  // namespace kord::test
