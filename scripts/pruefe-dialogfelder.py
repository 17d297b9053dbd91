#!/usr/bin/python3
"""Every window class keeps its widgets private: tests and other classes find them by
objectName. Prints each member declared in a public section (public, public slots,
signals) of a class derived from a widget whose type holds a pointer to a widget, and
fails when there is one. Reads the headers below the folder given (default: src/)."""
import pathlib
import re
import sys

# The Qt widget classes the program uses or might; the program's own are added from the headers.
QT_WIDGETS = set("""
QWidget QDialog QMainWindow QFrame QLabel QLineEdit QPlainTextEdit QTextEdit QTextBrowser QComboBox
QFontComboBox QSpinBox QDoubleSpinBox QAbstractSpinBox QDateEdit QTimeEdit QDateTimeEdit QPushButton
QToolButton QCheckBox QRadioButton QAbstractButton QGroupBox QScrollArea QAbstractScrollArea QListWidget
QListView QTreeWidget QTreeView QTableWidget QTableView QAbstractItemView QTabWidget QTabBar QStackedWidget
QSplitter QProgressBar QSlider QScrollBar QDial QMenu QMenuBar QStatusBar QToolBar QDialogButtonBox
QCalendarWidget QLCDNumber QKeySequenceEdit QPrintPreviewWidget QPrintPreviewDialog QPrintDialog
QFileDialog QMessageBox QInputDialog QColorDialog QFontDialog QProgressDialog QWizard QWizardPage
QDockWidget QMdiArea QMdiSubWindow QRubberBand QSizeGrip QSplashScreen QToolBox
""".split())

KLASSE = re.compile(r"\b(class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{")
ZUGRIFF = re.compile(r"^\s*(public|protected|private)\s*(?:slots|Q_SLOTS)?\s*:|^\s*(signals|Q_SIGNALS)\s*:")


def ohne_kommentare(text):
    """Comments, string literals and Qt's macros without ';' (Q_OBJECT, Q_PROPERTY(...))
    blanked, line breaks kept."""
    def leer(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    text = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', leer, text, flags=re.S)
    return re.sub(r"\bQ_[A-Z_]+\b(\s*\([^()]*\))?", leer, text)


def basen(liste):
    return [b.split("<")[0].split("::")[-1] for b in re.findall(r"(?:public|protected|private)?\s*([\w:<>]+)", liste)]


def widgetklassen(texte):
    widgets = set(QT_WIDGETS)
    klassen = {m.group(2): basen(m.group(3)) for t in texte.values() for m in KLASSE.finditer(t)}
    neu = True
    while neu:
        neu = False
        for name, b in klassen.items():
            if name not in widgets and any(x in widgets for x in b):
                widgets.add(name)
                neu = True
    return widgets


def ohne_vorlagen(text):
    """Template arguments removed (nested too), so that `std::function<void(int)>` is no call."""
    alt = None
    while alt != text:
        alt = text
        text = re.sub(r"<[^<>;{}]*>", "", text)
    return text


def aussagen(rumpf, zeile):
    """The class body's statements at its own level, each with the line it starts on:
    declarations up to their ';', access labels, and heads of inline bodies (skipped)."""
    stueck, start, i = "", zeile, 0
    while i < len(rumpf):
        c = rumpf[i]
        if not stueck.strip():
            start = zeile + rumpf.count("\n", 0, i) + (0 if c != "\n" else 1)
        if c == "{":
            tiefe, j = 1, i + 1
            while j < len(rumpf) and tiefe:
                tiefe += {"{": 1, "}": -1}.get(rumpf[j], 0)
                j += 1
            kopf = ohne_vorlagen(stueck)
            stueck += rumpf[i:j]
            i = j
            # a function's or a nested type's body ends the statement; a brace-initialised member goes on to its ';'
            if re.search(r"\)\s*(const|override|final|noexcept|\s)*(->[^;]*)?$", kopf.strip()) or re.match(
                    r"\s*(enum|class|struct|union|namespace)\b", kopf):
                yield start, stueck
                stueck = ""
            continue
        stueck += c
        if c == ";" or (c == ":" and ZUGRIFF.match(stueck) and rumpf[i + 1:i + 2] != ":"):
            yield start, stueck
            stueck = ""
        i += 1


def befunde(pfad, text, widgets):
    muster = re.compile(r"\b(" + "|".join(sorted(widgets)) + r")\s*\*")
    for m in KLASSE.finditer(text):
        if not any(b in widgets for b in basen(m.group(3))):
            continue
        # the body: up to the brace that closes the class
        tiefe, j = 1, m.end()
        while j < len(text) and tiefe:
            tiefe += {"{": 1, "}": -1}.get(text[j], 0)
            j += 1
        zugriff = "public" if m.group(1) == "struct" else "private"
        for zeile, aussage in aussagen(text[m.end():j - 1], text.count("\n", 0, m.end()) + 1):
            a = aussage.strip()
            z = ZUGRIFF.match(a)
            if z:
                zugriff = "public" if z.group(2) else z.group(1)
                continue
            if zugriff != "public" or not muster.search(a):
                continue
            kopf = ohne_vorlagen(a.split("{")[0])
            if re.search(r"\w\s*\(", kopf) or re.match(r"(friend|using|typedef|enum|class|struct)\b", kopf):
                continue  # a function, or no member at all
            yield f"{pfad}:{zeile}: {m.group(2)} declares a widget in a public section: {' '.join(a.split())}"


def main():
    wurzel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
    texte = {p: ohne_kommentare(p.read_text(encoding="utf-8")) for p in sorted(wurzel.rglob("*.h"))}
    widgets = widgetklassen(texte)
    gefunden = [b for p, t in texte.items() for b in befunde(p.relative_to(wurzel.parent), t, widgets)]
    for b in gefunden:
        print(b)
    return 1 if gefunden else 0


if __name__ == "__main__":
    sys.exit(main())
