// The 6-byte real of the fee file, against bytes worked out by hand.
#include <QTest>

#include "Testumgebung.h"
#include <cmath>

#include "kern/data/Real48.h"
#include "Testhilfen.h"

namespace {

// Converts doubles to the six-byte real and back, comparing exact values byte for byte and inexact
// ones within a bound. Schreibe and Lies wrap the raw pointer calls in byte arrays; Lies needs at
// least six bytes.
QByteArray Schreibe(double wert) {
  QByteArray b(6, '\0');
  Real48::Schreiben(wert, reinterpret_cast<unsigned char*>(b.data()));
  return b;
}

double Lies(const QByteArray& b) { return Real48::Lesen(reinterpret_cast<const unsigned char*>(b.constData())); }

}  // namespace

class TestReal48 : public QObject {
  Q_OBJECT

 private slots:
  void genau_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<QByteArray>("bytes");
    auto zeile = [](const char* name, double w, const char* hex) {
      QTest::newRow(name) << w << QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    };
    // 2.5 is 1.25 * 2^1. The first byte is the exponent plus 129, so 82; the fraction 0.25 fills
    // the last byte as 0.25 * 128 = 20 hex. A negative sign sets that byte's top bit, giving A0.
    zeile("2.50", 2.5, "82 00 00 00 00 20");
    zeile("-2.50", -2.5, "82 00 00 00 00 A0");
    zeile("1", 1.0, "81 00 00 00 00 00");
    zeile("47.5", 47.5, "86 00 00 00 00 3E");
    zeile("1234567.5", 1234567.5, "95 00 00 3C B4 16");
    zeile("-1234567.5", -1234567.5, "95 00 00 3C B4 96");
    zeile("0", 0.0, "00 00 00 00 00 00");
  }

  void genau() {
    QFETCH(double, wert);
    QFETCH(QByteArray, bytes);
    QCOMPARE_BYTES(Schreibe(wert), bytes);
    QCOMPARE(Lies(bytes), wert);
  }

  void exponentNullIstNull() {
    // A first byte of 0 means zero, whatever the other five hold, even with the sign bit set.
    QCOMPARE(Lies(QByteArray::fromHex("00FFFFFFFFFF")), 0.0);
    QCOMPARE(Lies(QByteArray::fromHex("0012345678A0")), 0.0);
  }

  // Cents are not exact in binary: written and read back they are the nearest value.
  void centsRundenAufDasNaechste() {
    for (double w : {0.1, 4.35, 19.99, 123.45}) {
      const double zurueck = Lies(Schreibe(w));
      // The format stores 39 fraction bits, so this bound is between one and two steps of the last
      // bit.
      QVERIFY2(std::fabs(zurueck - w) <= w * std::ldexp(1.0, -39), qPrintable(QString::number(w)));
      QCOMPARE(QString::number(zurueck, 'f', 2), QString::number(w, 'f', 2));
    }
  }

  void zuGrossOderUnendlich() {
    // The exponent byte ends at FF, so values stay below 2^127, about 1.7e38.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Schreibe(1e40));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Schreibe(INFINITY));
  }
};

QEL_KERNTEST_MAIN(TestReal48)
#include "test_real48.moc"
