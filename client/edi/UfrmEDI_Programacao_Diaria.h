#pragma once
// TfrmEDI_Programacao_Diaria ("Programação Diária de Peça/Material"): the stored daily schedules of one customer, sent to it or received from it, by programme date; "&Imprimir" prints the current row.

#include "client/edi/UfrmEDI_Lista.h"

class TfrmEDI_Programacao_Diaria : public TfrmEDI_Lista {
public:
    explicit TfrmEDI_Programacao_Diaria(QWidget *owner = nullptr);

    static const Lista_EDI &Lista_EDI_Programacao_Diaria();

protected:
    void Imprimir_Linha_Atual(qint64 Chave) override;
};
