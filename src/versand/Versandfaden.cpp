/*
 * Runs the mails of one sending on a worker thread and reports back by signals. Starte creates the
 * cancel object and the thread; the worker calls SendeEmail per receiver and fills the result.
 * Beende then clears m_Faden and signals Fertig, and until that has happened a further Starte does
 * nothing.
 */
#include "versand/Versandfaden.h"

#include <QThread>

#include "versand/Mailmaschine.h"
#include "versand/Statuslog.h"
#include "versand/Versandabbruch.h"

Versandfaden::Versandfaden(QObject* eltern) : QObject(eltern) {}

Versandfaden::~Versandfaden() {
  if (!m_Faden) return;
  Abbrechen();
  m_Faden->wait();
  delete m_Faden;
}

void Versandfaden::Starte(const Versandangaben& angaben, const QStringList& empfaenger) {
  if (m_Faden) return;
  m_Ergebnis = {};
  m_Zeilen.clear();
  // A new object for each run, so an earlier cancel cannot stop this one.
  m_Abbruch = std::make_shared<Versandabbruch>();
  Versandangaben a = angaben;
  a.Abbruch = m_Abbruch;
  // the thread writes the result and the log only; the window reads them after Fertig
  m_Faden = QThread::create([this, a, empfaenger] {
    Statuslog log;
    const auto melde = [this, &log] { emit Protokoll(log.Zeilen()); };
    log.ZeileBeendet = [&melde](const QString&) { melde(); };
    for (const QString& an : empfaenger) {
      if (a.Abbruch->Ausgeloest()) break;
      int code = 0;
      if (SendeEmail(a, an, log, melde, &code)) {
        ++m_Ergebnis.Gesendet;
        continue;
      }
      ++m_Ergebnis.Fehlgeschlagen;
      if (code == Mailmaschine::AnmeldungAbgelehnt) m_Ergebnis.AnmeldungAbgelehnt = true;
      // A cancelled mail counts as failed but leaves no code, so Ergebnissatz can tell a cancel
      // from an error.
      if (m_Ergebnis.ErsterFehler == 0 && code != Mailmaschine::Abgebrochen) m_Ergebnis.ErsterFehler = code;
    }
    m_Ergebnis.Abgebrochen = a.Abbruch->Ausgeloest();
    m_Zeilen = log.Zeilen();
  });
  connect(m_Faden, &QThread::finished, this, &Versandfaden::Beende);
  m_Faden->start();
}

void Versandfaden::Abbrechen() {
  if (m_Abbruch) m_Abbruch->Ausloesen();
}

void Versandfaden::Beende() {
  if (!m_Faden) return;
  // finished is emitted just before the thread really ends, so wait comes before the deletion.
  m_Faden->wait();
  m_Faden->deleteLater();
  m_Faden = nullptr;
  emit Protokoll(m_Zeilen);
  emit Fertig();
}
