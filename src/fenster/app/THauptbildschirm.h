#pragma once
#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "kern/data/Ordnersperre.h"
#include "kern/data/Wettkampfordner.h"

#include "fenster/common/Wartecursor.h"

class QElapsedTimer;
class QFrame;
class QLabel;
class QTextEdit;
class TAboutBoxTrans;
class TBildknopf;
class THinweisTrans;
class TTitelbildschirm;
class TTransferDialog;
class TVersandadresse;
class TmeldenderVerein;

// The long-lived windows the program creates at start, after the main window.
struct Langlebige {
  THinweisTrans* Hinweis = nullptr;
  TAboutBoxTrans* About = nullptr;
  TTransferDialog* Transfer = nullptr;
  TmeldenderVerein* Verein = nullptr;
  TTitelbildschirm* Titel = nullptr;
  TVersandadresse* Versand = nullptr;
};

// The main screen: runs the start-up, offers the language flags and the buttons
// that open the dialogs.
class THauptbildschirm : public QWidget {
  Q_OBJECT

 public:
  // `ordner`: the candidate program folder (the current directory, or the
  // folder named on the command line).
  explicit THauptbildschirm(const QString& ordner, QWidget* eltern = nullptr);
  void SetzeFenster(const Langlebige& fenster) { m_Fenster = fenster; }
  // The competition folder the start-up opens; the dialogs are handed it.
  const Wettkampfordner& Wettkampf() const { return m_Wettkampfordner; }
  // Opens over the screen's whole free area at a size that stays fixed: the scaled
  // layout needs all of it, with a window manager or without one.
  void ZeigeMaximiert();

  // The start-up sequence, once; false when the program has to end.
  bool FormActivate();
  void Sprachenwahl();
  void SetzeSchalter();
  void BildScalieren();
  void ScaliereAlleFormulare();

  void DeutschClick();
  void EnglischClick();
  void FranzoesischClick();

 private:
  QTextEdit* AnzeigeVeranstaltung;
  TBildknopf *PanelVerein, *PanelMeldungen, *PanelStaffel, *PanelKari, *PanelTransfer;
  TBildknopf *PanelDeutsch, *PanelEnglisch, *PanelFranzoesisch, *PanelInfo, *PanelExit;
  QLabel *LabelDeutsch, *LabelEnglisch, *LabelFranzoesisch;
  QList<QFrame*> Emblem;  // Panel1 .. Panel17

 signals:
  // The program ends with this exit code (a failed start-up, or the window closed).
  void Programmende(int code);
  // The main screen has been drawn for the first time with its flags: the start-up is over.
  void ErstesBild();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void FuelleBildschirm();
  void ZentriereBuehne();
  // The steps of the start-up, in their order.
  void BestimmeSkalierung();
  bool PruefeOrdner(QString& ordner);  // may put a chosen folder in its place
  void ZeigeStartbild();
  bool LadeVeranstaltung(const QString& ordner, Wartecursor& warten);
  void SchliesseTitelNachSeinerZeit(const QElapsedTimer& seitAnzeige);
  void ZeigeFahnen();
  void Startfehler(const QString& meldung);  // the start-up's message, in English
  void Abbruch(const QString& meldung);      // the message, then the end
  void WaehleSprache(char sprache, TBildknopf* flagge);
  void ImageVereinMouseUp();
  void ImageMeldungenMouseUp();
  void ImageStaffelMouseUp();
  void ImageKariMouseUp();
  void ImageTransferMouseUp();
  void ImageInfoMouseUp();
  void ImageExitMouseUp();

  // The dialogs the buttons open.
  void ZeigeVereinsdialog();
  void ZeigeMeldedialog(bool einzelmodus);
  void ZeigeKampfrichterdialog();
  void ZeigeTransferdialog();
  // The transfer dialog's remarks memo, saved when Bemerk.Dat is missing.
  QStringList Bemerkungen() const;

  QWidget* m_Buehne;  // holds the scaled layout, centred on the screen
  QString m_Ordner;
  Wettkampfordner m_Wettkampfordner;
  std::unique_ptr<Ordnersperre> m_Sperre;  // the competition folder's, while the program runs
  Langlebige m_Fenster;
  bool m_Gestartet = false;
  bool m_BildGemeldet = false;
  bool m_OhneStaffeln = false;  // the meet has no relay event with an age class
};
