/*
 * Talks to CUPS through libcups: it lists destinations, fetches a printer's IPP attributes,
 * resolves papers through the destination info, and submits a PDF file. Paper sizes arrive in
 * hundredths of a millimetre and are turned into points in PaperOf before they leave this file.
 * Failures become sentences for the user, built from PrinterText and, where the server gave one,
 * its state message or error text. AskPrinter and ListPapers both fetch the attributes first and
 * build a Destination only when the server answered.
 */
#include "qt/PrintServer.h"

#include <cups/cups.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>

namespace kord {

namespace {

// 72 points per inch over 2540 hundredths of a millimetre per inch. For example, a width of 21000
// gives 21000 × 72 / 2540 ≈ 595.3 points.
constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

std::string PrinterText(const std::string& name) {
    return "Drukarka " + name;
}

// The server could not be reached.
bool ServerDown() {
    // Only the service-unavailable status counts as down; any other error, such as a missing
    // printer, leaves this false.
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

// The default argument is read at each call, so it gives the last libcups error at that moment.
// SubmitPdf instead passes the text it saved right after submitting.
std::string ServerDownText(const std::string& said = cupsLastErrorString()) {
    return "Nie można połączyć się z serwerem wydruku (" + said + ").";
}

// Lets an Ipp owner free an IPP response with ippDelete when it goes out of scope.
struct IppFree {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppFree>;

// The first value of the attribute, whatever its tag. Empty when the attribute is missing or
// ippGetString yields null.
std::string Text(ipp_t* response, const char* attribute) {
    ipp_attribute_t* a = ippFindAttribute(response, attribute, IPP_TAG_ZERO);
    const char* s = a ? ippGetString(a, 0, nullptr) : nullptr;
    return s ? s : "";
}

// The printer's attributes that tell whether it takes jobs and on which paper it prints by
// default; null with cupsLastError set.
Ipp PrinterAttributes(const std::string& name) {
    char uri[HTTP_MAX_URI];
    // HTTP_URI_CODING_ALL escapes a printer name with reserved characters into the resource path.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-is-accepting-jobs", "printer-state-message",
                                          "media-default", "media-col-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(kWanted), nullptr, kWanted);
    // cupsDoRequest frees the request. The response, which may be null, is owned by Ipp from here
    // on.
    Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    // Statuses above the last successful code are errors. The response is then dropped and freed,
    // and the caller reads the reason from cupsLastError.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return nullptr;
    return response;
}

std::string NotAccepting(const std::string& name, const std::string& reason) {
    return PrinterText(name) + " nie przyjmuje zadań" + (reason.empty() ? "" : ": " + reason) + ".";
}

// A missing member or one with another tag gives 0, which DefaultPaper passes on as a zero size or
// margin.
int Integer(ipp_t* collection, const char* member) {
    ipp_attribute_t* a = ippFindAttribute(collection, member, IPP_TAG_INTEGER);
    return a ? ippGetInteger(a, 0) : 0;
}

// Each cups_size_t dimension is in hundredths of a millimetre. All six are scaled to points, and
// the name is copied as is.
PaperLayout PaperOf(const cups_size_t& size) {
    const double k = kPointsPerHundredthMm;
    return {size.media,   size.width * k, size.length * k, size.left * k,
            size.top * k, size.right * k, size.bottom * k};
}

// A printer as libcups describes it to a client, with what it takes.
class Destination {
  public:
    // Both handles may be null: no info is copied when the destination is not found. UserMedia,
    // Media and MediaCount check for that before use.
    explicit Destination(const std::string& name)
        : dest_(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr)),
          info_(dest_ ? cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest_) : nullptr) {}
    ~Destination() {
        if (info_) cupsFreeDestInfo(info_);
        // The destination was fetched alone, hence a count of 1.
        if (dest_) cupsFreeDests(1, dest_);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    // The user's own default paper (lpoptions), null when none.
    const char* UserMedia() const {
        return dest_ ? cupsGetOption("media", dest_->num_options, dest_->options) : nullptr;
    }
    // A null media name, no info, or a name the printer lacks all give nullopt. Flags 0 is
    // CUPS_MEDIA_FLAGS_DEFAULT.
    std::optional<cups_size_t> Media(const char* media) const {
        cups_size_t size{};
        if (!info_ || !media ||
            !cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest_, info_, media, 0, &size))
            return std::nullopt;
        return size;
    }
    int MediaCount() const {
        return info_ ? cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest_, info_, 0) : 0;
    }
    // ListPapers calls this only for indexes below MediaCount, which is 0 when info_ is null.
    std::optional<cups_size_t> MediaAt(int index) const {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest_, info_, index, 0, &size))
            return std::nullopt;
        return size;
    }

  private:
    cups_dest_t* dest_;
    cups_dinfo_t* info_;
};

