/*
 * Splits a typed lot into a series edit and a number edit; empty text leaves both cleared, and
 * text that fails validation stays in the visible edit.
 */
#include "client/stock/Lote_Digitado.h"

#include "client/shell/Regras_Negocio.h"

#include <QLineEdit>

void Separar_Lote_Digitado(QLineEdit *Lote, QLineEdit *Serie_Lote, QLineEdit *ID_Lote)
{
    QString lote = Lote->text().trimmed();
    Serie_Lote->clear();
    ID_Lote->clear();
    if (lote.isEmpty())
        return;
    qint64 numero = 0;
    QString serie;
    if (Validar_Numero_de_Lote(lote, numero, serie))
        Lote->setText(lote);
    Serie_Lote->setText(serie);
    ID_Lote->setText(QString::number(numero));
}
