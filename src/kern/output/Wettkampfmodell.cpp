/*
 * Reads a competition folder into one object and keeps it in step with later changes. Reading goes
 * on past files that fail: their errors are stored and raised when the data is asked for. The list
 * basis is derived from the stored facts and the kept definitions, so whatever changes one of
 * these builds it again. Saving writes the file first and then updates the model.
 */
#include "kern/output/Wettkampfmodell.h"

#include <QDir>
#include <QFileInfo>

#include "kern/data/Bemerkungen.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/dsv/DsvListe.h"
#include "kern/lenex/LenexDatei.h"
#include "kern/lenex/Lenexausschreibung.h"

namespace {

// No value means there is no such file; a file that fails to read still gives a value, with its
// path and Lesbar false.
std::optional<Wettkampfmodell::Ausschreibung> LiesKopie(const QString& pfad) {
  if (!QFileInfo(pfad).isFile()) return std::nullopt;
  Wettkampfmodell::Ausschreibung a;
  a.Pfad = pfad;
  try {
    DsvListe liste = DsvListe::LeseDatei(pfad);
    a.Definition = Wettkampfdefinition::Aus(liste);
    a.Lesbar = true;
    a.Fehlerfrei = !liste.HatFehler();
  } catch (const DateiFehler&) {
  }
  return a;
}

std::optional<Wettkampfmodell::LenexAusschreibung> LiesLenexKopie(const QString& pfad) {
  if (!QFileInfo(pfad).isFile()) return std::nullopt;
  Wettkampfmodell::LenexAusschreibung a;
  a.Pfad = pfad;
  try {
    const LenexDatei datei = LenexDatei::LeseDatei(pfad);
    QList<DsvBefund> befunde = datei.Befunde();
    // A file with errors is not converted: it counts as readable but keeps an empty Definition.
    if (!datei.HatFehler()) {
      a.Definition = LenexAlsDefinition(datei, befunde);
      if (!datei.Veranstaltungen().isEmpty()) a.Veranstaltung = datei.Veranstaltungen().first();
      a.Pflichtzeitlisten = datei.Pflichtzeitlisten();
      a.Datei = datei;
    }
    a.Lesbar = true;
    // The conversion was given this list as well, so anything it adds counts along with the file's
    // own findings.
    a.Fehlerfrei = !DsvBefund::HatFehler(befunde);
  } catch (const DateiFehler&) {
  }
  return a;
}

}  // namespace

Wettkampfmodell Wettkampfmodell::Lies(const QString& ordner) { return Lies(Wettkampfordner(ordner)); }

Wettkampfmodell Wettkampfmodell::Lies(const Wettkampfordner& ordner) {
  Wettkampfmodell m;
  m.m_Ordner = ordner.Ordner();
  m.m_Pfade = ordner.Pfade();
  const Dateipfade& p = m.m_Pfade;
  m.Veranstaltungsdatei = Satzbestand<TVeranstaltung>::Lies(p.Veranstaltung);
  m.Wettkampfdatei = Satzbestand<TWettkampf>::Lies(p.Wettkampf);
  m.Meldegelddatei = Satzbestand<TMeldegeld>::Lies(p.Meldegeld);
  m.Vereinsdatei = Satzbestand<TVerein>::Lies(p.Verein);
  m.Einzeldatei = Satzbestand<TEinzelmeldung>::Lies(p.EMeldung);
  m.Staffeldatei = Satzbestand<TStaffelmeldung>::Lies(p.SMeldung);
  m.Kampfrichterdatei = Satzbestand<TKampfrichter>::Lies(p.Kari);
  if (QFileInfo::exists(p.Bemerk)) try {
      m.m_Bemerkungen = Bemerkungen::Lese(p.Bemerk);
    } catch (const DateiFehler& e) {
      m.m_Bemerkungsfehler = e;
    }
  try {
    m.m_Beine = Staffelpersonen::Lese(p.Staffelpersonen);
  } catch (const DateiFehler& e) {
    m.m_Beinfehler = e;
  }
  m.m_Angabendatei = Listenangaben::Datei(m.m_Ordner);
  m.m_Angaben = Listenangaben::LiesDatei(m.m_Angabendatei);
  for (const QString& pfad : {p.AusschreibungDsv8, p.AusschreibungDsv7}) {
    std::optional<Ausschreibung> kopie = LiesKopie(pfad);
    if (!kopie) continue;
    // The two may differ: with an erroneous .dsv8 beside a .dsv7 without error, m_Kopie is the
    // first and m_Gueltig the second.
    if (!m.m_Kopie) m.m_Kopie = kopie;
    if (kopie->Lesbar && kopie->Fehlerfrei && !m.m_Gueltig) m.m_Gueltig = kopie;
  }
  m.m_LenexKopie = LiesLenexKopie(p.AusschreibungLenex);
  // Has to come last, as it draws on m_Angaben, m_Gueltig and m_LenexKopie.
  m.BildeGrundlage();
  return m;
}