// The printer's default paper: the user's own default (lpoptions) first, else the printer's.
PaperLayout DefaultPaper(const Destination& dest, ipp_t* attributes) {
    // Media(nullptr) returns nullopt. So with no lpoptions media, or one the printer lacks, this
    // falls through to the IPP default.
    if (const auto media = dest.Media(dest.UserMedia())) return PaperOf(*media);
    cups_size_t size{};
    ipp_attribute_t* col =
        ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
    ipp_t* media = col ? ippGetCollection(col, 0) : nullptr;
    ipp_attribute_t* dimensions =
        media ? ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    // Without media-col-default and its media-size, the result is an all-zero layout, which
    // AskPrinter reports as a printer that gives no paper.
    if (!dimensions) return {};
    ipp_t* wh = ippGetCollection(dimensions, 0);
    const std::string paperName = Text(attributes, "media-default");
    // snprintf truncates media-default to the field's fixed size and always terminates it.
    std::snprintf(size.media, sizeof size.media, "%s", paperName.c_str());
    // The size comes from media-size and the margins from the enclosing collection. All are in
    // hundredths of a millimetre, like cups_size_t, so PaperOf converts them the same way.
    size.width = Integer(wh, "x-dimension");
    size.length = Integer(wh, "y-dimension");
    size.left = Integer(media, "media-left-margin");
    size.top = Integer(media, "media-top-margin");
    size.right = Integer(media, "media-right-margin");
    size.bottom = Integer(media, "media-bottom-margin");
    return PaperOf(size);
}

// A job that the server took but has already given up.
std::string JobOutcome(const std::string& name, int job) {
    char uri[HTTP_MAX_URI];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%d", job);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    // A null response or a missing job-state counts as no failure and yields an empty string.
    const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    ipp_attribute_t* state =
        response ? ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM) : nullptr;
    if (!state) return {};
    const auto s = static_cast<ipp_jstate_t>(ippGetInteger(state, 0));
    // Pending, held, processing and completed jobs all count as taken; only aborted or cancelled
    // ones produce a message.
    if (s != IPP_JSTATE_ABORTED && s != IPP_JSTATE_CANCELED) return {};
    std::string reason = Text(response.get(), "job-printer-state-message");
    return PrinterText(name) + " nie wydrukowała zadania" + (reason.empty() ? "" : ": " + reason) +
           ".";
}

}  // namespace

PrinterList ListPrinters() {
    PrinterList list;
    cups_dest_t* dests = nullptr;
    // Allocates the array, which is freed below with the same count.
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    // Zero destinations is a failure only when the server was unreachable; otherwise it is an
    // answered, empty list.
    if (count == 0 && ServerDown()) {
        list.error = ServerDownText();
        return list;
    }
    list.answered = true;
    for (int i = 0; i < count; ++i) {
        // A printer's instances (name/instance) are the user's presets, not printers.
        if (dests[i].instance) continue;
        list.names.emplace_back(dests[i].name);
        if (dests[i].is_default) list.defaultName = dests[i].name;
    }
    cupsFreeDests(count, dests);
    return list;
}

