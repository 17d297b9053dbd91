#include "druck/Druckwerkzeug.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "kern/output/Druckfehler.h"

namespace {

constexpr qreal Einheiten = 300.0;  // layout units per inch
constexpr int Stiftbreite = 6;
constexpr int Eckenellipse = 50;

// Cell height (ascent + descent) of Arial per pixel of its em, as the printer
// asks for fonts by cell height.
qreal ZellenJeEm() {
  static const qreal faktor = [] {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(2048);
    const QFontMetricsF m(f);
    return (m.ascent() + m.descent()) / 2048.0;
  }();
  return faktor;
}

// The logo's frame and its three block letters Q, E and L, as rectangles
// (left, top, right, bottom) in layout units at the top left of the page.
struct Block {
  int x1, y1, x2, y2;
};
constexpr Block Logobloecke[] = {
    // frame
    {100, 70, 539, 80},
    {100, 247, 539, 257},
    {100, 70, 110, 257},
    {529, 70, 539, 257},
    // Q: a square ring with a stepped tail through its lower right corner
    {130, 100, 250, 126},
    {130, 201, 250, 227},
    {130, 100, 156, 227},
    {224, 100, 250, 227},
    {194, 171, 224, 201},
    {238, 215, 270, 245},
    // E
    {290, 100, 316, 227},
    {290, 100, 390, 126},
    {290, 151, 372, 176},
    {290, 201, 390, 227},
    // L
    {420, 100, 446, 227},
    {420, 201, 510, 227},
};
constexpr int LogoVersatz = 1760;  // the second logo at x 1860 .. 2299

}  // namespace

Druckkontext::Druckkontext(QPainter& maler, QString titel, QString ziel, bool pdf)
    : m_Maler(maler),
      m_Titel(std::move(titel)),
      m_Ziel(std::move(ziel)),
      m_Pdf(pdf),
      m_FaktorX(maler.device()->logicalDpiX() / Einheiten),
      m_FaktorY(maler.device()->logicalDpiY() / Einheiten) {
  m_Maler.setBackgroundMode(Qt::TransparentMode);
  Grundschrift();
}

int Druckkontext::DruckX(int x) const { return qRound(m_FaktorX * x); }
int Druckkontext::DruckY(int y) const { return qRound(m_FaktorY * y); }

void Druckkontext::Grundschrift() {
  m_Schrift = QFont(QStringLiteral("Arial"));
  m_Schrift.setWeight(QFont::Normal);
  m_Schrift.setItalic(false);
  m_Schrift.setUnderline(false);
  m_Schrift.setStrikeOut(false);
  // the printer spaces characters by their widths alone, the same on every device
  m_Schrift.setKerning(false);
  m_Schrift.setHintingPreference(QFont::PreferNoHinting);
  m_Hoehe = 45;
  Waehle();
}

void Druckkontext::SchriftHoehe(int hoehe) {
  m_Hoehe = hoehe;
  Waehle();
}

void Druckkontext::SchriftFett() {
  m_Schrift.setWeight(QFont::Bold);
  Waehle();
}

void Druckkontext::SchriftNormal() {
  m_Schrift.setWeight(QFont::Normal);
  Waehle();
}

void Druckkontext::Unterstreichen(bool an) {
  m_Schrift.setUnderline(an);
  Waehle();
}

void Druckkontext::Waehle() {
  m_Schrift.setPixelSize(std::max(1, qRound(DruckY(m_Hoehe) / ZellenJeEm())));
  m_Maler.setFont(m_Schrift);
}

void Druckkontext::SchwarzerStift() {
  m_Maler.setPen(QPen(Qt::black, DruckX(Stiftbreite), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  m_Maler.setBrush(Qt::NoBrush);
}

qreal Druckkontext::Links(int x, const QString& text) const {
  const qreal breite = QFontMetricsF(m_Maler.font(), m_Maler.device()).horizontalAdvance(text);
  switch (m_Ausrichtung) {
    case Ausrichtung::Mitte: return DruckX(x) - breite / 2;
    case Ausrichtung::Rechts: return DruckX(x) - breite;
    case Ausrichtung::Links: break;
  }
  return DruckX(x);
}

void Druckkontext::Zeichne(qreal links, int y, const QString& text) {
  const QFontMetricsF m(m_Maler.font(), m_Maler.device());
  // Qt places text on its baseline; the layout gives the top of the cell
  m_Maler.drawText(QPointF(links, DruckY(y) + m.ascent()), text);
}

int Druckkontext::Breite(const QString& text) const {
  return int(std::ceil(QFontMetricsF(m_Maler.font(), m_Maler.device()).horizontalAdvance(text) / m_FaktorX));
}

void Druckkontext::DruckeText(int x, int y, const QString& text) { Zeichne(Links(x, text), y, text); }

void Druckkontext::DruckeTextBegrenzt(int x, int y, int rechts, const QString& text) {
  const QFontMetricsF m(m_Maler.font(), m_Maler.device());
  // The clip is reckoned in device pixels throughout: the font cell is a pixel height.
  const QRectF rand(DruckX(x), DruckY(y), DruckX(rechts) - DruckX(x), m.ascent() + m.descent());
  qsizetype passt = text.size();
  while (passt > 0 && m.horizontalAdvance(text.left(passt)) > rand.width()) --passt;
  m_Maler.save();
  m_Maler.setClipRect(rand, Qt::IntersectClip);
  Zeichne(rand.left(), y, text.left(passt));
  m_Maler.restore();
}

void Druckkontext::DruckeTextTab(int x, int y, const QString& text) {
  const QFontMetricsF m(m_Maler.font(), m_Maler.device());
  const qreal stopp = 8 * m.averageCharWidth();
  qreal links = DruckX(x);
  const QStringList stuecke = text.split(QLatin1Char('\t'));
  for (qsizetype i = 0; i < stuecke.size(); ++i) {
    if (i > 0 && stopp > 0) links = (std::floor(links / stopp) + 1) * stopp;
    Zeichne(links, y, stuecke[i]);
    links += m.horizontalAdvance(stuecke[i]);
  }
}

void Druckkontext::DruckeZahl(int x, int y, int zahl) { DruckeText(x, y, QString::number(zahl)); }

void Druckkontext::DruckeLinie(int x1, int y1, int x2, int y2) {
  m_Maler.drawLine(QPointF(DruckX(x1), DruckY(y1)), QPointF(DruckX(x2), DruckY(y2)));
}

void Druckkontext::DruckeRundrechteck(int x1, int y1, int x2, int y2) {
  m_Maler.save();
  m_Maler.setBrush(Qt::NoBrush);
  m_Maler.drawRoundedRect(QRectF(QPointF(DruckX(x1), DruckY(y1)), QPointF(DruckX(x2), DruckY(y2))),
                          DruckX(Eckenellipse) / 2.0, DruckY(Eckenellipse) / 2.0);
  m_Maler.restore();
}

void Druckkontext::DruckeLogo() {
  for (int versatz : {0, LogoVersatz})
    for (const Block& b : Logobloecke)
      m_Maler.fillRect(
          QRectF(QPointF(DruckX(b.x1 + versatz), DruckY(b.y1)), QPointF(DruckX(b.x2 + versatz), DruckY(b.y2))),
          Qt::black);
  m_Maler.setBrush(Qt::NoBrush);
}

void Druckkontext::NeueSeite() {
  auto* seiten = dynamic_cast<QPagedPaintDevice*>(m_Maler.device());
  if (!seiten || !seiten->newPage()) throw DruckFehler(m_Titel, m_Ziel, m_Pdf, DruckFehler::Schritt::NeueSeite);
}
