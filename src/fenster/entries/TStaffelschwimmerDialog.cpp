/*
 * Lets the user choose a swimmer for each leg of a relay team's events. The constructor builds one
 * chooser per leg and FuelleListen fills those of one event with the candidates. A choice goes
 * through Gewaehlt straight into m_Wahl, after which that event's choosers are filled again, since
 * the candidates are worked out from all its legs. An item's data is the swimmer's index in
 * m_Schwimmer, -1 for nobody or -2 for a stored swimmer who no longer fits.
 */
#include "fenster/entries/TStaffelschwimmerDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "fenster/common/Hilfe.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Knopfwoerter.h"
#include "kern/common/Sprache.h"
#include "kern/entries/Schwimmerbestand.h"

namespace {

QString Zeile(const TEinzelmeldung& s) {
  return Anzeigename(AngabenAusSatz(s)) + QStringLiteral(" (%1)").arg(s.Jahrgang);
}

// Goes through a temporary record so that stored legs and candidates are written alike.
QString Zeile(const Beinschwimmer& b) {
  TEinzelmeldung s;
  s.Familienname = b.Familienname;
  s.Vorname = b.Vorname;
  s.Jahrgang = b.Jahrgang;
  return Zeile(s);
}

}  // namespace

TStaffelschwimmerDialog::TStaffelschwimmerDialog(const QList<Beinwahl>& wahl, const QList<TEinzelmeldung>& schwimmer,
                                                 QWidget* parent)
    : QDialog(parent), m_Wahl(wahl), m_Schwimmer(schwimmer) {
  setObjectName(QStringLiteral("StaffelschwimmerDialog"));
  setWindowTitle(NachSprache("Schwimmer der Staffel", "Swimmers of the relay team", "Nageurs de l'équipe de relais"));
  auto* innen = new QWidget;
  auto* form = new QFormLayout(innen);
  for (qsizetype e = 0; e < m_Wahl.size(); ++e) {
    auto* titel = new QLabel(m_Wahl[e].Titel, innen);
    titel->setObjectName(QStringLiteral("Wettkampf_%1").arg(e + 1));
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    form->addRow(titel);
    QList<QComboBox*> listen;
    for (int p = 1; p <= m_Wahl[e].Beine.size(); ++p) {
      auto* liste = new QComboBox(innen);
      liste->setObjectName(QStringLiteral("Bein_%1_%2").arg(e + 1).arg(p));
      liste->setMinimumWidth(260);
      form->addRow(NachSprache("%1. Schwimmer", "Swimmer %1", "Nageur %1").arg(p), liste);
      listen.append(liste);
      // activated comes only from the user's choice, not from setCurrentIndex, so refilling does
      // not lead back here. The captured p counts from 1, e from 0.
      connect(liste, &QComboBox::activated, this, [this, e, p] { Gewaehlt(e, p); });
    }
    // Has to precede FuelleListen, which looks the choosers up in m_Listen[e].
    m_Listen.append(listen);
    FuelleListen(e);
  }
  auto* rollbar = new QScrollArea;
  rollbar->setWidget(innen);
  rollbar->setWidgetResizable(true);
  auto* knoepfe = new QDialogButtonBox;
  QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("SchalterOK"));
  ok->setDefault(true);
  QPushButton* abbruch = knoepfe->addButton(Knopfwort::Abbruch.Text(), QDialogButtonBox::RejectRole);
  abbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
  QPushButton* hilfe = knoepfe->addButton(Knopfwort::Hilfe.Text(), QDialogButtonBox::HelpRole);
  hilfe->setObjectName(QStringLiteral("SchalterHilfe"));
  // With autoDefault on, Return would press whichever of these has the focus instead of OK.
  for (QPushButton* b : {abbruch, hilfe}) b->setAutoDefault(false);
  connect(hilfe, &QPushButton::clicked, this, [] { ZeigeHilfe(QStringLiteral("Staffelmeldungen")); });
  HilfeAufF1(this, hilfe);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* aussen = new QVBoxLayout(this);
  aussen->addWidget(rollbar);
  aussen->addWidget(knoepfe);
  // Contents 300 high give 380; from 480 on the height stays at 560 and the area scrolls.
  resize(440, qMin(560, innen->sizeHint().height() + 80));
  if (!m_Listen.isEmpty() && !m_Listen[0].isEmpty()) m_Listen[0][0]->setFocus();
}

void TStaffelschwimmerDialog::FuelleListen(qsizetype e) {
  const Beinwahl& w = m_Wahl[e];
  for (int p = 1; p <= w.Beine.size(); ++p) {
    QComboBox* liste = m_Listen[e][p - 1];
    const QSignalBlocker still(liste);
    liste->clear();
    liste->addItem(QString(), -1);
    const Beinschwimmer& jetzt = w.Beine[p - 1];
    // An empty leg needs no search: the blank item, first into the cleared list, is already
    // current.
    bool dabei = jetzt.Leer();
    for (const TEinzelmeldung& s : Kandidaten(w.Rahmen, w.Beine, p, m_Schwimmer)) {
      const Beinschwimmer b = Beinschwimmer::Von(s);
      // Relies on every candidate coming from m_Schwimmer. Among equal swimmers the first index is
      // taken, which is enough, as Gewaehlt turns it back into the same Beinschwimmer.
      int i = 0;
      while (Beinschwimmer::Von(m_Schwimmer[i]) != b) ++i;
      liste->addItem(Zeile(s), i);
      if (b == jetzt) {
        liste->setCurrentIndex(liste->count() - 1);
        dabei = true;
      }
    }
    // a stored swimmer who no longer fits stays shown until another is chosen
    if (!dabei) {
      liste->addItem(Zeile(jetzt) + QStringLiteral(" !"), -2);
      liste->setCurrentIndex(liste->count() - 1);
    }
  }
}

void TStaffelschwimmerDialog::Gewaehlt(qsizetype e, int position) {
  const int i = m_Listen[e][position - 1]->currentData().toInt();
  // Picking the marked swimmer again keeps the leg as stored; -2 is no index and must not empty
  // the leg as -1 does.
  if (i == -2) return;
  m_Wahl[e].Beine[position - 1] = i < 0 ? Beinschwimmer{} : Beinschwimmer::Von(m_Schwimmer[i]);
  FuelleListen(e);
}
