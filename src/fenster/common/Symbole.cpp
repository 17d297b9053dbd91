/*
 * Paints the message symbols as pixmaps with a transparent ground. ZeichneSymbol sets up the
 * canvas and one circle rectangle that all four symbols are placed by, then hands the painter to a
 * helper or draws the triangle itself.
 */
#include "fenster/common/Symbole.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Breite = 108, Hoehe = 144;  // twice the design size, drawn smoothly

void Zeichen(QPainter& p, const QRectF& r, const QString& text, const QColor& farbe) {
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  // The sign follows its rectangle: a circle 100 high gives letters of 70 pixels.
  f.setPixelSize(int(r.height() * 0.7));
  p.setFont(f);
  p.setPen(farbe);
  p.drawText(r, Qt::AlignCenter, text);
}

// A filled, ringed circle with a white sign in it.
void Kreiszeichen(QPainter& p, const QRectF& kreis, const QColor& fuellung, const QColor& rand, const QString& text) {
  p.setBrush(fuellung);
  p.setPen(QPen(rand, 3));
  p.drawEllipse(kreis);
  Zeichen(p, kreis, text, Qt::white);
}

void Hand(QPainter& p, const QRectF& kreis) {
  p.setBrush(QColor(200, 0, 0));
  p.setPen(QPen(QColor(120, 0, 0), 3));
  p.drawEllipse(kreis);
  // a raised hand: palm, four fingers and the thumb
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  const QPointF m = kreis.center();
  p.drawRoundedRect(QRectF(m.x() - 20, m.y() - 6, 40, 34), 10, 10);
  // Finger lefts run from -20 to 11.5 in steps of 10.5; the last, 8.5 wide, ends at +20, flush
  // with the palm.
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(m.x() - 20 + i * 10.5, m.y() - 34, 8.5, 34), 4, 4);
  QPainterPath daumen;
  daumen.addRoundedRect(QRectF(-5, -18, 10, 30), 5, 5);
  p.save();
  // The origin moves to the palm's left edge first, so the thumb turns about that point and not
  // about the pixmap's corner.
  p.translate(m.x() - 20, m.y() + 8);
  p.rotate(-40);
  p.drawPath(daumen);
  p.restore();
}

}  // namespace

QPixmap ZeichneSymbol(Symbol symbol) {
  QPixmap bild(Breite, Hoehe);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // A square of 100 at (4, 22), centred in 108 x 144; the margin leaves room for the pen.
  const QRectF kreis(4, (Hoehe - Breite) / 2.0 + 4, Breite - 8, Breite - 8);
  switch (symbol) {
    case Symbol::Hand: Hand(p, kreis); break;
    case Symbol::Auskunft: Kreiszeichen(p, kreis, QColor(0, 70, 200), QColor(0, 30, 120), QStringLiteral("i")); break;
    case Symbol::Fragezeichen:
      Kreiszeichen(p, kreis, QColor(51, 204, 102), QColor(0, 100, 40), QStringLiteral("?"));
      break;
    case Symbol::Ausrufezeichen: {
      const QPolygonF dreieck(
          {{Breite / 2.0, kreis.top()}, {kreis.right(), kreis.bottom()}, {kreis.left(), kreis.bottom()}});
      p.setBrush(QColor(255, 210, 0));
      p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolygon(dreieck);
      // Moved down into the wide part of the triangle; the rectangle shrinks to 78, the sign to 54
      // pixels.
      Zeichen(p, kreis.adjusted(0, 22, 0, 0), QStringLiteral("!"), Qt::black);
      break;
    }
  }
  return bild;
}
