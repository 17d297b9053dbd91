#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "kern/dsv/DsvBefund.h"

// One element line of a list: NAME:attr;attr;…;
struct DsvElement {
  QString Name;           // upper case
  QStringList Attribute;  // trimmed, in file order
  int Zeile = 0;          // line in the file, from 1

  // The attribute at `position`, counted from 1 after the colon as the federation's
  // tables count; empty when the line has fewer.
  QString Attribut(int position) const;
  int Anzahl() const { return static_cast<int>(Attribute.size()); }
};

// A list of the German swimming federation's formats 7 and 8 (meet definition,
// club entry list, results), read leniently: CR LF or LF, a byte order mark,
// blanks around values, comments "(* … *)" anywhere on a line, the packed
// ".DSV8z" zip. Everything it cannot take is a finding with its line; it never
// throws on content, only when the file cannot be read at all.
class DsvListe {
 public:
  // Reads the file; a name ending in ".dsv8z" (any case) or zip content is unpacked.
  // Throws DateiFehler when the file cannot be opened or read.
  static DsvListe LeseDatei(const QString& pfad);
  // The same from bytes (a file's content, packed or not).
  static DsvListe AusBytes(const QByteArray& bytes);

  // 7 or 8 from the FORMAT line; 0 when it is missing or names another version.
  int Format() const { return m_Format; }
  // The list kind as FORMAT names it, e.g. "Wettkampfdefinitionsliste".
  const QString& Listart() const { return m_Listart; }
  // Whether FORMAT names `art`, compared without regard to case.
  bool IstListart(QStringView art) const;

  // Every element line but FORMAT and DATEIENDE, in file order.
  const QList<DsvElement>& Elemente() const { return m_Elemente; }
  // The elements named `name` (upper case), in file order.
  QList<DsvElement> Elemente(QStringView name) const;
  // The first element named `name`, or nullptr.
  const DsvElement* Erstes(QStringView name) const;

  static constexpr int MaxBefunde = DsvBefund::MaxBefunde;
  const QList<DsvBefund>& Befunde() const { return m_Befunde; }
  bool HatFehler() const;
  // Checks built on the reader add what they find.
  void Melde(int zeile, DsvBefund::Art art, DsvBefund::Grundtext grund);

  // The list's bytes as read, unpacked and without the control characters its lines
  // held (ESC, NUL …; each line that had one is a warning): what a folder keeps of it.
  const QByteArray& Inhalt() const { return m_Inhalt; }

 private:
  void Zerlege();
  void NimmZeile(int nummer, QStringView zeile);
  void Entpacke(const QByteArray& zip);
  QString Text(QStringView text);

  QByteArray m_Inhalt;
  int m_Format = 0;
  QString m_Listart;
  bool m_FormatGesehen = false, m_EndeGesehen = false, m_NachEndeGemeldet = false;
  QList<DsvElement> m_Elemente;
  QList<DsvBefund> m_Befunde;
  // While reading: each distinct name and value once, so that repeated ones share their text.
  QHash<QStringView, QString> m_Texte;
};
