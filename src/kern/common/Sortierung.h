#pragma once
#include <QCollator>
#include <QList>
#include <algorithm>

// Sorts `liste` stably in the collated, case-blind order of `schluessel(element)`, as
// the officials' list and the entry files are ordered; equal keys keep their order.
template <class T, class Schluessel>
void SortiereKollationiert(QList<T>& liste, Schluessel schluessel) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(liste.begin(), liste.end(),
                   [&](const T& a, const T& b) { return collator.compare(schluessel(a), schluessel(b)) < 0; });
}
