#pragma once
// The production-order label on an ordinary printer (105 x 79 mm): one page per record of
// rxMDEtiqueta_Ordem_Producao (a node asking for three labels appends three records). The
// table's hidden Serie_Lote_Filho and ID_Lote_Filho give the child lot to the owner line, the
// manufacture week and the product description.

#include "client/labels/Formulario_Etiqueta.h"

#include <QString>

class TfrmQR_Impressao_Etiqueta_Ordem_Producao : public Formulario_Etiqueta {
public:
    TfrmQR_Impressao_Etiqueta_Ordem_Producao();

    static QString Caption() { return QStringLiteral("Impressão Etiquetas Ordem de Produção"); }

    vx::ClientDataSet &rxMDEtiqueta_Ordem_Producao() { return Tabela(); }
    vx::report::Report &qrptImprimir_Etiqueta_Ordem_Producao() { return Relatorio(); }
};
