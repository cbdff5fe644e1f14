#include "qt/FontDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHash>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRawFont>
#include <QStringListModel>
#include <algorithm>
#include <functional>

#include "platform/QtString.h"
#include "qt/DialogParent.h"
#include "qt/PropertySync.h"
#include "qt/QtHost.h"

namespace kord {

// A face the report may be set in: an installed face, not a name that stands for another
// ("Sans Serif"), with TrueType outlines (a "glyf" table, which Type 1, CFF and bitmap faces
// lack) and every letter of Polish, which no symbol or dingbat face has.
bool TrueTypePolishFace(const QString& family) {
    static QHash<QString, bool> known;
    if (const auto it = known.constFind(family); it != known.constEnd()) return *it;
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    // The list names a face made by more than one foundry "Family [Foundry]".
    bool usable = raw.isValid() && !raw.fontTable("glyf").isEmpty() &&
                  raw.familyName().compare(family.section(QStringLiteral(" ["), 0, 0),
                                           Qt::CaseInsensitive) == 0;
    for (const QChar c : QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż"))
        usable = usable && raw.supportsCharacter(c);
    known.insert(family, usable);
    return usable;
}

namespace {

// The font dialog offers only TrueType faces that write Polish and only the sizes between its
// limits: the others are left out of the family and size lists, and a font outside them cannot
// be confirmed.
class LimitedFontDialog : public QFontDialog {
  public:
    LimitedFontDialog(const QFont& initial, int minSize, int maxSize, QWidget* parent)
        : QFontDialog(parent), min_(minSize), max_(maxSize) {
        // Qt's own dialog everywhere: a platform one would not keep to the limits.
        setOption(QFontDialog::DontUseNativeDialog);
        for (auto* edit : findChildren<QLineEdit*>())
            if (qobject_cast<const QIntValidator*>(edit->validator()))
                edit->setValidator(new QIntValidator(minSize, maxSize, edit));
        for (auto* list : findChildren<QListView*>()) {
            // The family list is the one of installed families, the size list the one of numbers.
            auto* model = qobject_cast<QStringListModel*>(list->model());
            if (!model) continue;
            if (IsFamilyList(model->stringList())) {
                KeepOnly(list, model, TrueTypePolishFace);
                connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                        [list](const QModelIndex& current, const QModelIndex& previous) {
                            SkipHidden(*list, current, previous);
                        });
            } else if (IsSizeList(model->stringList())) {
                KeepOnly(list, model,
                         [this](const QString& size) { return Within(size.toDouble()); });
            }
        }
        connect(this, &QFontDialog::currentFontChanged, this, &LimitedFontDialog::UpdateOk);
        setCurrentFont(initial);
        UpdateOk();
    }

    void done(int result) override {
        if (result == QDialog::Accepted && !Allowed(currentFont())) return;
        QFontDialog::done(result);
    }

  private:
    // Hides the rows whose text `shown` refuses, again each time the dialog fills the list anew
    // (a change of writing system, family or style).
    void KeepOnly(QListView* list, QStringListModel* model,
                  const std::function<bool(const QString&)>& shown) {
        const auto hide = [list, model, shown] {
            const QStringList items = model->stringList();
            for (int row = 0; row < items.size(); ++row)
                list->setRowHidden(row, !shown(items[row]));
        };
        connect(model, &QAbstractItemModel::modelReset, this, hide);
        hide();
    }
    // Keys (Home, End, a typed letter) may land on a hidden row: the nearest shown one is taken
    // instead, in the direction of the move first.
    static void SkipHidden(QListView& list, const QModelIndex& current,
                           const QModelIndex& previous) {
        if (!current.isValid() || !list.isRowHidden(current.row())) return;
        const bool up = previous.isValid() && previous.row() > current.row();
        for (const int step : {up ? -1 : 1, up ? 1 : -1})
            for (int row = current.row() + step; row >= 0 && row < list.model()->rowCount();
                 row += step)
                if (!list.isRowHidden(row)) {
                    list.setCurrentIndex(list.model()->index(row, 0));
                    return;
                }
    }
    static bool IsFamilyList(const QStringList& items) {
        const QStringList installed = QFontDatabase::families();
        return !items.isEmpty() && std::all_of(items.begin(), items.end(), [&](const QString& f) {
            return installed.contains(f);
        });
    }
    bool Allowed(const QFont& font) const {
        return Within(font.pointSizeF()) && TrueTypePolishFace(font.family());
    }
    static bool IsSizeList(const QStringList& items) {
        bool numbers = !items.isEmpty();
        for (const QString& item : items) {
            bool number = false;
            item.toDouble(&number);
            numbers = numbers && number;
        }
        return numbers;
    }
    bool Within(double size) const { return size >= min_ && size <= max_; }
    void UpdateOk() {
        if (auto* box = findChild<QDialogButtonBox*>())
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                ok->setEnabled(Allowed(currentFont()));
    }

    int min_, max_;
};

}  // namespace

bool RunFontDialog(Font& font, int minSize, int maxSize) {
    const QFont asked = QtFontFor(font);
    // A face the font database does not list (one this system lacks, which Qt substitutes) would
    // make the dialog fall back to another family: it opens on the face that draws the font.
    const QString drawn = QFontInfo(asked).family();
    QFont initial = asked;
    if (!QFontDatabase::families().contains(asked.family())) initial.setFamily(drawn);
    // The dialog finds the style by its name, which Qt would translate for a font without one:
    // it is given the face's own name for the weight and slant asked for.
    for (const QString& style : QFontDatabase::styles(initial.family())) {
        if (QFontDatabase::bold(initial.family(), style) == asked.bold() &&
            QFontDatabase::italic(initial.family(), style) == asked.italic()) {
            initial.setStyleName(style);
            break;
        }
    }
    RestoreBelow restore;
    LimitedFontDialog dialog(initial, minSize, maxSize, DialogParent());
    int result = 0;
    {
        QtHost::NestedLoop nested;
        result = dialog.exec();
    }
    if (result != QDialog::Accepted) return false;
    const QFont chosen = dialog.selectedFont();
    // The model keeps its own name for the face it mapped.
    if (chosen.family() != asked.family() && chosen.family() != drawn)
        font.name = chosen.family().toStdString();
    font.size = chosen.pointSizeF();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    return true;
}

}  // namespace kord
