#pragma once
// TrptLF_Termo_de_Abertura_Encerramento: the one-page term that opens or closes a bound register
// of entries or exits, with the book's order number and pages, the company's identification, the
// date written out and the signature lines.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptLF_Termo_de_Abertura_Encerramento {
public:
    explicit TrptLF_Termo_de_Abertura_Encerramento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_Termo_de_Abertura_Encerramento{QStringLiteral("cdsLF_Termo_de_Abertura_Encerramento")};
    vx::report::Report qrptLF_Termo_de_Abertura_Encerramento;

    // The texts the window sets before the preview.
    QString Registro, Folha, Termo, Numero_de_Ordem, Primeira_Linha, Segunda_Linha, Terceira_Linha, Data_Extenso;

    // Opens the current company's row; false when the company has no own third party, town or state.
    bool Abrir();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};
