/*
 * Paints the pictures with QPainter instead of loading image files. Fahne and Knopfbild return
 * pixmaps of the button size, Titelbild a square of 256 pixels, and small helpers supply the
 * background, the waves and the swimmers. Coordinates are mostly absolute pixels for those sizes,
 * so changing a size means reworking the drawings. QPixmap needs the GUI application object to
 * exist before any of these are called.
 */
#include "fenster/app/Bilder.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int KnopfB = 122, KnopfH = 70;  // twice the 61 x 35 of a button picture

QPixmap Leer(int b, int h, const QColor& grund) {
  QPixmap bild(b, h);
  // A new QPixmap has undefined content until it is filled.
  bild.fill(grund);
  return bild;
}

void Wellen(QPainter& p, const QRectF& r, int anzahl, const QColor& farbe) {
  p.setPen(QPen(farbe, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < anzahl; ++k) {
    // Splits the height into anzahl + 1 equal parts: two waves in a band from 34 with height 36
    // lie at y 46 and 58.
    const double y = r.top() + (k + 1) * r.height() / (anzahl + 1);
    QPainterPath welle(QPointF(r.left(), y));
    // Each curve is 16 wide, bending up and then down. The last may pass the right edge: at width
    // 122 it ends at 128, and the picture's border cuts it off.
    for (double x = r.left(); x < r.right(); x += 16) welle.cubicTo(x + 4, y - 5, x + 12, y + 5, x + 16, y);
    p.drawPath(welle);
  }
}

// A swimmer doing the crawl: head and one arm out of the water.
void Schwimmer(QPainter& p, QPointF kopf, double g, const QColor& kappe) {
  // All lengths grow with `g`: at 10 the head has radius 7 and the hand lies 28 to the right of
  // its centre. The head is painted after the arm and covers its inner end.
  p.setPen(QPen(QColor(230, 180, 140), g * 0.5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath arm(kopf + QPointF(g * 0.6, g * 0.4));
  arm.quadTo(kopf + QPointF(g * 1.6, -g * 1.8), kopf + QPointF(g * 2.8, g * 0.2));
  p.drawPath(arm);
  p.setPen(Qt::NoPen);
  p.setBrush(kappe);
  p.drawEllipse(kopf, g * 0.7, g * 0.7);
}

QPixmap Verein() {
  QPixmap bild = Leer(KnopfB, KnopfH, QColor(235, 240, 255));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // the club's pennant on its pole
  p.setPen(QPen(QColor(90, 60, 30), 4));
  p.drawLine(QPointF(36, 8), QPointF(36, 64));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 20, 40));
  p.drawPolygon(QPolygonF({{38, 10}, {96, 24}, {38, 38}}));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(54, 24), 6, 6);
  return bild;
}

QPixmap Einzel() {
  QPixmap bild = Leer(KnopfB, KnopfH, QColor(120, 190, 240));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // The waves come first so that the swimmer lies over them: the head spans y 33 to 47, across the
  // first wave at 46.
  Wellen(p, QRectF(0, 34, KnopfB, 36), 2, Qt::white);
  Schwimmer(p, QPointF(44, 40), 10, QColor(220, 30, 30));
  return bild;
}

QPixmap Staffel() {
  QPixmap bild = Leer(KnopfB, KnopfH, QColor(120, 190, 240));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(250, 220, 0), 2, Qt::DashLine));
  for (int y : {23, 46}) p.drawLine(0, y, KnopfB, y);
  const QColor kappen[] = {QColor(220, 30, 30), QColor(30, 160, 30), QColor(250, 250, 250)};
  // One swimmer per lane, each 30 further right: heads at y 14, 37 and 60 between the ropes at 23
  // and 46.
  for (int k = 0; k < 3; ++k) Schwimmer(p, QPointF(20 + 30 * k, 14 + 23 * k), 6, kappen[k]);
  return bild;
}

QPixmap Kari() {
  QPixmap bild = Leer(KnopfB, KnopfH, QColor(240, 240, 230));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // a stop watch
  const QPointF m(61, 39);
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(Qt::white);
  p.drawEllipse(m, 26, 26);
  p.setBrush(Qt::black);
  p.drawRect(QRectF(56, 4, 10, 7));
  p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(m, m + QPointF(14, -14));
  p.setPen(QPen(Qt::black, 2));
  // Twelve marks 30 degrees apart. With the origin moved to the centre, the same short line serves
  // for each; restore() undoes the turn, so the angles do not add up.
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.translate(m);
    p.rotate(30 * i);
    p.drawLine(QPointF(0, -22), QPointF(0, -18));
    p.restore();
  }
  return bild;
}

