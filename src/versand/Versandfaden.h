#pragma once
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

#include "versand/Versandlauf.h"

class QThread;

// The e-mails of one shipping, sent one after the other on a thread of their own,
// so that the window stays responsive; the status log reaches the window as it grows.
class Versandfaden : public QObject {
  Q_OBJECT
 public:
  struct Ergebnis {
    int Gesendet = 0;
    int Fehlgeschlagen = 0;
    int ErsterFehler = 0;  // code of the first failure, 0 when none
    bool Abgebrochen = false;
    bool AnmeldungAbgelehnt = false;  // the password was refused
  };

  explicit Versandfaden(QObject* eltern = nullptr);
  // Cancels a sending still under way and waits for its end.
  ~Versandfaden() override;

  // Sends to each receiver in turn; the log starts empty.
  void Starte(const Versandangaben& angaben, const QStringList& empfaenger);
  // Ends the exchange under way at once; the mails not yet begun are not sent.
  void Abbrechen();
  bool Laeuft() const { return m_Faden != nullptr; }
  // Valid once Fertig was signalled.
  const Ergebnis& Stand() const { return m_Ergebnis; }
  const QStringList& Zeilen() const { return m_Zeilen; }

 signals:
  void Protokoll(const QStringList& zeilen);
  void Fertig();

 private:
  void Beende();

  QThread* m_Faden = nullptr;
  std::shared_ptr<Versandabbruch> m_Abbruch;
  Ergebnis m_Ergebnis;
  QStringList m_Zeilen;
};
