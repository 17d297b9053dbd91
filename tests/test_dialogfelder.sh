#!/usr/bin/env bash
# The check that window classes keep their widgets private, on a header that shows each
# way a widget can stand in a public section and each look-alike that is none.
#   test_dialogfelder.sh SOURCE
set -euo pipefail
QUELLE=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/teil"
cat > "$tmp/src/teil/Fenster.h" <<'H'
#pragma once
#include <QDialog>
#include <QLabel>
#include <array>
#include <functional>

// A widget of this program's own, and a dialog built on a dialog of its own.
class Eigenknopf : public QLabel {
  Q_OBJECT
 public:
  explicit Eigenknopf(QWidget* eltern = nullptr);
};

class Grunddialog : public QDialog {
  Q_OBJECT
 public:
  Grunddialog(const QString& titel, int breite,
              QWidget* eltern = nullptr);  // a parameter, not a member
  QLabel* Beschriftung() const;            // a function
  QPushButton* Knopf(int nummer) const { QPushButton* k = nullptr; return k; }
  std::function<void(int)> Rueckruf;
  QLabel* Offen;
  QLabel *Zwei, *Drei;
  std::array<QLineEdit*, 3> Zeilen{};
  Eigenknopf* Eigen = nullptr;
  QString Text{"QLabel* Kein;"};  // a text, not a declaration

 public slots:
  void Weiter();

 signals:
  void Fertig();

 private:
  QLabel* Privat;

 public:
  QList<QFrame*> Balken;

 protected:
  QLabel* Geschuetzt;
};

class Abgeleitet final : public Grunddialog {
 public:
  using Grunddialog::Grunddialog;
  enum class Art { A, B };
  QComboBox* Auswahl;
};

struct Offenerrahmen : QFrame {
  QLabel* Ohnewort;
};

class Kleinfenster : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Wert READ Wert)
 public:
  QLabel* Gleich;
  int Wert() const;
};

// No widget class: what it holds is no dialog's business here.
class Werkzeug {
 public:
  QLabel* Fremd;
};
H
erwartet="src/teil/Fenster.h:22: Grunddialog declares a widget in a public section: QLabel* Offen;
src/teil/Fenster.h:23: Grunddialog declares a widget in a public section: QLabel *Zwei, *Drei;
src/teil/Fenster.h:24: Grunddialog declares a widget in a public section: std::array<QLineEdit*, 3> Zeilen{};
src/teil/Fenster.h:25: Grunddialog declares a widget in a public section: Eigenknopf* Eigen = nullptr;
src/teil/Fenster.h:38: Grunddialog declares a widget in a public section: QList<QFrame*> Balken;
src/teil/Fenster.h:48: Abgeleitet declares a widget in a public section: QComboBox* Auswahl;
src/teil/Fenster.h:52: Offenerrahmen declares a widget in a public section: QLabel* Ohnewort;
src/teil/Fenster.h:59: Kleinfenster declares a widget in a public section: QLabel* Gleich;"
status=0
gefunden=$("$QUELLE/scripts/pruefe-dialogfelder.py" "$tmp/src") || status=$?
if [ "$gefunden" != "$erwartet" ] || [ "$status" -ne 1 ]; then
  echo "FAIL: exit $status, found:"
  echo "$gefunden"
  echo "expected:"
  echo "$erwartet"
  exit 1
fi
# the program's own headers: none
"$QUELLE/scripts/pruefe-dialogfelder.py" "$QUELLE/src"
