/*
 * Sets the default locale to Japanese on every call. It loads qtbase's Japanese translation from
 * Qt's translations path into a static translator only once.
 */
#include "ui/framework/qt_japanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallJapaneseTranslation() {
    static QTranslator translator;
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Sizes and dates in the file dialogs follow the same locale.
    QLocale::setDefault(japanese);
    // A non-empty translator means an earlier call loaded it, so this returns true without
    // installing it again.
    if (!translator.isEmpty()) return true;
    if (!translator.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
