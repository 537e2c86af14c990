#pragma once
// The addressing label on an ordinary printer (105 x 79 mm, 10 mm margins), shown in the
// print preview from which the user prints: one label per record of rxMDEtiqueta_Cliente.

#include "client/labels/Formulario_Etiqueta.h"

#include <QString>

class QWidget;

class TfrmQR_Impressao_Etiqueta_Enderecamento : public Formulario_Etiqueta {
public:
    TfrmQR_Impressao_Etiqueta_Enderecamento();

    static QString Caption() { return QStringLiteral("Impressão de Etiquetas de Endereçamento"); }

    QString Razao_Social;
    QString Endereco;
    int Numero = 0;
    QString Complemento;
    QString Bairro;
    QString Cep;
    QString UF;
    QString Nome_Municipio;
    QString Departamento;

    vx::ClientDataSet &rxMDEtiqueta_Cliente() { return Tabela(); }
    vx::report::Report &qrptImprimir_Etiqueta_Enderecamento() { return Relatorio(); }

    // The print preview of the labels (vx::showModal).
    void Visualizar(QWidget *parent = nullptr);
};
