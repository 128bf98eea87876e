/*
 * Runs QFileDialog for the open, save and folder prompts and turns the core's CP932 filter string
 * into Qt name filters. OpenFile and SaveFile share RunFileDialog, which starts in the current
 * directory and applies the filters and the default suffix. On save it asks through the installed
 * message box before overwriting an existing file, and reopens the dialog on any answer but yes.
 * Chosen paths come back in QFile's local file-name encoding.
 */
#include "ui/framework/qt_file_prompt.h"

#include "model/keys.h"
#include "platform/message_box.h"
#include "ui/framework/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Paths leave in QFile's local file-name encoding, not CP932 like the other strings here.
std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool RunFileDialog(bool save, const std::string& filterSj, const std::string& defExtSj,
                   const std::string& initialNameSj, std::string& pathOut) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked below, in Japanese
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(QDir::current());
    const QStringList filters = ToQtNameFilters(filterSj);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // QFileDialog wants the suffix without a dot, so leading dots are stripped: ".KXP" becomes
    // "KXP".
    QString suffix = FromSj(defExtSj);
    while (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!initialNameSj.empty()) dialog.selectFile(FromSj(initialNameSj));
    // The loop lets a declined overwrite question reopen the same dialog with the folder and name
    // the user typed. A cancel or an empty selection returns false and leaves pathOut untouched.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        const QString path = dialog.selectedFiles().front();
        if (save && QFileInfo::exists(path)) {
            const std::string question =
                ToSj(QFileInfo(path).fileName() + QString::fromUtf8(" は既に存在します。\n上書きしますか？"));
            if (GetMessageBox()->Show(question, key::Text(key::P_ProgramName),
                                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
                continue;
        }
        pathOut = ToPath(path);
        return true;
    }
}

} // namespace

QStringList ToQtNameFilters(const std::string& filterSj) {
    QStringList out;
    for (const auto& [description, patterns] : SplitFileFilter(filterSj)) {
        QStringList globs;
        // Example: "*.KXP;*.kx2p" yields "*.KXP", "*.kxp", "*.kx2p" and "*.KX2P". Empty pieces
        // between semicolons are skipped and each piece is trimmed.
        for (const QString& p : FromSj(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString glob = p.trimmed();
            globs << glob;
            // Windows matches without case; a file "a.kxp" must show under "*.KXP".
            if (glob.toLower() != glob) globs << glob.toLower();
            if (glob.toUpper() != glob) globs << glob.toUpper();
        }
        // This drops repeats, such as those from "*.kxp;*.KXP", which would otherwise list each
        // spelling twice.
        globs.removeDuplicates();
        out << FromSj(description) + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
    }
    return out;
}

bool CQtFilePrompt::OpenFile(const std::string& filterSj, const std::string& defExtSj,
                             const std::string& initialNameSj, std::string& pathOut) {
    return RunFileDialog(false, filterSj, defExtSj, initialNameSj, pathOut);
}

bool CQtFilePrompt::SaveFile(const std::string& filterSj, const std::string& defExtSj,
                             const std::string& initialNameSj, std::string& pathOut) {
    return RunFileDialog(true, filterSj, defExtSj, initialNameSj, pathOut);
}

// Starts in the current directory like the file prompts; a cancel returns false and leaves pathOut
// untouched.
bool CQtFilePrompt::BrowseFolder(const std::string& titleSj, std::string& pathOut) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt's translation words the rest; the caller's prompt heads the folders.
    dialog.setWindowTitle(QString::fromUtf8("フォルダーの参照"));
    dialog.setLabelText(QFileDialog::LookIn, FromSj(titleSj));
    dialog.setDirectory(QDir::current());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    pathOut = ToPath(dialog.selectedFiles().front());
    return true;
}