PrinterState AskPrinter(const std::string& name, const std::string& paper) {
    // A null result means the server or printer did not answer. The text adds the server message
    // only when the server was down.
    const Ipp attributes = PrinterAttributes(name);
    if (!attributes)
        return {.refusal = PrinterText(name) + " jest niedostępna." +
                           (ServerDown() ? " " + ServerDownText() : ""),
                .paper = {}};
    ipp_attribute_t* accepting =
        ippFindAttribute(attributes.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A missing accepting attribute is taken as accepting.
    if (accepting && !ippGetBoolean(accepting, 0))
        return {.refusal = NotAccepting(name, Text(attributes.get(), "printer-state-message")),
                .paper = {}};
    const Destination dest(name);
    // A paper asked for by name must be one the printer knows; there is no fallback to the
    // default.
    if (!paper.empty()) {
        if (const auto size = dest.Media(paper.c_str()))
            return {.refusal = {}, .paper = PaperOf(*size)};
        return {.refusal = PrinterText(name) + " nie drukuje na papierze " + paper + ".",
                .paper = {}};
    }
    PrinterState state{.refusal = {}, .paper = DefaultPaper(dest, attributes.get())};
    // A zero or negative size, such as DefaultPaper's empty layout, becomes a refusal, while the
    // paper is still returned.
    if (state.paper.width <= 0 || state.paper.height <= 0)
        state.refusal = PrinterText(name) + " nie podaje swojego papieru.";
    return state;
}

PaperList ListPapers(const std::string& name) {
    PaperList list;
    const Ipp attributes = PrinterAttributes(name);
    // For an unreachable printer the list is empty and byDefault stays -1.
    if (!attributes) return list;
    const Destination dest(name);
    const PaperLayout byDefault = DefaultPaper(dest, attributes.get());
    for (int i = 0; i < dest.MediaCount(); ++i) {
        const auto size = dest.MediaAt(i);
        if (!size) continue;
        const PaperLayout paper = PaperOf(*size);
        // The default is found by its name, or by its size where the printer gives none.
        const bool same = byDefault.name.empty() ? std::abs(paper.width - byDefault.width) < 1 &&
                                                       std::abs(paper.height - byDefault.height) < 1
                                                 : paper.name == byDefault.name;
        // Only the first match is marked as the default; a later paper with the same name or size
        // is listed but not marked. For example, an unnamed default of 595.3 × 841.9 points
        // matches a listed paper whose sides each differ by less than one point.
        if (same && list.byDefault < 0) list.byDefault = static_cast<int>(list.papers.size());
        list.papers.push_back(paper);
    }
    return list;
}

std::string SubmitPdf(const std::string& name, const std::string& pdf, const std::string& title,
                      const std::function<bool()>& keep) {
    // With 0 options the job takes the printer's defaults. The job id is positive on success and 0
    // on failure.
    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, name.c_str(), pdf.c_str(), title.c_str(), 0, nullptr);
    // Read at once, before any later request replaces them.
    const ipp_status_t status = cupsLastError();
    const std::string said = cupsLastErrorString() ? cupsLastErrorString() : "";
    ::unlink(pdf.c_str());
    // keep is asked only after the server took the job. A job that is no longer wanted is
    // cancelled, and nothing is reported.
    if (job > 0 && !keep()) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
        return {};
    }
    // A job that is still wanted is checked once more, so an immediate abort or cancel reaches the
    // user.
    if (job > 0) return JobOutcome(name, job);
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        // A fresh attribute request is made only to fetch the printer's state message for the
        // refusal.
        const Ipp attributes = PrinterAttributes(name);
        return NotAccepting(name,
                            attributes ? Text(attributes.get(), "printer-state-message") : "");
    }
    if (status == IPP_STATUS_ERROR_NOT_FOUND) return PrinterText(name) + " jest niedostępna.";
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return PrinterText(name) + " jest niedostępna. " + ServerDownText(said);
    // Any other failure shows the saved libcups message as it is.
    return PrinterText(name) + " nie przyjęła zadania (" + said + ").";
}

}  // namespace kord
