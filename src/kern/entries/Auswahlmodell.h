#pragma once
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>

#include "kern/entries/Auswahlzeilen.h"

// The entry dialog's chooser as a list model: the lines of an entry file (see
// LeseAuswahlEinzel), kept from one reading to the next. Reading the file again
// decodes only the records whose bytes changed, and tells the view only when a
// line did: a big club's chooser is read again at every switch.
class Auswahlmodell : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int ZeileRolle = Qt::UserRole;  // the whole line, with its record number

  explicit Auswahlmodell(bool einzel, QObject* eltern = nullptr);
  // Reads the entry file at `pfad`. A damaged file raises DateiFehler and leaves the
  // lines as they were.
  void Lies(const QString& pfad);
  const QList<Auswahlzeile>& Zeilen() const { return m_Zeilen; }

  int rowCount(const QModelIndex& eltern = {}) const override;
  // The display role shows SichtbareZeile of a line, ZeileRolle the line itself.
  QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;

 private:
  bool m_Einzel;
  QString m_Pfad;
  char m_Sprache = 0;            // the language the lines were made in
  QByteArray m_Bytes;            // the file as last read
  QList<Auswahlzeile> m_Zeilen;  // the new-name line, then the records' lines in order
};
