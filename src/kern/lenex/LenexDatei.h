#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "kern/dsv/DsvBefund.h"
#include "kern/lenex/Lenex.h"

// A Lenex 3 file (".lef", or the zipped ".lxf" holding one), read in one pass with
// QXmlStreamReader into the structures of Lenex.h, leniently: any 3.x version, any
// layout, attributes it does not know. It tells as a finding with the XML line what it
// cannot take (the line where the start tag ends): an element out of its place, a required value missing, a value of
// the wrong form or outside its list (warnings; the value or element is left out); a file that is not well-formed XML,
// not UTF-8, not Lenex 3, or a bad archive (errors). It never throws on content, only when the file cannot be read at
// all.
class LenexDatei {
 public:
  // Unpacked, a Lenex file larger than this is no meet's.
  static constexpr qint64 MaxGroesse = 64 * 1024 * 1024;

  // Reads the file; zip content (whatever the name) is unpacked. Throws DateiFehler
  // when it cannot be opened or read, is not a regular file or is larger than MaxGroesse.
  static LenexDatei LeseDatei(const QString& pfad);
  // The same from bytes (a file's content, packed or not).
  static LenexDatei AusBytes(const QByteArray& bytes);
  // Whether the file at `pfad` is one to read as Lenex: by name (.lef, .lxf), by content
  // (XML: '<' after a byte order mark and blanks), or a zip whose first file is a .lef.
  static bool Erkennt(const QString& pfad);

  const QString& Version() const { return m_Version; }
  const LenexHersteller& Hersteller() const { return m_Hersteller; }
  const QList<LenexVeranstaltung>& Veranstaltungen() const { return m_Veranstaltungen; }
  const QList<LenexPflichtzeitliste>& Pflichtzeitlisten() const { return m_Pflichtzeitlisten; }

  const QList<DsvBefund>& Befunde() const { return m_Befunde; }
  bool HatFehler() const { return DsvBefund::HatFehler(m_Befunde); }
  void Melde(int zeile, DsvBefund::Art art, DsvBefund::Grundtext grund);

  // The XML as read, unpacked: what a folder keeps of it.
  const QByteArray& Inhalt() const { return m_Inhalt; }

 private:
  friend class LenexLeser;
  void Entpacke(const QByteArray& zip);
  bool IstUtf8();

  QByteArray m_Inhalt;
  QString m_Version;
  LenexHersteller m_Hersteller;
  QList<LenexVeranstaltung> m_Veranstaltungen;
  QList<LenexPflichtzeitliste> m_Pflichtzeitlisten;
  QList<DsvBefund> m_Befunde;
};
