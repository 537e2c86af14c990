#pragma once
// TfrmEDI_Aviso_Embarque ("Avisos de Embarque Enviados / Recebidos"): the stored ship notices of one customer, sent to it or received from it, by invoice issue date; "&Imprimir" prints the current row.

#include "client/edi/UfrmEDI_Lista.h"

class TfrmEDI_Aviso_Embarque : public TfrmEDI_Lista {
public:
    explicit TfrmEDI_Aviso_Embarque(QWidget *owner = nullptr);

    static const Lista_EDI &Lista_EDI_Aviso_Embarque();

protected:
    void Imprimir_Linha_Atual(qint64 Chave) override;
};
