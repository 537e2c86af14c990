#pragma once
// The process label on an ordinary printer (105 x 79 mm), for workstations without label
// printers: one label per record of rxMDEtiqueta_Processo. The table's hidden Serie_Lote and
// ID_Lote give the lot to the owner line, the manufacture week and the barcode.

#include "client/labels/Formulario_Etiqueta.h"

#include <QString>

class TfrmQR_Impressao_Etiqueta_Processo : public Formulario_Etiqueta {
public:
    TfrmQR_Impressao_Etiqueta_Processo();

    static QString Caption() { return QStringLiteral("Impressão de Etiquetas de Processo"); }

    QString Tipo_Etiqueta;
    QString Numero_do_Lote;
    int Numero_de_Fardos = 0;
    double Peso_Liquido = 0;
    QString Codigo_Unidade;
    QString Descricao_Material;
    QString Descricao_Proximo_Processo;
    QString Observacao_Lote;
    QString Descricao_Entidade_Responsavel;
    QString Numero_Lote_Fornecedor;

    vx::ClientDataSet &rxMDEtiqueta_Processo() { return Tabela(); }
    vx::report::Report &qrptImprimir_Etiqueta_Processo() { return Relatorio(); }
};