QPixmap Transfer() {
  QPixmap bild = Leer(KnopfB, KnopfH, QColor(240, 240, 230));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // a page of entries, an arrow and the envelope it goes into
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(10, 8, 34, 52));
  for (int y = 18; y < 56; y += 8) p.drawLine(16, y, 38, y);
  p.setBrush(QColor(0, 120, 0));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({{50, 28}, {66, 28}, {66, 20}, {80, 34}, {66, 48}, {66, 40}, {50, 40}}));
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(250, 235, 180));
  p.drawRect(QRectF(84, 20, 32, 28));
  // An open line for the envelope's flap; a polygon would be closed and filled.
  p.drawPolyline(QPolygonF({{84, 20}, {100, 36}, {116, 20}}));
  return bild;
}

QPixmap Info() {
  QPixmap bild = Leer(KnopfB, KnopfH, QColor(240, 240, 230));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 70, 200));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(61, 35), 28, 28);
  QFont f(QStringLiteral("Liberation Serif"));
  f.setBold(true);
  f.setItalic(true);
  // A size in pixels keeps the letter in proportion to the circle whatever the screen's
  // resolution.
  f.setPixelSize(44);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, KnopfB, KnopfH), Qt::AlignCenter, QStringLiteral("i"));
  return bild;
}

QPixmap Exit() {
  QPixmap bild = Leer(KnopfB, KnopfH, QColor(240, 240, 230));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // an open door and the way out
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(120, 80, 40));
  p.drawRect(QRectF(20, 6, 36, 58));
  p.setBrush(QColor(170, 120, 70));
  p.drawPolygon(QPolygonF({{20, 6}, {40, 12}, {40, 70}, {20, 64}}));
  p.setBrush(QColor(200, 0, 0));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({{64, 30}, {86, 30}, {86, 20}, {106, 36}, {86, 52}, {86, 42}, {64, 42}}));
  return bild;
}

}  // namespace

QPixmap Fahne(char sprache) {
  // Not filled beforehand, as each branch below covers the whole area.
  QPixmap bild(KnopfB, KnopfH);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  if (sprache == 'D') {
    const QColor streifen[] = {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)};
    // A stripe is 23.33 high. The extra pixel reaches under the next stripe, which paints over it,
    // so rounding leaves no gap between them.
    for (int i = 0; i < 3; ++i) p.fillRect(QRectF(0, i * KnopfH / 3.0, KnopfB, KnopfH / 3.0 + 1), streifen[i]);
  } else if (sprache == 'F') {
    const QColor streifen[] = {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)};
    for (int i = 0; i < 3; ++i) p.fillRect(QRectF(i * KnopfB / 3.0, 0, KnopfB / 3.0 + 1, KnopfH), streifen[i]);
  } else {
    // Any letter other than 'D' and 'F' ends here, not just 'E'. The order of painting matters:
    // white diagonals, narrower red ones on them, then the white cross and the red cross on top,
    // which leaves 5 pixels of white on each side of the red.
    const QColor blau(1, 33, 105), rot(200, 16, 46);
    p.fillRect(bild.rect(), blau);
    p.setPen(QPen(Qt::white, 14));
    p.drawLine(0, 0, KnopfB, KnopfH);
    p.drawLine(0, KnopfH, KnopfB, 0);
    p.setPen(QPen(rot, 5));
    p.drawLine(0, 0, KnopfB, KnopfH);
    p.drawLine(0, KnopfH, KnopfB, 0);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(KnopfB / 2.0 - 12, 0, 24, KnopfH), Qt::white);
    p.fillRect(QRectF(0, KnopfH / 2.0 - 12, KnopfB, 24), Qt::white);
    p.fillRect(QRectF(KnopfB / 2.0 - 7, 0, 14, KnopfH), rot);
    p.fillRect(QRectF(0, KnopfH / 2.0 - 7, KnopfB, 14), rot);
  }
  return bild;
}

QPixmap Knopfbild(Knopfmotiv motiv) {
  // Without a default, compilers can warn when a new Knopfmotiv has no case. The null pixmap below
  // is left for values outside the enum.
  switch (motiv) {
    case Knopfmotiv::Verein: return Verein();
    case Knopfmotiv::Einzel: return Einzel();
    case Knopfmotiv::Staffel: return Staffel();
    case Knopfmotiv::Kari: return Kari();
    case Knopfmotiv::Transfer: return Transfer();
    case Knopfmotiv::Info: return Info();
    case Knopfmotiv::Exit: return Exit();
  }
  return {};
}

QPixmap Titelbild() {
  QPixmap bild = Leer(256, 256, QColor(0, 110, 190));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // a pool seen from above: lane ropes, a swimmer, and the name
  p.setPen(QPen(QColor(250, 220, 0), 4, Qt::DashLine));
  // Ropes at 64, 128 and 192 make four lanes: the name fills the top one, the waves and the
  // swimmer the third.
  for (int y = 64; y < 256; y += 64) p.drawLine(0, y, 256, y);
  Wellen(p, QRectF(0, 128, 256, 64), 2, QColor(180, 225, 255));
  Schwimmer(p, QPointF(96, 150), 16, QColor(220, 30, 30));
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(56);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 256, 64), Qt::AlignCenter, QStringLiteral("QEL"));
  return bild;
}
