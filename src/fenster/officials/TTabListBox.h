#pragma once
#include <QList>
#include <QListWidget>

// A list of text lines split at tab characters, shown in columns at one tab stop;
// several lines are selected at once, each click toggling one line.
class TTabListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TTabListBox(QWidget* parent = nullptr);

  // The tab stop in dialog units: a quarter of the font's average character width.
  void SetzeTabstopp(int dialogEinheiten);
  int Tabstopp() const { return m_Tabstopp; }
  int TabstoppPixel() const;

  QList<bool> Auswahl() const;  // the selected state of every line
  int AnzahlAusgewaehlt() const;

 private:
  int m_Tabstopp = 32;  // the platform's default of 8 characters
};
