#pragma once
// The HTML summary of a goods receipt that the receipt's notices carry (the finalisation's and
// the divergence approval's): the header's data and amounts, the lines received and the
// purchase-order items they serve, read with three purchasing generic selects. Every text from
// the database is HTML-escaped; money shows "###,###,###,##0.00", weights and quantities
// "#####0.000". Empty when the receipt does not exist.

#include <QString>
#include <QStringList>

#include <vector>

QString Montar_HTML_do_Recebimento(int ID_Recebimento);

// The rows of a purchasing generic select, each as its columns' texts in order (none when the
// reply is empty).
std::vector<QStringList> Linhas_Select_SCO(const QString &Sentenca_SQL);