QString Wettkampfmodell::Bahnlaenge() const {
  // A readable DSV copy answers even when it holds errors; the Lenex copy is asked only if there
  // is none or it cannot be read.
  if (m_Kopie && m_Kopie->Lesbar) return m_Kopie->Definition.Bahnlaenge;
  return m_LenexKopie && m_LenexKopie->Lesbar ? m_LenexKopie->Definition.Bahnlaenge : QString();
}

void Wettkampfmodell::SetzeLenexKopie(std::optional<LenexAusschreibung> kopie) {
  m_LenexKopie = std::move(kopie);
  BildeGrundlage();
}

void Wettkampfmodell::SetzeOrdner(const QString& ordner) {
  m_Ordner = ordner;
  // One closing slash goes, but the root "/" stays.
  if (m_Ordner.size() > 1 && m_Ordner.endsWith(QLatin1Char('/'))) m_Ordner.chop(1);
  m_Pfade = Dateipfade::Binde(m_Ordner);
  m_Angabendatei = Listenangaben::Datei(m_Ordner);
}

void Wettkampfmodell::SetzeAngaben(const Listenangaben& angaben) {
  m_Angaben = angaben;
  BildeGrundlage();
}

void Wettkampfmodell::SetzeKopie(std::optional<Ausschreibung> kopie) {
  m_Kopie = kopie;
  // Here the one copy fills both places, so it is either valid itself or there is no valid one.
  m_Gueltig = kopie && kopie->Lesbar && kopie->Fehlerfrei ? kopie : std::nullopt;
  BildeGrundlage();
}

void Wettkampfmodell::BildeGrundlage() {
  std::optional<Wettkampfdefinition> definition;
  if (m_Gueltig)
    definition = m_Gueltig->Definition;
  else if (m_LenexKopie && m_LenexKopie->Lesbar && m_LenexKopie->Fehlerfrei)
    definition = m_LenexKopie->Definition;
  m_Grundlage = Listengrundlage::Aus(m_Angaben, definition);
}

int Wettkampfmodell::EigeneListen() const {
  // a folder made from a Lenex invitation answers in Lenex
  if (!m_Kopie) return m_LenexKopie ? Listen::Lenex : Listen::Dsv5;
  // Only the file's suffix counts here, so an unreadable copy decides the format too.
  return QFileInfo(m_Kopie->Pfad).suffix().compare(QLatin1String("dsv7"), Qt::CaseInsensitive) == 0 ? Listen::Dsv7
                                                                                                    : Listen::Dsv8;
}

// 0 stands for no choice by the club.
int Wettkampfmodell::GewaehlteListen() const { return m_Angaben.Gewaehlt != 0 ? m_Angaben.Gewaehlt : EigeneListen(); }

void Wettkampfmodell::SpeichereAngaben(const Listenangaben& angaben) {
  angaben.Schreibe(m_Ordner);
  SetzeAngaben(angaben);
}

void Wettkampfmodell::SpeichereSchwimmer(const QList<TEinzelmeldung>& schwimmer) {
  // If the replacement throws, Einzeldatei still holds the old swimmers.
  ErsetzeDatei(m_Pfade.EMeldung, m_Pfade.EMeldungTmp, schwimmer);
  Einzeldatei = Satzbestand<TEinzelmeldung>::Aus(m_Pfade.EMeldung, schwimmer);
}

const QStringList& Wettkampfmodell::Bemerkungen() const {
  // Raised at every call until SetzeBemerkungen clears it.
  if (m_Bemerkungsfehler) throw *m_Bemerkungsfehler;
  return m_Bemerkungen;
}

void Wettkampfmodell::SetzeBemerkungen(const QStringList& zeilen) {
  m_Bemerkungen = zeilen;
  m_Bemerkungsfehler.reset();
}

const QList<Staffelperson>& Wettkampfmodell::Beine() const {
  if (m_Beinfehler) throw *m_Beinfehler;
  return m_Beine;
}

void Wettkampfmodell::SetzeBeine(const QList<Staffelperson>& beine) {
  m_Beine = beine;
  m_Beinfehler.reset();
}

void Wettkampfmodell::SpeichereBemerkungen(const QStringList& zeilen) {
  // Before :: the name means the class that handles the file, not the member function.
  Bemerkungen::Schreibe(m_Pfade.Bemerk, zeilen);
  SetzeBemerkungen(zeilen);
}
