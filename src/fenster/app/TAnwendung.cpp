/*
 * Sets the application's name, connects the syntax messages and loads Qt's texts in the system's
 * language. Event delivery runs inside notify, where a caught exception becomes a beep and an
 * error message.
 */
#include "fenster/app/TAnwendung.h"

#include "fenster/common/Hinweis.h"
#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"

namespace {

void Melde(const QString& text) {
  QApplication::beep();
  ZeigeFehler(text);
}

}  // namespace

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("QEL-Transfer"));
  VerbindeSyntaxmeldung();
  LadeQtUebersetzung(Systemsprache());
}

bool TAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const DateiFehler& f) {
    // Caught ahead of std::exception, so that DateiFehler words its own message in the current
    // language.
    Melde(f.Meldung(Programm::Sprache));
  } catch (const std::exception& f) {
    Melde(NachSprache("Der Vorgang wurde wegen eines Fehlers abgebrochen:\n\n",
                      "The action was stopped by an error:\n\n", "L'action a été arrêtée par une erreur :\n\n") +
          QString::fromLocal8Bit(f.what()));
  }
  return false;
}
