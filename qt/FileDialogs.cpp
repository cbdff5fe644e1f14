#include "qt/FileDialogs.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <memory>

#include "platform/FileIO.h"
#include "platform/QtString.h"
#include "qt/DialogParent.h"
#include "qt/QtHost.h"

namespace kord {

namespace {

QString FilterText(const std::pair<std::string, std::string>& f) {
    QString description = Q(f.first);
    // Qt reads the patterns from the parentheses, separated by spaces.
    QString patterns = Q(f.second).replace(QLatin1Char(';'), QLatin1Char(' '));
    if (description.contains(QLatin1Char('('))) return description;
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

// Why the name cannot be used, for a message: its bytes first, then `refusal`, then what to do;
// empty when it can be used.
QString NameRefusal(const QString& file, const std::string& refusal, const char* then) {
    const std::string why =
        UnreadableName(file)
            ? "Nazwa pliku lub folderu nie jest zapisana w UTF-8, więc nie można jej użyć."
            : refusal;
    if (why.empty()) return {};
    return QFileInfo(file).fileName() + QLatin1Char('\n') + Q(why) + QLatin1Char('\n') +
           QString::fromUtf8(then);
}

// Qt's own file dialog on every desktop, titled: a platform one would close before a refusal.
// A name that cannot be used is refused with its reason, and the dialog stays open for another.
class FileDialogBase : public QFileDialog {
  protected:
    FileDialogBase(QWidget* parent, const QString& title, const QString& folder,
                   const QString& filter, AcceptMode mode)
        : QFileDialog(parent, title, folder, filter) {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(mode);
        setFileMode(mode == AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    }

    // The chosen file, or empty when the dialog should only go on as Qt's does (a folder entered).
    QString Chosen() const {
        const QStringList files = selectedFiles();
        if (files.isEmpty() || QFileInfo(files.first()).isDir()) return {};
        return files.first();
    }

    // False after saying `refusal`, when there is one.
    bool Usable(const QString& refusal) {
        if (refusal.isEmpty()) return true;
        Ask(QMessageBox::Warning, refusal, QMessageBox::Ok);
        return false;
    }

    QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
        QMessageBox box(icon, windowTitle(), text, buttons, this);
        if (buttons & QMessageBox::Yes) box.setDefaultButton(QMessageBox::Yes);
        QtHost::NestedLoop nested;
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};

// Refusals come before Qt's question about replacing a file; naming a file that does not exist
// asks whether to create it.
class SaveDialog : public FileDialogBase {
  public:
    SaveDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
        : FileDialogBase(parent, title, folder, filter, AcceptSave) {}

    void accept() override {
        const QString file = Chosen();
        if (file.isEmpty()) return QFileDialog::accept();
        const SaveTarget target = ReplaceableTarget(file.toStdString());
        if (!Usable(SaveNameRefusal(file, target))) return;
        struct stat st {};
        if (::stat(target.path.c_str(), &st) != 0 &&
            Ask(QMessageBox::Question,
                QFileInfo(file).fileName() +
                    QStringLiteral("\nTen plik nie istnieje.\nCzy utworzyć nowy plik?"),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        QFileDialog::accept();
    }
};

class OpenDialog : public FileDialogBase {
  public:
    OpenDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
        : FileDialogBase(parent, title, folder, filter, AcceptOpen) {}

    void accept() override {
        const QString file = Chosen();
        if (!file.isEmpty() && !Usable(NameRefusal(file, {}, "Proszę wybrać inny plik."))) return;
        QFileDialog::accept();
    }
};

}  // namespace

QString SaveNameRefusal(const QString& file, const SaveTarget& target) {
    return NameRefusal(file, RefusalText(target.refusal), "Proszę podać inną nazwę pliku.");
}

// A name that the dialog shows with U+FFFD stands for bytes that are not UTF-8: it does not name
// the file on the disk, and writing under it would make a file of another name.
bool UnreadableName(const QString& path) {
    for (qsizetype at = path.indexOf(QChar::ReplacementCharacter); at >= 0;
         at = path.indexOf(QChar::ReplacementCharacter, at + 1)) {
        // Each part of the path that holds the mark must be on the disk under exactly its bytes.
        const qsizetype slash = path.indexOf(QLatin1Char('/'), at);
        const QString part = slash < 0 ? path : path.left(slash);
        struct stat st {};
        if (::lstat(QFile::encodeName(part).constData(), &st) != 0) return true;
        if (slash < 0) break;
        at = slash;
    }
    return false;
}

void KeepNoQtSettings() {
    for (const QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStringLiteral("/dev/null"));
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& r) {
    QStringList filters;
    for (const auto& f : r.filters) filters << FilterText(f);
    const QString filter = filters.join(QStringLiteral(";;"));
    RestoreBelow restore;
    QString file;
    {
        QtHost::NestedLoop nested;
        std::unique_ptr<QFileDialog> dialog;
        if (r.save)
            dialog =
                std::make_unique<SaveDialog>(DialogParent(), Q(r.title), Q(r.initialDir), filter);
        else
            dialog =
                std::make_unique<OpenDialog>(DialogParent(), Q(r.title), Q(r.initialDir), filter);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            file = dialog->selectedFiles().first();
    }
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

}  // namespace kord
