/*
 * Asks for a nation code in a small modal dialog that refuses to close until three letters stand
 * in the field. The caller constructs it, calls Scalieren for the size and the prompt, runs exec
 * and then reads Kuerzel. Each way out passes FormClose first, in done or in closeEvent.
 */
#include "fenster/club/TSchwimmverband.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "fenster/common/Fensterlage.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"

// CustomizeWindowHint takes away the usual title bar buttons, and only the title is asked back.
TSchwimmverband::TSchwimmverband(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TSchwimmverband"));
  setWindowTitle(QStringLiteral("FINA"));
  setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
  resize(298, 173);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(8, 8, 281, 113);

  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(32, 32, 217, 33);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);

  EditFina = new QLineEdit(Panel1);
  EditFina->setObjectName(QStringLiteral("EditFina"));
  EditFina->setGeometry(120, 72, 41, 22);
  // Up to three letters, turned into capitals as they are typed: "fra" becomes "FRA".
  EditFina->setInputMask(QStringLiteral(">aaa;_"));

  SchalterOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
  SchalterOK->setGeometry(112, 130, 73, 33);
  SchalterOK->setDefault(true);
  connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Has to run before the dialog is shown, as the label has no text until then. The size is frozen
// after the scaling, not before.
void TSchwimmverband::Scalieren() {
  SkaliereFormular(this);
  setFixedSize(size());
  Label1->setText(NachSprache("Bitte geben Sie das 3-stellige Nationen-Kürzel der FINA an:",
                              "Please, indicate the 3-figure nations contraction of the FINA:",
                              "Ecrivez s.v.p. l'abréviation nationale (en trois lettres) de la FINA:"));
}

QString TSchwimmverband::Kuerzel() const { return EditFina->text().left(3); }

void TSchwimmverband::FormActivate() { EditFina->setFocus(); }

// The mask lets in letters only, so counting is enough: "FR" gives 2 and keeps the dialog open,
// "FRA" gives 3.
bool TSchwimmverband::FormClose() const { return EntferneLeerzeichen(EditFina->text()).size() == 3; }

// Withholding the call to the base class keeps exec() running. When the code is whole, the result
// is passed on unchanged, so a caller that ignores it still finds a full code after Escape.
void TSchwimmverband::done(int ergebnis) {
  // Escape and Enter end here as well as OK: nothing closes without a whole code.
  if (FormClose())
    QDialog::done(ergebnis);
  else
    QApplication::beep();
}

void TSchwimmverband::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
  FormActivate();
}

void TSchwimmverband::closeEvent(QCloseEvent* e) {
  if (FormClose()) {
    QDialog::closeEvent(e);
  } else {
    QApplication::beep();
    e->ignore();
  }
}
