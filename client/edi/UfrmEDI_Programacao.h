#pragma once
// TfrmEDI_Programacao ("Programação de Peças / Materiais - Enviados / Recebidos"): the stored delivery schedules of one customer, sent to it or received from it, by programme date; "&Imprimir" prints the current row.

#include "client/edi/UfrmEDI_Lista.h"

class TfrmEDI_Programacao : public TfrmEDI_Lista {
public:
    explicit TfrmEDI_Programacao(QWidget *owner = nullptr);

    static const Lista_EDI &Lista_EDI_Programacao();

protected:
    void Imprimir_Linha_Atual(qint64 Chave) override;
};
