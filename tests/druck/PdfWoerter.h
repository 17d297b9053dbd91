#pragma once
// The words of a PDF file as the real pdftotext -bbox reads them, with their
// boxes converted back into the layout unit of the printouts (1/300 inch from
// the top-left corner of the printable area).
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>

#include "druck/Druckauftrag.h"

struct PdfWort {
  QString text;
  double links, oben, rechts, unten;  // layout units
};
using PdfSeite = QList<PdfWort>;

inline double AlsEinheit(double punkte) { return punkte * 300.0 / 72.0 - PdfRand; }

inline QList<PdfSeite> LiesPdf(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
  p.waitForFinished(20000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression wort(
      QStringLiteral(R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)x"));
  QList<PdfSeite> seiten;
  for (const QString& seite : html.split(QStringLiteral("<page ")).mid(1)) {
    PdfSeite s;
    for (auto it = wort.globalMatch(seite); it.hasNext();) {
      const auto m = it.next();
      QString text = m.captured(5);
      text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
      text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
          .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
      text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
      s.append({text, AlsEinheit(m.captured(1).toDouble()), AlsEinheit(m.captured(2).toDouble()),
                AlsEinheit(m.captured(3).toDouble()), AlsEinheit(m.captured(4).toDouble())});
    }
    seiten.append(s);
  }
  return seiten;
}

// Where a word is anchored: its left end, its middle or its right end.
enum class Anker { Links, Mitte, Rechts };

inline double AnkerX(const PdfWort& w, Anker a) {
  return a == Anker::Links ? w.links : a == Anker::Rechts ? w.rechts : (w.links + w.rechts) / 2;
}

// The word `text` whose anchor and top lie within `toleranz` units of (x, y); null if none.
inline const PdfWort* WortBei(const PdfSeite& seite, const QString& text, double x, double y, Anker a,
                              double toleranz = 2.0) {
  for (const PdfWort& w : seite)
    if (w.text == text && std::abs(AnkerX(w, a) - x) <= toleranz && std::abs(w.oben - y) <= toleranz) return &w;
  return nullptr;
}

// The word `text` on the line at y, wherever it stands on it; null if none.
inline const PdfWort* WortInZeile(const PdfSeite& seite, const QString& text, double y) {
  for (const PdfWort& w : seite)
    if (w.text == text && std::abs(w.oben - y) <= 2.0) return &w;
  return nullptr;
}

// The words whose top lies within 2 units of y, left to right.
inline PdfSeite Zeile(const PdfSeite& seite, double y) {
  PdfSeite z;
  for (const PdfWort& w : seite)
    if (std::abs(w.oben - y) <= 2.0) z.append(w);
  std::sort(z.begin(), z.end(), [](const PdfWort& a, const PdfWort& b) { return a.links < b.links; });
  return z;
}

inline QString Text(const PdfSeite& woerter) {
  QStringList t;
  for (const PdfWort& w : woerter) t << w.text;
  return t.join(QLatin1Char(' '));
}

// For failure messages: the words with their boxes near y.
inline QString Umgebung(const PdfSeite& seite, double y) {
  QStringList t;
  for (const PdfWort& w : seite)
    if (std::abs(w.oben - y) <= 30)
      t << QStringLiteral("%1 [%2..%3 @%4]")
               .arg(w.text)
               .arg(w.links, 0, 'f', 1)
               .arg(w.rechts, 0, 'f', 1)
               .arg(w.oben, 0, 'f', 1);
  return t.join(QStringLiteral(", "));
}
