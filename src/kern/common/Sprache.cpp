/*
 * Picks one of three wordings by a language letter. The choice is held in the global
 * Programm::Sprache, which Text reads at each call, so a change shows in the next text fetched;
 * Qt's own dialogs change only through LadeQtUebersetzung.
 */
#include "kern/common/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Programm {
char Sprache = 0;
}  // namespace Programm

char Sprachkennung() { return Programm::Sprache ? Programm::Sprache : 'E'; }

const QString& Sprachtext::In(char sprache) const {
  switch (sprache) {
    case 'D': return D;
    case 'F': return F;
    default: return E;
  }
}

const QString& Sprachtext::Text() const { return In(Programm::Sprache); }

QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch) {
  return Sprachtext(deutsch, englisch, franzoesisch).Text();
}

QString NachSprache(char sprache, const char* deutsch, const char* englisch, const char* franzoesisch) {
  return Sprachtext(deutsch, englisch, franzoesisch).In(sprache);
}

char SpracheDesOrts(const QLocale& ort) {
  switch (ort.language()) {
    case QLocale::German: return 'D';
    case QLocale::French: return 'F';
    default: return 'E';
  }
}

char Systemsprache() { return SpracheDesOrts(QLocale::system()); }

void LadeQtUebersetzung(char sprache) {
  // Holds the one translator installed from here. It is removed and deleted before another is
  // loaded, so that a change to 'E' leaves none behind.
  static QTranslator* geladen = nullptr;
  if (geladen) {
    QCoreApplication::removeTranslator(geladen);
    delete geladen;
    geladen = nullptr;
  }
  if (sprache != 'D' && sprache != 'F') return;  // Qt's own texts are English
  auto* neu = new QTranslator;
  const QString name = sprache == 'D' ? QStringLiteral("qt_de") : QStringLiteral("qt_fr");
  // geladen may point only to an installed translator; when loading or installing fails, the new
  // one is deleted and Qt's texts stay English.
  if (neu->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && QCoreApplication::installTranslator(neu))
    geladen = neu;
  else
    delete neu;
}
